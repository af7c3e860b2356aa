/*
 * Turns the body of a lookup reply into a LookupResult. The body is decoded and parsed into a
 * table of element texts, five required elements are picked from it, and the message decides the
 * outcome. The result starts as Failed and is raised only once the checks on its path have passed,
 * so every early return reports a failure.
 */
#include "remote/LookupReply.h"

#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace {

// A decimal number of 1 to maxDigits ASCII digits, or -1.
int decimal(QStringView text, int maxDigits)
{
    // The length bound also keeps the value within int, provided callers pass a small maxDigits.
    // Leading zeros are accepted: "007" gives 7. A sign or a space gives -1.
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The charset parameter of a Content-Type value; empty when there is none.
QByteArray declaredCharset(const QByteArray &contentType)
{
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray p = parameter.trimmed();
        if (p.toLower().startsWith("charset="))
            return p.mid(8).trimmed().replace('"', QByteArray());
    }
    return {};
}

// The text of every child of the top-level CLIENT element, by element name; nothing when the reply
// is not a well-formed document with that top element.
std::optional<QHash<QString, QString>> clientElements(QXmlStreamReader &xml)
{
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("CLIENT"))
        return std::nullopt;
    QHash<QString, QString> values;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // A repeated element replaces the earlier text. An element with child elements raises a
        // reader error here, which the check at the end turns into no result.
        values.insert(name, xml.readElementText());
    }
    while (!xml.atEnd())
        xml.readNext(); // the rest must be well formed too
    if (xml.hasError())
        return std::nullopt;
    return values;
}

QString shortened(const QString &message)
{
    if (message.size() <= MaxLookupMessageLength)
        return message;
    qsizetype keep = MaxLookupMessageLength;
    // Text is counted in UTF-16 units. A message of 301 units keeps 300 plus the ellipsis, or 299
    // if the cut would split a surrogate pair.
    if (message.at(keep - 1).isHighSurrogate()) // never half a character
        --keep;
    return message.left(keep) + QChar(0x2026);
}

std::optional<QHash<QString, QString>> readReply(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = declaredCharset(contentType);
    if (charset.isEmpty()) {
        QXmlStreamReader xml(body); // the XML declaration chooses the decoding
        return clientElements(xml);
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return std::nullopt;
    // The conversion to QString is what runs the decoder, so hasError has a meaning only after
    // this line.
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    QXmlStreamReader xml(text); // decoded already: the declaration's encoding is not applied again
    return clientElements(xml);
}

} // namespace

LookupResult ParseLookupReply(const QByteArray &body, const QByteArray &contentType)
{
    LookupResult result;
    const auto values = readReply(body, contentType);
    static const std::array<QString, 5> names{QStringLiteral("MSG"), QStringLiteral("PRIPSV"),
                                              QStringLiteral("PRPORTSV"), QStringLiteral("PRNAME"),
                                              QStringLiteral("PRSURN")};
    if (!values)
        return result;
    // An element may be empty but must be present; if one is missing, the result keeps its text
    // fields empty too.
    for (const QString &name : names)
        if (!values->contains(name))
            return result;
    result.LookupMsg = shortened(values->value(names[0]));
    result.LookupServerIP = values->value(names[1]);
    result.LookupServerPort = values->value(names[2]);
    result.LookupTeacherName = values->value(names[3]);
    result.LookupTeacherSurname = values->value(names[4]);
    // The match is exact, so "ok" counts as a message for the student. An "OK" with a bad address
    // or port stays Failed, though the texts read are kept in the result.
    if (result.LookupMsg == QLatin1String("OK")) {
        if (IsDottedIPv4(result.LookupServerIP) && IsTcpPort(result.LookupServerPort))
            result.Outcome = LookupOutcome::Found;
    } else if (!result.LookupMsg.trimmed().isEmpty()) {
        result.Outcome = LookupOutcome::ServiceMessage;
    }
    return result;
}

bool IsDottedIPv4(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    // An empty part, as in "1..2.3", comes back from decimal as -1 and is refused like one above
    // 255.
    for (const QStringView part : parts) {
        const int value = decimal(part, 3);
        if (value < 0 || value > 255)
            return false;
    }
    return true;
}

bool IsTcpPort(const QString &text)
{
    // Five digits reach 99999, hence the upper bound; the lower one refuses both 0 and the -1 of
    // unreadable text.
    const int value = decimal(text, 5);
    return value >= 1 && value <= 65535;
}
