#pragma once

#include <QColor>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace platform {

// A text colour: one of the sixteen basic colours from a list, or any other
// through Qt's own colour dialog ("Custom..."). A colour that is not a basic
// one stands in the list as its last entry, "Custom".
class ColourChoice : public QWidget
{
    Q_OBJECT
public:
    explicit ColourChoice(QWidget* parent = nullptr);

    QColor colour() const;
    void setColour(const QColor& colour);

    QComboBox* list() const { return m_list; }
    QPushButton* customButton() const { return m_custom; }

signals:
    void colourChanged(const QColor& colour);

private:
    void chooseCustom();

    QComboBox* m_list;
    QPushButton* m_custom;
};

} // namespace platform
