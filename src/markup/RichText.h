// Sanitised question markup as the HTML that Qt's rich text draws.
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

inline constexpr qsizetype MaxShownParts = 2000;
inline constexpr int MaxMarkupDepth = 32;
// Ends a text cut at MaxShownParts.
inline constexpr QStringView CutTextMark = u" [\u2026]";

// The lightest background question texts are drawn on in the window's dark looks.
inline const QColor DarkTextBackdrop{0x30, 0x35, 0x3F};

// B, I, U, SUP, SUB, BR and FONT color="…" … /FONT become their HTML forms; HI … /HI a highlighted run
// (dark text on #F9C047); an IMG tag only <img src="EQUA_n">, and is dropped when its source is anything
// else. Any other "<" or ">" is shown as the character, and a blank after a blank is kept. A teacher's
// FONT colour that would be hard to read on backdrop gets the nearest readable colour of its hue.
//
// Bounded, so that no Test file can make showing a question slow (Qt's rich text takes time that grows
// with a text's length, and with the square of the depth of its nested tags): after MaxShownParts
// characters and tags the text is cut and ends with CutTextMark; an opening tag beyond MaxMarkupDepth
// open tags is dropped, with the closing tag that matches it.
QString MarkupToRichText(const QString &markup, const QColor &backdrop = DarkTextBackdrop);
