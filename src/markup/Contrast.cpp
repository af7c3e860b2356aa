#include "markup/Contrast.h"

#include <cmath>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// In 8-bit channels, as the colour is written out and drawn.
QColor withLightness(const QColor &colour, double lightness)
{
    return QColor::fromRgba(QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(),
                                             static_cast<float>(lightness), colour.alphaF())
                                .rgba());
}

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor &one, const QColor &other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor ReadableOn(const QColor &colour, const QColor &background, double minimum)
{
    if (ContrastRatio(colour, background) >= minimum)
        return colour;
    // Towards white on a dark background, towards black on a light one: whichever end reads better.
    const bool lighten = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
    double readable = lighten ? 1.0 : 0.0;
    double unreadable = colour.lightnessF();
    // Contrast grows steadily as lightness moves away from the background's, so halving finds the
    // nearest readable lightness; 1/4096 of the range is finer than 8-bit channels.
    for (int step = 0; step < 12; ++step) {
        const double middle = (readable + unreadable) / 2;
        if (ContrastRatio(withLightness(colour, middle), background) >= minimum)
            readable = middle;
        else
            unreadable = middle;
    }
    // Rounding to 8-bit channels can fall just short: then one step of lightness further, or the end.
    for (const double lightness : {readable, readable + (lighten ? 1.0 : -1.0) / 255}) {
        const QColor found = withLightness(colour, qBound(0.0, lightness, 1.0));
        if (ContrastRatio(found, background) >= minimum)
            return found;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}
