/*
 * Turns the bytes of one client into replies and printable events. feed() buffers them and repeats
 * step(), which reads a line, the byte count or the answers file according to m_stage, until input
 * runs short or the session closes. SENDANSW leads from lines to the count, then to the file and
 * back to lines, while closeWith() ends the session for good. Single-line replies go through
 * sendLine(), which applies the faults; sendTest() queues the Test itself. Readiness and garbage
 * numbers belong to one session, but the context is shared by all.
 */
#include "TeacherSession.h"

#include "NoiseLines.h"
#include "codec/Fields.h"
#include "codec/Fingerprint.h"

#include <QtEndian>

namespace {

constexpr qsizetype CountBytes = 4;

const QString Fault = QStringLiteral("FAULT");

QString trimmed(const QString &text)
{
    // The protocol trims every character up to the space, not only Unicode white space.
    qsizetype first = 0;
    qsizetype last = text.size();
    // A text of nothing but such characters ends with first equal to last, so the second loop does
    // not run and the result is empty.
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
    // toLongLong accepts a leading plus, so "+5" has to be refused separately. size is overwritten
    // even when the result is false.
    return ok && size >= 0 && !text.startsWith(QLatin1Char('+'));
}

void note(SessionOutput &out, const QString &kind, const QString &text)
{
    out.items.append(SessionEvent{kind, text});
}

} // namespace

QString PrintableText(const QByteArray &raw)
{
    QString text;
    for (const QChar c : QString::fromUtf8(raw)) {
        // A tab becomes \x09. The backslash is escaped too, so that a client sending the four
        // characters \x09 shows up as \x5cx09 and cannot be mistaken for a tab.
        if (c.category() == QChar::Other_Control || c == QLatin1Char('\\'))
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

SessionOutput TeacherSession::open()
{
    SessionOutput out;
    // Moving to Closed here also makes feed() ignore whatever the client sends before the socket
    // is gone.
    if (m_context.faults.refuseConnections)
        closeWith(QStringLiteral("connection refused"), out, Fault);
    return out;
}

SessionOutput TeacherSession::feed(const QByteArray &bytes)
{
    SessionOutput out;
    if (m_stage == Stage::Closed)
        return out;
    m_framer.append(bytes);
    // One arrival may hold several lines, or a header together with its file, so steps repeat
    // while they make progress. An incomplete rest stays in the framer for the next call.
    while (m_stage != Stage::Closed && step(out)) {
    }
    return out;
}

SessionOutput TeacherSession::tick()
{
    SessionOutput out;
    const QString &code = m_context.faults.secondTestCode;
    // m_ready stays set once READYTEST has come, so the notice is repeated on every later tick
    // until the session closes.
    if (m_stage == Stage::Closed || !m_ready || code.isEmpty())
        return out;
    note(out, Fault, QStringLiteral("TESTDISP unasked, for the second Test %1").arg(code));
    sendLine(QStringLiteral("TESTDISP"), out);
    return out;
}

// True means that something was consumed and another step may succeed; false means that more bytes
// are needed or the session has closed.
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
    note(out, QStringLiteral("RECV"), PrintableText(raw));
    QStringList fields;
    SplitFields(trimmed(QString::fromUtf8(raw)), fields);
    answer(fields, out);
    return true;
}

void TeacherSession::answer(const QStringList &fields, SessionOutput &out)
{
    // value(1) gives an empty string when there are fewer than two fields. Such a line falls
    // through to the last branch, where the empty reply means that nothing is sent.
    const QString word = fields.value(1);
    if (word == QLatin1String("ASKTEST")) {
        sendTest(out);
    } else if (word == QLatin1String("SENDANSW")) {
        // This changes the stage, so the bytes right after the header line are read as a count and
        // no longer as text.
        beginAnswers(fields, out);
    } else if (word == QLatin1String("DISCONN")) {
        closeWith(QStringLiteral("farewell"), out);
    } else {
        // Set before the reply is made up and never cleared afterwards; from here on tick() and
        // testCode() may turn to the second Test.
        m_ready = m_ready || word == QLatin1String("READYTEST");
        sendLine(plainReply(word), out, replyDelayMs(word));
        if (word == QLatin1String("CONN") && m_context.faults.earlyRecansw) {
            note(out, Fault, QStringLiteral("RECANSW before any answers"));
            sendLine(QStringLiteral("RECANSW"), out);
        }
    }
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

// The delay depends on the request and not on the answer, so NOSTOP and NOCLEAR are held back just
// like STOP and CLEAR.
qint64 TeacherSession::replyDelayMs(const QString &word) const
{
    if (word == QLatin1String("STOP"))
        return m_context.faults.lateStopMs;
    if (word == QLatin1String("CLEAR"))
        return m_context.faults.lateClearMs;
    return 0;
}

void TeacherSession::sendTest(SessionOutput &out)
{
    if (!m_context.testAvailable()) {
        sendLine(QStringLiteral("ERROR"), out);
        return;
    }
    const FaultPlan &faults = m_context.faults;
    // Returning here, before testSizeText() is called, keeps the server's single wrong size from
    // being used up by a Test that is not sent.
    if (faults.silent) {
        note(out, Fault, QStringLiteral("silent: the Test is not sent"));
        return;
    }
    const QByteArray &bytes = m_context.test.bytes;
    // With a Test of 1000 bytes, a limit of 300 sends 300, while no limit or one of 5000 sends all
    // 1000. The header does not follow this cut: it still announces the full size, or the wrong
    // one.
    const qsizetype sent = qMin(qint64(bytes.size()), faults.closeInTestBytes.value_or(bytes.size()));
    // This and testCode() may each add a fault event, so both run before the header is appended
    // and their events are printed ahead of it.
    const QString size = testSizeText(out);
    const QString header = QStringLiteral("X#%1#%2").arg(size, testCode(out));
    const QString shown = sent == bytes.size()
                              ? QStringLiteral(" + %1 bytes").arg(sent)
                              : QStringLiteral(" + %1 of %2 bytes").arg(sent).arg(bytes.size());
    // Noise goes before the header only. The body is an item of its own, so its raw bytes follow
    // directly after the header's line end.
    out.items.append(LineWithNoise(faults, m_garbageSent, header.toUtf8(), header + shown));
    Outgoing body{bytes.left(sent), {}, 0, faults.trickleTestMs};
    if (faults.trickleTestMs > 0)
        body.events.append(
            {Fault, QStringLiteral("Test trickled, one byte every %1 ms").arg(faults.trickleTestMs)});
    out.items.append(body);
    // The limit closes the connection even when it was large enough for the whole Test to be sent.
    if (faults.closeInTestBytes)
        closeWith(QStringLiteral("closing after %1 of %2 Test bytes").arg(sent).arg(bytes.size()), out,
                  Fault);
}

QString TeacherSession::testSizeText(SessionOutput &out)
{
    const QString size = QString::number(m_context.test.bytes.size());
    if (!m_context.faults.badTestSize || m_context.badTestSizeSent)
        return size;
    // The flag lives in the shared context, so once any session has sent the wrong size, later
    // requests on all connections get the right one.
    m_context.badTestSizeSent = true;
    const QString &wrong = *m_context.faults.badTestSize;
    note(out, Fault, QStringLiteral("Test size given as \"%1\" instead of %2").arg(wrong, size));
    return wrong;
}

QString TeacherSession::testCode(SessionOutput &out)
{
    const QString &second = m_context.faults.secondTestCode;
    // A Test request before READYTEST gets the normal code; the second code needs both a
    // configured value and a ready client. The Test's bytes are the same either way.
    if (!m_ready || second.isEmpty())
        return m_context.test.code;
    note(out, Fault, QStringLiteral("the Test again, as the second Test %1").arg(second));
    return second;
}

void TeacherSession::sendLine(const QString &text, SessionOutput &out, qint64 delayMs)
{
    // An empty text stands for no reply. It is tested before the silent fault, so that requests
    // which get no answer anyway do not print a fault.
    if (text.isEmpty())
        return;
    if (m_context.faults.silent) {
        note(out, Fault, QStringLiteral("silent: %1 is not sent").arg(text));
        return;
    }
    if (delayMs > 0)
        note(out, Fault, QStringLiteral("%1 held back %2 ms").arg(text).arg(delayMs));
    Outgoing line = LineWithNoise(m_context.faults, m_garbageSent, text.toUtf8(), text);
    // Noise and line share one Outgoing, so the delay holds back both together.
    line.delayMs = delayMs;
    out.items.append(line);
}

void TeacherSession::beginAnswers(const QStringList &fields, SessionOutput &out)
{
    qint64 size = 0;
    // The number of fields is checked first, since at(3) requires a fourth one. A size of exactly
    // MaxAnswersBytes is still accepted.
    if (fields.size() != 4 || !parseSize(fields.at(3), size) || size > MaxAnswersBytes) {
        // Without a size it can trust, the server cannot tell where the file ends.
        sendLine(QStringLiteral("ERROR"), out);
        closeWith(QStringLiteral("answers header without a size up to %1 bytes").arg(MaxAnswersBytes), out);
        return;
    }
    // The bytes must start out empty, because readAnswersBytes() measures its progress by how many
    // are already there.
    m_pending = {fields.at(0), fields.at(2), size, {}};
    m_stage = Stage::AnswersCount;
}

bool TeacherSession::readAnswersCount(SessionOutput &out)
{
    // The count is taken only when all four bytes have arrived, so a split count is not half
    // consumed.
    if (m_framer.buffered() < CountBytes)
        return false;
    QByteArray count;
    m_framer.takeBytes(CountBytes, count);
    // The count is big-endian and must repeat the size from the header: 300 arrives as 00 00 01
    // 2c. The size was checked to be non-negative, so the cast keeps its value.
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
    const std::optional<qint64> &cut = m_context.faults.closeInAnswersBytes;
    const qint64 wanted = qMin(m_pending.size, cut.value_or(m_pending.size));
    // Asks only for what is still missing: with 1000 wanted and 600 held, at most 400 are taken,
    // and bytes after the file stay buffered as the next line. An announced size of 0 is complete
    // at once.
    m_framer.takeBytes(wanted - m_pending.bytes.size(), m_pending.bytes);
    if (m_pending.bytes.size() < wanted)
        return false;
    // Any configured limit ends the upload here without storing it, even one beyond the file's
    // size.
    if (cut) {
        closeWith(QStringLiteral("closing after %1 of %2 answers bytes, nothing stored")
                      .arg(wanted)
                      .arg(m_pending.size),
                  out, Fault);
        return false;
    }
    finishAnswers(out);
    m_stage = Stage::Lines;
    return true;
}

void TeacherSession::finishAnswers(SessionOutput &out)
{
    const QString size = QStringLiteral(" (%1 bytes)").arg(m_pending.bytes.size());
    const QString names =
        PrintableText((m_pending.clientId + QLatin1Char(' ') + m_pending.testCode).toUtf8());
    const qint64 delayMs = m_context.faults.lateRecanswMs;
    // A client that was sent RECANSW early has its file received in full but not stored, and the
    // reply is ERROR.
    if (m_context.faults.earlyRecansw) {
        note(out, Fault, names + QStringLiteral(": answers refused after the early RECANSW") + size);
        sendLine(QStringLiteral("ERROR"), out, delayMs);
        m_pending = {};
        return;
    }
    const StoreResult result = m_context.store.store(m_pending.clientId, m_pending.testCode, m_pending.bytes);
    if (result.stored) {
        // The fingerprint is taken from the received bytes, so this has to come before m_pending
        // is cleared.
        note(out, QStringLiteral("STORED"),
             result.detail + size + QStringLiteral(" fingerprint ") + FingerprintOf(m_pending.bytes));
        sendLine(QStringLiteral("RECANSW"), out, delayMs);
    } else {
        note(out, QStringLiteral("REFUSED"), names + QStringLiteral(": ") + result.detail + size);
        sendLine(QStringLiteral("ERROR"), out, delayMs);
    }
    // Releases the file's memory, which would otherwise be held until the next upload or the end
    // of the session.
    m_pending = {};
}

// Replies queued earlier still go out, as close takes effect only after every write; callers
// therefore queue a final ERROR before calling this. The Closed stage ends the loop in feed(),
// leaving any buffered input unread.
void TeacherSession::closeWith(const QString &reason, SessionOutput &out, const QString &kind)
{
    note(out, kind, reason);
    out.close = true;
    m_stage = Stage::Closed;
}
