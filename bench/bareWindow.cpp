// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The yardstick for the start-up benchmark: a bare fixed-size Qt window with a
// five-page tab widget and a preview frame, holding as many widgets as the
// wizard does at its first paint, and nothing else. The wizard makes a page's
// controls only when the page is first shown, so these stand on the first
// page, the one shown.
// Usage: bareWindow <number of widgets>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(317, 425);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(4, 4, 309, 333);
    auto* preview = new QGroupBox(QStringLiteral("Preview"), &window);
    preview->setGeometry(4, 340, 309, 81);
    for (int page = 0; page < 5; ++page) {
        tabs->addTab(new QWidget, QStringLiteral("Page %1").arg(page));
    }
    int made = static_cast<int>(window.findChildren<QWidget*>().size());
    for (int n = 0; made < wanted; ++n, made = static_cast<int>(window.findChildren<QWidget*>().size())) {
        QWidget* page = tabs->widget(0);
        QWidget* control = n % 2 == 0 ? static_cast<QWidget*>(new QLabel(QStringLiteral("Label"), page))
                                      : new QPushButton(QStringLiteral("Button"), page);
        control->setGeometry(8 + (n / 10) % 4 * 70, 30 + n % 10 * 26, 64, 22);
    }
    window.show();
    return QApplication::exec();
}
