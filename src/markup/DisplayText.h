// The preparation shared by every text of a question shown in a rich-text control.
#pragma once

#include <QString>

class FormulaPictures;

// Characters of a text, its formula blocks replaced by their tags, that are prepared for display: far
// more than the MaxShownParts of it that are shown (see RichText.h).
inline constexpr qsizetype MaxPreparedChars = 80000;

// The text with its formula blocks turned into picture tags, their pictures added to pictures (numbered
// on from the pictures already there), and its markup sanitised; beyond MaxPreparedChars it is cut and
// ends with CutTextMark.
QString PrepareDisplayText(const QString &text, FormulaPictures &pictures);

// The same for a text whose formula blocks are not shown as pictures (a completion passage): cut
// beyond MaxPreparedChars, then sanitised. Nothing beyond the cut is read.
QString PrepareMarkupText(const QString &text);
