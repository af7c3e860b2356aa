/*
 * Builds the filled text in one pass over the original.
 */
#include "shell/Placeholders.h"

QString FillPlaceholders(const QString &text, const QStringList &values)
{
    const QLatin1String placeholder("%s");
    QString filled;
    qsizetype from = 0;
    for (const QString &value : values) {
        const qsizetype at = text.indexOf(placeholder, from);
        if (at < 0)
            break;
        filled += QStringView(text).sliced(from, at - from) + value;
        // The search goes on in the original text, past the placeholder, so inserted values are
        // never scanned.
        from = at + placeholder.size();
    }
    return filled + QStringView(text).sliced(from);
}
