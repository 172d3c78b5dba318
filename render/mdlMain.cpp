#include "render/mdlMain.h"

#include "platform/PictureBox.h"
#include "render/CaptionGeometry.h"
#include "shell/frmMain.h"

#include <QLineEdit>
#include <QPushButton>

namespace mdlMain {

void RenderButton(frmMain& form)
{
    platform::PictureBox& preview = *form.picButton;

    // 1. Back to the bare picture, sized to it.
    preview.setPicture(preview.picture());

    // 2. Centred on the frame's fixed point.
    const render::Placement placement = render::previewPlacement(preview.widthTwips(), preview.heightTwips());
    preview.setLeftTwips(placement.left);
    preview.setTopTwips(placement.top);

    // 3, 4. The disabled button of each group holds the choice.
    const int lines = render::lineCount(!form.cmdSingle->isEnabled(), !form.cmdDouble->isEnabled());
    const std::optional<render::Alignment> alignment =
        render::alignment(lines, !form.cmdLeftAlign->isEnabled(), !form.cmdCenterAlign->isEnabled(),
                          !form.cmdRightAlign->isEnabled());
    if (!alignment) {
        return;
    }

    // 5. Each line measured on its own, placed, then drawn.
    const float width = preview.widthTwips();
    const float height = preview.heightTwips();
    std::array<QString, 3> texts;
    std::array<float, 3> heights{};
    for (int line = 0; line < lines; ++line) {
        texts.at(line) = form.txtCaption.at(line)->text();
        heights.at(line) = preview.textHeight(texts.at(line));
    }
    for (int line = 0; line < lines; ++line) {
        const QString& text = texts.at(line);
        preview.setCurrentX(render::lineX(*alignment, width, preview.textWidth(text)));
        preview.setCurrentY(render::lineY(lines, line, height, heights));
        preview.print(text);
    }
}

} // namespace mdlMain
