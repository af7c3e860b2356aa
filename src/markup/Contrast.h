// How readable a text colour is on its background, measured as WCAG 2.1 does, and the nearest
// colour of the same hue that is readable.
#pragma once

#include <QColor>

// What every text of the window keeps against its background.
inline constexpr double ReadableContrast = 4.5;

// 0 for black, 1 for white, with the eye's weights of red, green and blue.
double RelativeLuminance(const QColor &colour);

// From 1 (the same luminance) to 21 (black and white), whichever of the two is lighter.
double ContrastRatio(const QColor &one, const QColor &other);

// colour when it is readable on background; otherwise the colour of the same hue and saturation
// whose lightness is moved away from the background's just far enough, white or black at the most.
QColor ReadableOn(const QColor &colour, const QColor &background, double minimum = ReadableContrast);
