#pragma once

class frmMain;

namespace mdlMain {

// Redraws the preview from scratch from the design held in the window's
// controls: resets the picture, centres the preview in its frame, and draws
// the caption lines for the line count and alignment the buttons hold.
void RenderButton(frmMain& form);

} // namespace mdlMain
