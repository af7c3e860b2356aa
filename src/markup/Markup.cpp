#include "markup/Markup.h"

namespace {

// A tag kept by the sanitiser, recognised in any letter case, and the form it is kept in.
struct KeptTag {
    QLatin1String markup;
    QLatin1String kept;
};

// Each starts with the only "<" it holds, so two of them never overlap and a text is read in one pass.
constexpr KeptTag KeptTags[] = {
    {QLatin1String("<B>"), QLatin1String("<B>")},
    {QLatin1String("</B>"), QLatin1String("</B>")},
    {QLatin1String("<I>"), QLatin1String("<I>")},
    {QLatin1String("</I>"), QLatin1String("</I>")},
    {QLatin1String("<U>"), QLatin1String("<U>")},
    {QLatin1String("</U>"), QLatin1String("</U>")},
    {QLatin1String("<SUP>"), QLatin1String("<SUP>")},
    {QLatin1String("</SUP>"), QLatin1String("</SUP>")},
    {QLatin1String("<SUB>"), QLatin1String("<SUB>")},
    {QLatin1String("</SUB>"), QLatin1String("</SUB>")},
    {QLatin1String("<HI>"), QLatin1String("<HI>")},
    {QLatin1String("</HI>"), QLatin1String("</HI>")},
    {QLatin1String("<BR>"), QLatin1String("<BR>")},
    {QLatin1String("</BR>"), QLatin1String("<BR>")},
    // The opening FONT tag ends at a double quote followed by ">", like every such pair in a text.
    {QLatin1String("<FONT color=\""), QLatin1String("<FONT color=\"")},
    {QLatin1String("</FONT>"), QLatin1String("</FONT>")},
    {QLatin1String("<IMG "), QLatin1String("<IMG ")},
};

const KeptTag *keptTagAt(QStringView rest)
{
    // Most "<" start no tag: the letter after it rules out every tag before any is compared.
    if (rest.size() < 2 || !QStringView(u"BIUSHF/biushf").contains(rest[1]))
        return nullptr;
    for (const KeptTag &tag : KeptTags)
        if (rest.startsWith(tag.markup, Qt::CaseInsensitive))
            return &tag;
    return nullptr;
}

} // namespace

QString SanitiseMarkup(const QString &text)
{
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('>')))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == QLatin1Char('<')) {
            if (const KeptTag *tag = keptTagAt(QStringView(text).sliced(at))) {
                out += tag->kept;
                at += tag->markup.size() - 1;
            } else {
                out += QLatin1String("&lt; ");
            }
        } else if (c == QLatin1Char('>') && (at == 0 || text[at - 1] != QLatin1Char('"'))) {
            out += QLatin1String("&gt; ");
        } else {
            out += c;
        }
    }
    return out;
}

QString BreaksToSlashes(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("<BR>"), QLatin1String(" // "), Qt::CaseInsensitive);
    return out;
}

std::optional<MarkedBlock> FindMarkedBlock(QStringView text, QStringView startMarker, QStringView endMarker)
{
    const qsizetype start = text.indexOf(startMarker);
    if (start < 0 || startMarker.isEmpty() || endMarker.isEmpty())
        return std::nullopt;
    const qsizetype contentStart = start + startMarker.size();
    const qsizetype contentEnd = text.indexOf(endMarker, contentStart);
    if (contentEnd < 0)
        return std::nullopt;
    return MarkedBlock{start, contentStart, contentEnd, contentEnd + endMarker.size()};
}
