// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace testsupport {

// Qt 6.4's Wayland client can free a window's frame callback twice when its
// event thread handles the callback while the window is being torn down;
// libwayland then aborts the test. On Wayland this waits until Qt delivers
// an update request, which it holds back until any pending frame callback
// is handled, so that the window can be destroyed with none outstanding.
// Elsewhere it does nothing.
void settleFrames(QWidget& window);

} // namespace testsupport
