#include "DisplayText.h"

#include "Formulas.h"
#include "Markup.h"

QString PrepareDisplayText(const QString &text, FormulaPictures &pictures)
{
    return SanitiseMarkup(ExtractFormulas(text, pictures));
}
