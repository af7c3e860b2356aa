// The window's style sheet made over for the student's look: high-contrast colours and larger texts.
// Both work on the sheet's text, so every rule of the one sheet keeps its place and its selectors.
#pragma once

#include <QString>

// The contrast the high-contrast look keeps between every text and its background.
inline constexpr double HighContrastRatio = 7.0;

// Every #RRGGBB colour of the sheet by what it paints: backgrounds black (light ones white, accents
// kept), borders white (accents kept), texts the nearest colour of their hue that reads at
// HighContrastRatio on their rule's background (black where the rule names none).
QString HighContrastSheet(const QString &sheet);

// Every "font-size: Npt" of the sheet at percent of its size.
QString ScaledFontSizes(const QString &sheet, int percent);

// The sheet without the rules marked off for the parts of the window made after the start: each
// from a line "/* after start { */" to the next line "/* } after start */", both lines included.
QString StartSheet(const QString &sheet);
