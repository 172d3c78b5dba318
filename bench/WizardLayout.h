// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Where the wizard's controls sit, for a program that drives it from outside
// and must not see Qt's headers beside X11's.

#include <optional>

namespace bench {

struct Point
{
    int x = 0;
    int y = 0;
};

struct Area
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool meets(int otherX, int otherY, int otherWidth, int otherHeight) const
    {
        return otherX < x + width && otherX + otherWidth > x && otherY < y + height &&
               otherY + otherHeight > y;
    }
};

// In the window's coordinates: the start page's Next, the Caption page's
// header, the first caption line and the preview.
struct WizardLayout
{
    Point startNext;
    Point captionHeader;
    Point firstCaptionLine;
    Area preview;
};

// Read from a MainWindow of that application folder, made offscreen in this
// process and never shown; nothing when a control is not found.
std::optional<WizardLayout> wizardLayout(char* programName, const char* applicationFolder);

} // namespace bench
