/*
 * Measures contrast from linear light and picks text colours by it, either swapping to black or
 * white or fading towards the ground.
 */
#include "toolkit/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace sorbel::toolkit {
namespace {

double Linear(double channel) {
    // Undoes the sRGB transfer curve, since luminance weights apply to linear light; the darkest
    // values lie on its straight part.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    // Qt 6 gives the channels as float.
    return 0.2126 * Linear(static_cast<double>(rgb.redF())) + 0.7152 * Linear(static_cast<double>(rgb.greenF())) +
           0.0722 * Linear(static_cast<double>(rgb.blueF()));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Sorting by luminance makes the argument order irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableText(const QColor& text, const QColor& ground, double minimum) {
    if (!text.isValid() || !ground.isValid() || ContrastRatio(text, ground) >= minimum) return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a ground of grey 128, luminance about 0.216, black gives 5.3 and white 3.9, so black is
    // chosen.
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

QColor DimmedText(const QColor& text, const QColor& ground, double minimum) {
    if (!text.isValid() || !ground.isValid() || ContrastRatio(text, ground) <= minimum) return text;
    const QColor from = text.toRgb();
    const QColor to = ground.toRgb();
    const auto mix = [&from, &to](double share) {
        const auto channel = [share](int a, int b) {
            return static_cast<int>(std::lround(a + (b - a) * share));
        };
        return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
    };
    // The contrast falls as the share of the ground grows: the largest share
    // that keeps the minimum, by halving.
    double keeps = 0;
    // The share at `keeps` holds the minimum, 0 being the text itself, which passed the check
    // above. A share of 1 is the ground, with contrast 1.
    double loses = 1;
    // 24 halvings narrow the share far below one step of an 8-bit channel.
    for (int i = 0; i < 24; ++i) {
        const double share = (keeps + loses) / 2;
        (ContrastRatio(mix(share), ground) >= minimum ? keeps : loses) = share;
    }
    return mix(keeps);
}

}  // namespace sorbel::toolkit
