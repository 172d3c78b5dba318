#pragma once

#include "platform/CommonDialog.h"

#include <QMap>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FileListBox;
class PageControl;
class PictureBox;
class SortedComboBox;
} // namespace platform

// The wizard's one window. It owns every control, and the controls hold the
// whole design of the button; the handlers below are the program's behaviour.
// Each handler is defined in the folder of its subsystem: shell/ (start-up,
// navigation), library/ (sets, styles, opening a picture), render/ (caption
// lines, alignment, font), output/ (save, copy), links/ (guide and links).
class frmMain : public QWidget
{
    Q_OBJECT
public:
    // applicationFolder is the folder of the running executable; tests pass
    // a folder of their own.
    explicit frmMain(const QString& applicationFolder);
    ~frmMain() override;

    // shell/: start-up and shut-down.
    void Form_Load();
    void Form_Unload(qint16& Cancel);

    // shell/: navigation.
    void cmdNext_Click(qint16 Index);
    void cmdPrevious_Click(qint16 Index);
    void tabMain_Click(qint16 PreviousTab);

    // library/: button sets and styles, opening a picture.
    void cmbStyle_Click();
    void lstFiles_Click();
    void cmdLoadStyle_Click();

    // render/: caption lines, alignment and font.
    void cmdSingle_Click();
    void cmdDouble_Click();
    void cmdTriple_Click();
    void cmdLeftAlign_Click();
    void cmdCenterAlign_Click();
    void cmdRightAlign_Click();
    void txtCaption_Change(qint16 Index);
    void Command1_Click();

    // output/: saving and copying the button.
    void cmdSave_Click();
    void cmdCopy_Click();

    // links/: the guide, the web site, e-mail and the converter credit.
    void cmdUsersGuide_Click();
    void cmdWeb_Click();
    void cmdEmail_Click();
    void Label10_Click();
    void Label11_Click();
    void Picture2_Click();

    // The application folder, recorded once by Form_Load.
    const QString& applicationFolder() const { return m_applicationFolder; }

    // The controls. Created by the layout (shell/frmMainLayout.cpp) and owned,
    // as Qt children, by the window.
    platform::PageControl* tabMain = nullptr;
    QGroupBox* Frame10 = nullptr;
    platform::PictureBox* picButton = nullptr;

    // Page 0 "Start".
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame7 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* cmdUsersGuide = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* cmdWeb = nullptr;
    QPushButton* cmdEmail = nullptr;

    // Page 1 "Style".
    QGroupBox* frmInstructions = nullptr;
    QGroupBox* frmBody = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::SortedComboBox* cmbStyle = nullptr;
    platform::FileListBox* lstFiles = nullptr;
    QPushButton* cmdLoadStyle = nullptr;

    // Page 2 "Caption".
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdSingle = nullptr;
    QPushButton* cmdDouble = nullptr;
    QPushButton* cmdTriple = nullptr;
    QPushButton* cmdLeftAlign = nullptr;
    QPushButton* cmdCenterAlign = nullptr;
    QPushButton* cmdRightAlign = nullptr;
    std::array<QLineEdit*, 3> txtCaption{};

    // Page 3 "Font".
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* Command1 = nullptr;

    // Page 4 "Save".
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton* cmdCopy = nullptr;
    QLabel* Label18 = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    platform::PictureBox* Picture2 = nullptr;

    // Navigation control arrays, keyed by their (non-contiguous) indices.
    QMap<qint16, QPushButton*> cmdNext;
    QMap<qint16, QPushButton*> cmdPrevious;

    // The shared Open, Save and Font dialog.
    platform::CommonDialog dlgMain;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createLayout();
    void connectHandlers();

    QString m_applicationFolder;
    QString m_givenApplicationFolder;
};
