// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

// One page of the wizard: its own controls over the page area (tab headers
// included, as the page control lays pages out), and at its foot the way
// back and the way on, which the window connects. Built alone it has the
// size the page control gives it. Its controls are made by build(), once:
// the window builds a page when it is first shown, so that start-up pays
// only for the page it shows.
class WizardPage : public QWidget
{
    Q_OBJECT
public:
    // Makes the page's controls the first time; then emits built().
    void build();
    bool isBuilt() const { return m_built; }

    // The way back, hidden and unusable on the first page, and the way on,
    // nullptr on the last; both nullptr until the page is built.
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

signals:
    void built();

protected:
    explicit WizardPage(QWidget* parent);

    // The page's own controls, made from what the session holds by now.
    virtual void buildControls() = 0;

    // Previous and, unless nextText is empty, the way on, named previousButton
    // and nextButton. Called once the page's own controls are made, so that
    // they come first.
    void addNavigation(const QString& nextText);

    // Every page but the first: an upper frame with two instruction labels,
    // named <pageName>Instructions and <pageName>NextHint, and a lower frame
    // for the page's controls.
    struct InstructionFrames
    {
        QGroupBox* upper;
        QGroupBox* lower;
        QLabel* first;
        QLabel* second;
    };
    // The focus to the page control that shows this page (to the page
    // itself when it stands alone), as after a dialog that gave a choice.
    void focusPageControl();

    InstructionFrames addInstructionFrames(const QString& pageName, const QString& first,
                                           const QString& second);

private:
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    bool m_built = false;
};
