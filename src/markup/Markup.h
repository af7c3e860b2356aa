// Text transformations of question markup: the small tag set a displayed text may carry, and the marked
// blocks (formulas) embedded in texts.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Keeps the tags B, I, U, SUP, SUB, HI (opening and closing), BR, FONT color="…" … /FONT and IMG …,
// recognised in any letter case and written in upper case, and a ">" right after a double quote (which
// closes FONT and IMG tags); every other "<" and ">" is shown as a character: "&lt; " and "&gt; ", each
// followed by a blank. "</BR>" becomes "<BR>". A sanitised text comes back unchanged.
QString SanitiseMarkup(const QString &text);

// Every "<BR>", in any letter case, as " // ".
QString BreaksToSlashes(const QString &text);

// A block that starts with a start marker and ends with the first end marker after it; positions are
// indexes into the searched text.
struct MarkedBlock {
    qsizetype start = 0;        // of the start marker
    qsizetype contentStart = 0; // just after the start marker
    qsizetype contentEnd = 0;   // of the end marker
    qsizetype end = 0;          // just after the end marker
};

// The block whose start marker is the first one in text, if an end marker follows that start marker.
std::optional<MarkedBlock> FindMarkedBlock(QStringView text, QStringView startMarker, QStringView endMarker);
