#include "TeacherSession.h"

#include "Fields.h"

#include <QtEndian>

namespace {

constexpr qsizetype CountBytes = 4;

QString trimmed(const QString &text)
{
    // The protocol trims every character up to the space, not only Unicode white space.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

bool parseSize(const QString &text, qint64 &size)
{
    bool ok = false;
    size = text.toLongLong(&ok);
    return ok && size >= 0 && !text.startsWith(QLatin1Char('+'));
}

} // namespace

QString PrintableText(const QByteArray &raw)
{
    QString text;
    for (const QChar c : QString::fromUtf8(raw)) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('\\'))
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

QByteArray ReplyLine(const QString &text)
{
    return text.toUtf8() + "\r\n";
}

SessionOutput TeacherSession::feed(const QByteArray &bytes)
{
    SessionOutput out;
    if (m_stage == Stage::Closed)
        return out;
    m_framer.append(bytes);
    while (m_stage != Stage::Closed && step(out)) {
    }
    return out;
}

bool TeacherSession::step(SessionOutput &out)
{
    switch (m_stage) {
    case Stage::Lines:
        return readLine(out);
    case Stage::AnswersCount:
        return readAnswersCount(out);
    case Stage::AnswersBytes:
        return readAnswersBytes(out);
    case Stage::Closed:
        break;
    }
    return false;
}

bool TeacherSession::readLine(SessionOutput &out)
{
    QByteArray raw;
    switch (m_framer.takeLine(raw)) {
    case LineFramer::Status::Incomplete:
        return false;
    case LineFramer::Status::TooLong:
        closeWith(QStringLiteral("line over %1 bytes").arg(LineFramer::MaxLineBytes), out);
        return false;
    case LineFramer::Status::Line:
        break;
    }
    out.events.append({QStringLiteral("RECV"), PrintableText(raw)});
    QStringList fields;
    SplitFields(trimmed(QString::fromUtf8(raw)), fields);
    answer(fields, out);
    return true;
}

void TeacherSession::answer(const QStringList &fields, SessionOutput &out)
{
    const QString word = fields.value(1);
    if (word == QLatin1String("ASKTEST"))
        sendTest(out);
    else if (word == QLatin1String("SENDANSW"))
        beginAnswers(fields, out);
    else if (word == QLatin1String("DISCONN"))
        closeWith(QStringLiteral("farewell"), out);
    else
        sendLine(plainReply(word), out);
}

QString TeacherSession::plainReply(const QString &word) const
{
    const bool available = m_context.testAvailable();
    // The client waits for the greeting's one line without a time limit, so it always gets one.
    if (word == QLatin1String("CONN"))
        return available ? QStringLiteral("TESTDISP") : QStringLiteral("WAIT");
    // Silence while there is no Test: no stray line can then be taken for the reply to a later request.
    if (word == QLatin1String("ASKIFREADYTEST"))
        return available ? QStringLiteral("TESTDISP") : QString();
    if (word == QLatin1String("CLEAR"))
        return m_context.denyClear ? QStringLiteral("NOCLEAR") : QStringLiteral("CLEAR");
    if (word == QLatin1String("STOP"))
        return m_context.denyStop ? QStringLiteral("NOSTOP") : QStringLiteral("STOP");
    return {}; // READYTEST, ERROR, ALIVE, STILLALIVE and anything unknown are only printed
}

void TeacherSession::sendTest(SessionOutput &out)
{
    if (!m_context.testAvailable()) {
        sendLine(QStringLiteral("ERROR"), out);
        return;
    }
    const ServedTest &test = m_context.test;
    const QString header = QStringLiteral("X#%1#%2").arg(test.bytes.size()).arg(test.code);
    out.reply += ReplyLine(header) + test.bytes;
    out.events.append(
        {QStringLiteral("SEND"), header + QStringLiteral(" + %1 bytes").arg(test.bytes.size())});
}

void TeacherSession::sendLine(const QString &text, SessionOutput &out)
{
    if (text.isEmpty())
        return;
    out.reply += ReplyLine(text);
    out.events.append({QStringLiteral("SEND"), text});
}

void TeacherSession::beginAnswers(const QStringList &fields, SessionOutput &out)
{
    qint64 size = 0;
    if (fields.size() != 4 || !parseSize(fields.at(3), size) || size > MaxAnswersBytes) {
        // Without a size it can trust, the server cannot tell where the file ends.
        sendLine(QStringLiteral("ERROR"), out);
        closeWith(QStringLiteral("answers header without a size up to %1 bytes").arg(MaxAnswersBytes), out);
        return;
    }
    m_pending = {fields.at(0), fields.at(2), size, {}};
    m_stage = Stage::AnswersCount;
}

bool TeacherSession::readAnswersCount(SessionOutput &out)
{
    if (m_framer.buffered() < CountBytes)
        return false;
    QByteArray count;
    m_framer.takeBytes(CountBytes, count);
    if (qFromBigEndian<quint32>(count.constData()) != quint64(m_pending.size)) {
        sendLine(QStringLiteral("ERROR"), out);
        closeWith(QStringLiteral("byte count differs from the announced size %1").arg(m_pending.size), out);
        return false;
    }
    m_stage = Stage::AnswersBytes;
    return true;
}

bool TeacherSession::readAnswersBytes(SessionOutput &out)
{
    m_framer.takeBytes(m_pending.size - m_pending.bytes.size(), m_pending.bytes);
    if (m_pending.bytes.size() < m_pending.size)
        return false;
    finishAnswers(out);
    m_stage = Stage::Lines;
    return true;
}

void TeacherSession::finishAnswers(SessionOutput &out)
{
    const StoreResult result = m_context.store.store(m_pending.clientId, m_pending.testCode, m_pending.bytes);
    const QString size = QStringLiteral(" (%1 bytes)").arg(m_pending.bytes.size());
    if (result.stored) {
        out.events.append({QStringLiteral("STORED"), result.detail + size});
        sendLine(QStringLiteral("RECANSW"), out);
    } else {
        const QString names =
            PrintableText((m_pending.clientId + QLatin1Char(' ') + m_pending.testCode).toUtf8());
        out.events.append({QStringLiteral("REFUSED"), names + QStringLiteral(": ") + result.detail + size});
        sendLine(QStringLiteral("ERROR"), out);
    }
    m_pending = {};
}

void TeacherSession::closeWith(const QString &reason, SessionOutput &out)
{
    out.events.append({QStringLiteral("CLOSE"), reason});
    out.close = true;
    m_stage = Stage::Closed;
}
