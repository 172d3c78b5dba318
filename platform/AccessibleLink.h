// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace platform {

// Tells screen readers that widget is a link (AT-SPI role "link"), named by
// its accessible name or its label's text, whose press action raises its
// clicked() signal as a click does. For labels and pictures that act as
// links; Qt would call them text and a plain widget.
void markAsLink(QWidget* widget);

} // namespace platform
