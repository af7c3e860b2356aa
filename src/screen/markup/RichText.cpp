/*
 * Converts the markup of question texts into the HTML subset the rich-text controls show.
 * MarkupToRichText reads the text once from left to right: at each "<" it asks htmlTag for a
 * replacement, and whatever is not a kept tag is written out as visible characters. Tag functions
 * return no value for "not my tag", while an empty string means a recognised tag that leaves
 * nothing behind.
 */
#include "RichText.h"

#include <QRegularExpression>

#include <optional>

namespace {

struct SimpleTag {
    QLatin1String markup;
    QLatin1String html;
};

constexpr SimpleTag SimpleTags[] = {
    {QLatin1String("B"), QLatin1String("<b>")},
    {QLatin1String("/B"), QLatin1String("</b>")},
    {QLatin1String("I"), QLatin1String("<i>")},
    {QLatin1String("/I"), QLatin1String("</i>")},
    {QLatin1String("U"), QLatin1String("<u>")},
    {QLatin1String("/U"), QLatin1String("</u>")},
    {QLatin1String("SUP"), QLatin1String("<sup>")},
    {QLatin1String("/SUP"), QLatin1String("</sup>")},
    {QLatin1String("SUB"), QLatin1String("<sub>")},
    {QLatin1String("/SUB"), QLatin1String("</sub>")},
    {QLatin1String("BR"), QLatin1String("<br>")},
    {QLatin1String("/FONT"), QLatin1String("</font>")},
    {QLatin1String("HI"), QLatin1String("<span style=\"background-color:#F9C047; color:#1A1A1A;\">")},
    {QLatin1String("/HI"), QLatin1String("</span>")},
};

constexpr QLatin1String FontPrefix("FONT color=\"");

std::optional<QString> fontTag(QStringView body)
{
    // The prefix must match up to the opening quote, apart from case. Whatever follows the closing
    // quote is dropped: FONT color="red" size="3" becomes a font tag with the colour alone.
    if (!body.startsWith(FontPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView value = body.sliced(FontPrefix.size());
    const qsizetype quote = value.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return std::nullopt;
    return QString(QLatin1String("<font color=\"")).append(value.first(quote)).append(QLatin1String("\">"));
}

// Only the registered formula pictures can be drawn: any other source is dropped with its tag.
std::optional<QString> imageTag(QStringView body)
{
    static const QRegularExpression image(QStringLiteral("^IMG\\s+src\\s*=\\s*\"EQUA_(\\d{1,3})\""),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!body.startsWith(QLatin1String("IMG "), Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch match = image.match(body);
    // An empty string, not nullopt: nullopt would make the caller show the tag as text.
    if (!match.hasMatch())
        return QString();
    return QString(QLatin1String("<img src=\"EQUA_"))
        .append(match.capturedView(1))
        .append(QLatin1String("\">"));
}

// The HTML of the tag whose text between "<" and ">" is body, none when it is no kept tag.
std::optional<QString> htmlTag(QStringView body)
{
    // The whole body has to match, so "b" is bold but "B " with a trailing blank is shown as text.
    for (const SimpleTag &tag : SimpleTags)
        if (body.compare(tag.markup, Qt::CaseInsensitive) == 0)
            return QString(tag.html);
    if (std::optional<QString> font = fontTag(body))
        return font;
    return imageTag(body);
}

// The first ">" at or after position at, markup.size() when there is none.
qsizetype closeFrom(const QString &markup, qsizetype at)
{
    const qsizetype close = markup.indexOf(QLatin1Char('>'), at);
    return close < 0 ? markup.size() : close;
}

// HTML collapses runs of blanks, so each blank after another becomes &nbsp;: three blanks give one
// plain blank and two fixed ones. The plain one still allows a line break.
void appendCharacter(QString &html, QChar c, bool &afterBlank)
{
    if (c == QLatin1Char('<'))
        html += QLatin1String("&lt;");
    else if (c == QLatin1Char('>'))
        html += QLatin1String("&gt;");
    else if (c == QLatin1Char(' ') && afterBlank)
        html += QLatin1String("&nbsp;");
    else
        html += c;
    afterBlank = c == QLatin1Char(' ');
}

} // namespace

QString MarkupToRichText(const QString &markup)
{
    QString html;
    html.reserve(markup.size() + markup.size() / 4);
    bool afterBlank = false;
    // Found once and reused until passed, so a text of many "<" without ">" is still read in one pass.
    qsizetype close = -1;
    for (qsizetype at = 0; at < markup.size(); ++at) {
        if (markup[at] == QLatin1Char('<')) {
            // When no ">" is left, close is markup.size(), which is never below at, so the search
            // is not repeated.
            if (close < at)
                close = closeFrom(markup, at);
            // In "1<2 <B>" the first "<" finds the ">" at 6 and the body "2 <B", which is no tag,
            // so only that "<" is escaped. The second one, at 4, reuses the same ">" and gives
            // <b>.
            const std::optional<QString> tag =
                close < markup.size() ? htmlTag(QStringView(markup).sliced(at + 1, close - at - 1))
                                      : std::nullopt;
            if (tag) {
                html += *tag;
                // Leaves at on the ">", which the loop's increment then passes. afterBlank is
                // kept, so blanks on both sides of a tag still count as a run.
                at = close;
                continue;
            }
        }
        appendCharacter(html, markup[at], afterBlank);
    }
    return html;
}
