#include "markup/RichText.h"

#include "markup/Contrast.h"

#include <QRegularExpression>

#include <optional>

namespace {

// How a tag changes the depth of the tags open around the text after it.
enum class Nesting { Opens, Closes, None };

struct SimpleTag {
    QLatin1String markup;
    QLatin1String html;
    Nesting nesting;
};

constexpr SimpleTag SimpleTags[] = {
    {QLatin1String("B"), QLatin1String("<b>"), Nesting::Opens},
    {QLatin1String("/B"), QLatin1String("</b>"), Nesting::Closes},
    {QLatin1String("I"), QLatin1String("<i>"), Nesting::Opens},
    {QLatin1String("/I"), QLatin1String("</i>"), Nesting::Closes},
    {QLatin1String("U"), QLatin1String("<u>"), Nesting::Opens},
    {QLatin1String("/U"), QLatin1String("</u>"), Nesting::Closes},
    {QLatin1String("SUP"), QLatin1String("<sup>"), Nesting::Opens},
    {QLatin1String("/SUP"), QLatin1String("</sup>"), Nesting::Closes},
    {QLatin1String("SUB"), QLatin1String("<sub>"), Nesting::Opens},
    {QLatin1String("/SUB"), QLatin1String("</sub>"), Nesting::Closes},
    {QLatin1String("BR"), QLatin1String("<br>"), Nesting::None},
    {QLatin1String("/FONT"), QLatin1String("</font>"), Nesting::Closes},
    {QLatin1String("HI"), QLatin1String("<span style=\"background-color:#F9C047; color:#1A1A1A;\">"),
     Nesting::Opens},
    {QLatin1String("/HI"), QLatin1String("</span>"), Nesting::Closes},
};

constexpr QLatin1String FontPrefix("FONT color=\"");

// A colour Qt can read is made readable on backdrop; any other value is passed on as written (Qt
// ignores it).
QString readableColour(QStringView value, const QColor &backdrop)
{
    const QColor colour = QColor::fromString(value);
    return colour.isValid() ? ReadableOn(colour, backdrop).name() : value.toString();
}

std::optional<QString> fontTag(QStringView body, const QColor &backdrop)
{
    if (!body.startsWith(FontPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView value = body.sliced(FontPrefix.size());
    const qsizetype quote = value.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return std::nullopt;
    return QString(QLatin1String("<font color=\""))
        .append(readableColour(value.first(quote), backdrop))
        .append(QLatin1String("\">"));
}

// Only the registered formula pictures can be drawn: any other source is dropped with its tag.
std::optional<QString> imageTag(QStringView body)
{
    static const QRegularExpression image(QStringLiteral("^IMG\\s+src\\s*=\\s*\"EQUA_(\\d{1,3})\""),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!body.startsWith(QLatin1String("IMG "), Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch match = image.match(body);
    if (!match.hasMatch())
        return QString();
    return QString(QLatin1String("<img src=\"EQUA_"))
        .append(match.capturedView(1))
        .append(QLatin1String("\">"));
}

struct HtmlTag {
    QString html;
    Nesting nesting;
};

// The HTML of the tag whose text between "<" and ">" is body, none when it is no kept tag.
std::optional<HtmlTag> htmlTag(QStringView body, const QColor &backdrop)
{
    for (const SimpleTag &tag : SimpleTags)
        if (body.compare(tag.markup, Qt::CaseInsensitive) == 0)
            return HtmlTag{tag.html, tag.nesting};
    if (std::optional<QString> font = fontTag(body, backdrop))
        return HtmlTag{*font, Nesting::Opens};
    if (std::optional<QString> image = imageTag(body))
        return HtmlTag{*image, Nesting::None};
    return std::nullopt;
}

// Keeps the depth of open tags within MaxMarkupDepth: an opening tag beyond it is dropped, and so is
// the closing tag that would match it.
class DepthBound
{
public:
    // Whether the tag is written.
    bool admits(Nesting nesting)
    {
        switch (nesting) {
        case Nesting::Opens:
            if (m_depth < MaxMarkupDepth) {
                ++m_depth;
                return true;
            }
            ++m_dropped;
            return false;
        case Nesting::Closes:
            if (m_dropped > 0) {
                --m_dropped;
                return false;
            }
            m_depth = qMax(0, m_depth - 1);
            return true;
        case Nesting::None:
            return true;
        }
        return true;
    }

private:
    int m_depth = 0;
    qsizetype m_dropped = 0;
};

// The first ">" at or after position at, markup.size() when there is none.
qsizetype closeFrom(const QString &markup, qsizetype at)
{
    const qsizetype close = markup.indexOf(QLatin1Char('>'), at);
    return close < 0 ? markup.size() : close;
}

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

QString MarkupToRichText(const QString &markup, const QColor &backdrop)
{
    QString html;
    html.reserve(qMin(markup.size() + markup.size() / 4, 8 * MaxShownParts));
    bool afterBlank = false;
    DepthBound depth;
    qsizetype shown = 0; // characters and tags written
    // Found once and reused until passed, so a text of many "<" without ">" is still read in one pass.
    qsizetype close = -1;
    for (qsizetype at = 0; at < markup.size(); ++at) {
        if (markup[at] == QLatin1Char('<')) {
            if (close < at)
                close = closeFrom(markup, at);
            const std::optional<HtmlTag> tag =
                close < markup.size() ? htmlTag(QStringView(markup).sliced(at + 1, close - at - 1), backdrop)
                                      : std::nullopt;
            if (tag && depth.admits(tag->nesting) && shown < MaxShownParts) {
                html += tag->html;
                ++shown;
            }
            if (tag) {
                at = close;
                continue;
            }
        }
        if (shown == MaxShownParts) {
            html += CutTextMark;
            break;
        }
        appendCharacter(html, markup[at], afterBlank);
        ++shown;
    }
    return html;
}
