#include "KeywordGaps.h"

namespace {
QString replaceFirst(const QString &text, const QString &what, const QString &with)
{
    const qsizetype at = text.indexOf(what);
    if (at < 0 || what.isEmpty())
        return text;
    QString out = text;
    out.replace(at, what.size(), with);
    return out;
}
} // namespace

QString KeywordGap(int k)
{
    return QStringLiteral("<HI>________(") + QString::number(k) + QStringLiteral(")</HI>");
}

QString EscapeAngles(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

QString FillKeywordGaps(const QString &text, const QStringList &keywords, bool insert)
{
    QString out = text;
    for (int i = 1; i <= keywords.size(); ++i) {
        const QString &item = keywords[i - 1];
        const QString highlighted =
            QStringLiteral("<HI>") + (insert ? EscapeAngles(item) : item) + QStringLiteral("</HI>");
        out = insert ? replaceFirst(out, KeywordGap(i), highlighted)
                     : replaceFirst(out, highlighted, KeywordGap(i));
    }
    return out;
}
