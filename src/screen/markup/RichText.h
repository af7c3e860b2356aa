// Sanitised question markup as the HTML that Qt's rich text draws.
#pragma once

#include <QString>

// B, I, U, SUP, SUB, BR and FONT color="…" … /FONT become their HTML forms; HI … /HI a highlighted run
// (dark text on #F9C047); an IMG tag only <img src="EQUA_n">, and is dropped when its source is anything
// else. Any other "<" or ">" is shown as the character, and a blank after a blank is kept.
QString MarkupToRichText(const QString &markup);
