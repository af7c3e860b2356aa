#include "codec/Fields.h"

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
    if (!line.isEmpty())
        fields = line.split(QLatin1Char('#'));
}

bool IsValidIPAddress(const QString &text)
{
    // Only ASCII digits: QChar::isDigit would also let other scripts' digits through.
    for (const QChar c : text) {
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    return CountOccurrences(QStringLiteral("."), text) == 3;
}

int CountOccurrences(const QString &needle, const QString &haystack)
{
    if (needle.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size()))
        ++count;
    return count;
}
