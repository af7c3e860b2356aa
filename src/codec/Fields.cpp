/*
 * Joins and splits '#'-separated lines, checks addresses and counts matches. A joined prefix comes
 * back as the first piece: "T" with a and b gives "T#a#b", which splits into T, a, b.
 */
#include "codec/Fields.h"

#include <algorithm>

QString JoinFields(const QString &prefix, const QStringList &fields)
{
    if (fields.isEmpty())
        return {};
    QString line = prefix;
    for (const QString &field : fields)
        line += QLatin1Char('#') + field;
    return line;
}

void SplitFields(const QString &line, QStringList &fields)
{
    fields.clear();
    // Splitting an empty string would give one empty piece, not an empty list.
    if (!line.isEmpty())
        fields = line.split(QLatin1Char('#'));
}

namespace {

bool isAddressPart(QStringView part)
{
    // Three digits at most keep value within 999, so it cannot overflow; "0" passes, "01" does
    // not.
    if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == QLatin1Char('0')))
        return false;
    int value = 0;
    // Only ASCII digits: QChar::isDigit would also let other scripts' digits through.
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= 255;
}

} // namespace

bool IsValidIPAddress(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'));
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), isAddressPart);
}

int CountOccurrences(const QString &needle, const QString &haystack)
{
    // An empty needle would match without moving the search below forward, so the loop would not
    // end.
    if (needle.isEmpty())
        return 0;
    int count = 0;
    // Resumes after the whole match: "aa" in "aaaa" counts 2, not 3.
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size()))
        ++count;
    return count;
}
