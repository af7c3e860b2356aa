#include "quiz/KeywordGaps.h"

#include <vector>

namespace {
// The first position of what in text, -1 when it does not occur. Linear in both lengths whatever
// they hold: QString::indexOf takes time that grows with their product on a text and a long keyword
// that repeat the same few characters, which a Test file can bring.
qsizetype firstIndexOf(QStringView text, QStringView what)
{
    if (what.size() > text.size())
        return -1;
    // border[i]: the length of the longest proper prefix of what[0..i] that also ends it.
    std::vector<qsizetype> border(size_t(what.size()), 0);
    for (qsizetype i = 1, k = 0; i < what.size(); ++i) {
        while (k > 0 && what[i] != what[k])
            k = border[size_t(k - 1)];
        if (what[i] == what[k])
            ++k;
        border[size_t(i)] = k;
    }
    for (qsizetype i = 0, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != what[k])
            k = border[size_t(k - 1)];
        if (text[i] == what[k] && ++k == what.size())
            return i - k + 1;
    }
    return -1;
}

QString replaceFirst(const QString &text, const QString &what, const QString &with)
{
    const qsizetype at = what.isEmpty() ? -1 : firstIndexOf(text, what);
    if (at < 0)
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
