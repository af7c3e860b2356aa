/*
 * Runs teacher-sim as a child process and talks to it as a client over loopback. Output is
 * gathered by a signal into one growing buffer, which is cut into timed lines and also searched
 * whole by the waiting methods. A start counts as done once the port has been read back from that
 * output. The client side gathers received bytes in the same way, but what is taken from its
 * buffer is removed. The waits for text and lines run the event loop, without which neither buffer
 * would fill.
 */
#include "support/SimHarness.h"

#include <QTest>
#include <QtEndian>

SimProcess::~SimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A polite end comes first; the process is killed only if it is still running after WaitMs.
    m_process.terminate();
    if (!m_process.waitForFinished(WaitMs))
        m_process.kill();
}

void SimProcess::launch(const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Connected before the start, so that the first output is not missed. The connection ends with
    // m_process, a member, so the captured this stays valid as long as it can fire.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { takeOutput(); });
    m_clock.start();
    m_process.start(QStringLiteral(TEACHER_SIM_PATH), arguments);
}

void SimProcess::takeOutput()
{
    m_output += m_process.readAllStandardOutput();
    const qint64 now = m_clock.elapsed();
    // Only lines ended by a line feed are kept. From "ab\ncd" the line "ab" is stored and
    // m_linesEnd becomes 3; "cd" waits for its own line feed. Lines found in one read share one
    // time.
    for (qsizetype end; (end = m_output.indexOf('\n', m_linesEnd)) >= 0; m_linesEnd = end + 1)
        m_lines.append({now, m_output.mid(m_linesEnd, end - m_linesEnd)});
}

bool SimProcess::start(const QStringList &arguments, quint16 port)
{
    launch(arguments + QStringList{QStringLiteral("--port"), QString::number(port)});
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)\\n"));
    // When the wait runs out the capture is empty, which converts to 0 and makes the start fail.
    m_port = quint16(printedCapture(listening).toUInt());
    return m_port != 0;
}

bool SimProcess::stop()
{
    m_process.terminate();
    return m_process.waitForFinished(WaitMs);
}

int SimProcess::run(const QStringList &arguments, QString &errorText)
{
    launch(arguments);
    if (!m_process.waitForFinished(WaitMs))
        return -1;
    errorText = QString::fromUtf8(m_process.readAllStandardError());
    // A crash gives -1, as running out of time does, so neither is mistaken for a refusal's exit
    // code.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QString SimProcess::printedCapture(const QRegularExpression &pattern)
{
    QRegularExpressionMatch match;
    // The whole output so far is matched each time, so text printed before this call counts too.
    if (!QTest::qWaitFor([&] { return (match = pattern.match(QString::fromUtf8(m_output))).hasMatch(); },
                         WaitMs))
        return {};
    return match.captured(1);
}

bool SimProcess::printed(const QByteArray &text)
{
    return QTest::qWaitFor([&] { return m_output.contains(text); }, WaitMs);
}

SimClient::SimClient()
{
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_received += m_socket.readAll(); });
}

void SimClient::connectTo(quint16 port)
{
    m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
}

void SimClient::sendAnswers(const QByteArray &clientId, const QByteArray &code, const QByteArray &bytes)
{
    send(clientId + "#SENDANSW#" + code + '#' + QByteArray::number(bytes.size()));
    char count[4];
    // The length goes twice: in decimal within the line, then as four bytes, highest first. For
    // 300 bytes these are "300" and 00 00 01 2C.
    qToBigEndian(quint32(bytes.size()), count);
    m_socket.write(count, sizeof count);
    m_socket.write(bytes);
}

QByteArray SimClient::takeLine()
{
    // Needs a whole line in the buffer, which readLine makes sure of through hasLine.
    const qsizetype end = m_received.indexOf('\n');
    QByteArray line = m_received.left(end);
    m_received.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

QByteArray SimClient::takeBytes(qsizetype count)
{
    const QByteArray bytes = m_received.left(count);
    m_received.remove(0, count);
    return bytes;
}

QByteArray SimClient::readLine(int timeoutMs)
{
    return QTest::qWaitFor([this] { return hasLine(); }, timeoutMs) ? takeLine() : QByteArray();
}
