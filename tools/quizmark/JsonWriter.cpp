/*
 * Builds JSON text piece by piece in m_out, with a stack of frames for the open containers.
 * Everything written, whether key, value or opening bracket, first passes through beforeValue,
 * which places the comma, line break and indent.
 */
#include "JsonWriter.h"

namespace {

QByteArray unicodeEscape(char16_t unit)
{
    return "\\u" + QByteArray::number(unit, 16).rightJustified(4, '0');
}

QByteArray escapeOf(char16_t unit)
{
    switch (unit) {
    case u'"':
        return "\\\"";
    case u'\\':
        return "\\\\";
    case u'\b':
        return "\\b";
    case u'\f':
        return "\\f";
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    case u'\t':
        return "\\t";
    default:
        // An empty result tells JsonString that the character needs no escape.
        return unit < 0x20 ? unicodeEscape(unit) : QByteArray();
    }
}

} // namespace

QByteArray JsonString(const QString &text)
{
    QByteArray out = "\"";
    out.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair has to be converted as a whole, because either half alone has no UTF-8
        // form; the extra ++i skips the second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QString(text.constData() + i, 2).toUtf8();
            ++i;
        } else if (c.isSurrogate()) {
            out += unicodeEscape(c.unicode());
        } else if (const QByteArray escape = escapeOf(c.unicode()); !escape.isEmpty()) {
            out += escape;
        } else {
            out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

void JsonWriter::open(char bracket, Layout layout)
{
    beforeValue();
    m_out += bracket;
    // A nested container inherits OneLine here, even if the caller asked for Lines.
    const bool inOneLine = !m_frames.isEmpty() && m_frames.last().OneLine;
    m_frames.append({bracket == '{' ? '}' : ']', inOneLine || layout == Layout::OneLine, 0});
}

void JsonWriter::close(char bracket)
{
    // The frame is removed before the indent is computed, so the closing bracket lines up with the
    // line that opened the container.
    const Frame frame = m_frames.takeLast();
    Q_ASSERT(frame.Close == bracket);
    if (!frame.OneLine && frame.Count > 0)
        m_out += '\n' + QByteArray(2 * m_frames.size(), ' ');
    m_out += bracket;
}

void JsonWriter::beforeValue()
{
    // The key has already placed the separator and been counted, so its value follows on the same
    // line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_frames.isEmpty())
        return;
    Frame &frame = m_frames.last();
    if (frame.Count++ > 0)
        m_out += frame.OneLine ? ", " : ",";
    // Two spaces for each open container: a member of an array inside the root object is indented
    // by four.
    if (!frame.OneLine)
        m_out += '\n' + QByteArray(2 * m_frames.size(), ' ');
}

void JsonWriter::key(QLatin1String name)
{
    beforeValue();
    m_out += JsonString(name) + ": ";
    m_afterKey = true;
}

void JsonWriter::value(qint64 number)
{
    beforeValue();
    m_out += QByteArray::number(number);
}

void JsonWriter::value(const QString &text)
{
    beforeValue();
    m_out += JsonString(text);
}

void JsonWriter::null()
{
    beforeValue();
    m_out += "null";
}

QByteArray JsonWriter::text() const
{
    return m_frames.isEmpty() ? m_out + '\n' : m_out;
}
