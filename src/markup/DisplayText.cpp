#include "markup/DisplayText.h"

#include "markup/Formulas.h"
#include "markup/Markup.h"
#include "markup/RichText.h"

QString PrepareDisplayText(const QString &text, FormulaPictures &pictures)
{
    return PrepareMarkupText(ExtractFormulas(text, pictures));
}

QString PrepareMarkupText(const QString &text)
{
    // Only MaxShownParts of a text are shown, and the sanitiser may make a text five times longer:
    // what lies far beyond is not prepared at all.
    if (text.size() <= MaxPreparedChars)
        return SanitiseMarkup(text);
    return SanitiseMarkup(QStringView(text).first(MaxPreparedChars) + CutTextMark);
}
