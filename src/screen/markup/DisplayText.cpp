#include "DisplayText.h"

#include "Formulas.h"
#include "Markup.h"
#include "RichText.h"

QString PrepareDisplayText(const QString &text, FormulaPictures &pictures)
{
    QString prepared = ExtractFormulas(text, pictures);
    // Only MaxShownParts of a text are shown, and the sanitiser may make a text five times longer:
    // what lies far beyond is not prepared at all.
    if (prepared.size() > MaxPreparedChars) {
        prepared.truncate(MaxPreparedChars);
        prepared += CutTextMark;
    }
    return SanitiseMarkup(prepared);
}
