#pragma once

#include <QString>
#include <sys/types.h>

namespace testsupport {

// An X server of the test's own: Xvfb picks a free display number itself
// (-displayfd) and is ended with the object.
class XvfbServer
{
public:
    // screen is Xvfb's WIDTHxHEIGHTxDEPTH.
    explicit XvfbServer(const QString& screen = QStringLiteral("640x480x24"));
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server did not come up.
    QString display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};

} // namespace testsupport
