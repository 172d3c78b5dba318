// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/support/FrameSettling.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

namespace {

// Notes an update request to a window and lets it through.
class UpdateRequestSeen : public QObject
{
public:
    explicit UpdateRequestSeen(QWindow& window) : m_window(window) { m_window.installEventFilter(this); }
    ~UpdateRequestSeen() override { m_window.removeEventFilter(this); }
    UpdateRequestSeen(const UpdateRequestSeen&) = delete;
    UpdateRequestSeen& operator=(const UpdateRequestSeen&) = delete;

    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::UpdateRequest) {
            m_seen = true;
        }
        return false;
    }

private:
    QWindow& m_window;
    bool m_seen = false;
};

} // namespace

void settleFrames(QWidget& window)
{
    QWindow* const handle = window.windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || handle == nullptr ||
        !handle->isExposed()) {
        return;
    }
    const UpdateRequestSeen request(*handle);
    handle->requestUpdate();
    if (!QTest::qWaitFor([&] { return request.seen(); }, 2000)) {
        qWarning("settleFrames: no update request within 2 s; the window is torn down all the same");
    }
}

} // namespace testsupport
