#include "platform/TextDevice.h"

#include <cmath>

namespace platform {

namespace {
constexpr int dotsPerMeter() { return static_cast<int>(textDeviceDpi / 0.0254 + 0.5); }
} // namespace

void setTextDeviceDpi(QImage& image)
{
    image.setDotsPerMeterX(dotsPerMeter());
    image.setDotsPerMeterY(dotsPerMeter());
}

QFontMetricsF textMetrics(const QFont& font)
{
    // One pixel is enough: only the device's DPI matters to the metrics.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        setTextDeviceDpi(image);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

} // namespace platform
