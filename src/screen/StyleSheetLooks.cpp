/*
 * Rewrites style sheets as text, without parsing them fully. HighContrastSheet walks from rule to
 * declaration to colour and maps each six-digit colour by the property it belongs to;
 * ScaledFontSizes changes point sizes; StartSheet drops the marked blocks. The first two share one
 * pattern: copied marks how far the source has been taken over, the text up to a match is copied
 * as it is, and the rest follows after the loop.
 */
#include "screen/StyleSheetLooks.h"

#include "markup/Contrast.h"

#include <QColor>
#include <QRegularExpression>

#include <cmath>

namespace {

const QRegularExpression &hexColour()
{
    // The word boundary keeps the first six digits of an eight-digit colour from matching. Colours
    // by name or in other forms stay as they are.
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
    return colour;
}

bool isAccent(const QColor &colour)
{
    // Strong and bright colours keep their meaning in the high-contrast look; a grey has
    // saturation 0 and is not one of them.
    return colour.hslSaturationF() > 0.4 && RelativeLuminance(colour) >= 0.3;
}

// Dark backgrounds become black, accents stay, and other light ones become white.
QColor contrastBackground(const QColor &colour)
{
    if (RelativeLuminance(colour) < 0.3)
        return Qt::black;
    return isAccent(colour) ? colour : QColor(Qt::white);
}

QColor contrastBorder(const QColor &colour)
{
    return isAccent(colour) ? colour : QColor(Qt::white);
}

// The first colour of a declaration of the rule's body named property, none when there is none.
QColor declared(const QString &body, const QString &property)
{
    // The leading group keeps "color" from matching inside "background-color". The colour must
    // come right after the colon, so one later in the value, as in "1px solid #333333", is not
    // found.
    const QRegularExpression declaration(QStringLiteral("(?:^|[;\\s])%1\\s*:\\s*(#[0-9A-Fa-f]{6})\\b")
                                             .arg(QRegularExpression::escape(property)));
    const QRegularExpressionMatch match = declaration.match(body);
    return match.hasMatch() ? QColor::fromString(match.capturedView(1)) : QColor();
}

// The rule's background in the high-contrast look, black when it names none.
QColor ruleBackground(const QString &body, const QString &property)
{
    QColor colour = declared(body, property);
    if (!colour.isValid() && property == QLatin1String("background-color"))
        colour = declared(body, QStringLiteral("background"));
    return colour.isValid() ? contrastBackground(colour) : QColor(Qt::black);
}

QColor contrastColour(const QString &property, const QColor &colour, const QString &body)
{
    // Tested first, so that selection-background-color is taken as a background and not as a
    // selection's text.
    if (property.contains(QLatin1String("background")))
        return contrastBackground(colour);
    if (property.contains(QLatin1String("border")) || property == QLatin1String("gridline-color"))
        return contrastBorder(colour);
    const QString under = property.startsWith(QLatin1String("selection"))
                              ? QStringLiteral("selection-background-color")
                              : QStringLiteral("background-color");
    // Text is fitted to the background as the new look paints it, not to the one in the sheet.
    return ReadableOn(colour, ruleBackground(body, under), HighContrastRatio);
}

QString contrastDeclarations(const QString &body)
{
    static const QRegularExpression declaration(QStringLiteral("([A-Za-z-]+)\\s*:([^;]*)"));
    QString out;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &d : declaration.globalMatch(body)) {
        const QString property = d.captured(1).toLower();
        QString mapped;
        qsizetype at = 0;
        for (const QRegularExpressionMatch &c : hexColour().globalMatch(d.captured(2))) {
            // Only the colours in a value are replaced: the border "1px solid #333333" becomes
            // "1px solid #FFFFFF".
            mapped += d.captured(2).mid(at, c.capturedStart() - at);
            mapped += contrastColour(property, QColor::fromString(c.capturedView()), body).name().toUpper();
            at = c.capturedEnd();
        }
        mapped += d.captured(2).mid(at);
        out += body.mid(copied, d.capturedStart(2) - copied) + mapped;
        copied = d.capturedEnd(2);
    }
    return out + body.mid(copied);
}

} // namespace

QString HighContrastSheet(const QString &commented)
{
    // Comments go first: their words could read as declarations.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString sheet = QString(commented).remove(comment);
    // Only text between braces is mapped, so a selector such as #facade is not taken for a colour.
    static const QRegularExpression rule(QStringLiteral("\\{([^{}]*)\\}"));
    QString out;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &r : rule.globalMatch(sheet)) {
        out += sheet.mid(copied, r.capturedStart(1) - copied) + contrastDeclarations(r.captured(1));
        copied = r.capturedEnd(1);
    }
    return out + sheet.mid(copied);
}

QString ScaledFontSizes(const QString &sheet, int percent)
{
    static const QRegularExpression size(QStringLiteral("font-size:\\s*(\\d+)pt"));
    QString out;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &m : size.globalMatch(sheet)) {
        // Rounded to whole points, halves upwards: 11 at 150 percent is 16.5 and becomes 17. Sizes
        // in pixels or with a decimal point do not match and stay.
        const int points = int(std::lround(m.capturedView(1).toInt() * percent / 100.0));
        out += sheet.mid(copied, m.capturedStart(1) - copied) + QString::number(points);
        copied = m.capturedEnd(1);
    }
    return out + sheet.mid(copied);
}

QString StartSheet(const QString &sheet)
{
    // Line by line: a regular expression over the whole sheet costs the start more than it saves.
    const QLatin1String open("/* after start { */"), close("/* } after start */");
    QString out;
    out.reserve(sheet.size());
    bool later = false;
    for (qsizetype at = 0; at < sheet.size();) {
        const qsizetype end = sheet.indexOf(QLatin1Char('\n'), at);
        const qsizetype next = end < 0 ? sheet.size() : end + 1;
        const QStringView line = QStringView(sheet).sliced(at, (end < 0 ? next : end) - at);
        // A mark counts only when it is the entire line, without indentation. Inside a block only
        // the closing mark is looked for, so blocks do not nest, and one left open drops
        // everything to the end of the sheet.
        const bool mark = later ? line == close : line == open;
        // Copied with its line break; the mark lines themselves are left out.
        if (!later && !mark)
            out += QStringView(sheet).sliced(at, next - at);
        if (mark)
            later = !later;
        at = next;
    }
    return out;
}
