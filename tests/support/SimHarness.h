// Drives the built teacher-sim over loopback: the process with its printed lines, and plain clients.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpSocket>

// Every wait here is bounded and lets the event loop run, so the server's output keeps being read.
constexpr int WaitMs = 5000;

// A line teacher-sim printed, with the milliseconds since it was started when the test read it.
struct PrintedLine {
    qint64 atMs;
    QByteArray text;
};

class SimProcess
{
public:
    ~SimProcess();

    // Starts teacher-sim with the arguments on the port (0: a free one), then reads back the port it
    // listens on.
    bool start(const QStringList &arguments, quint16 port = 0);
    // Stops it as Ctrl+C would; false when it did not end in time.
    bool stop();

    // Starts it expecting a refusal; returns its exit code, its error output in errorText.
    int run(const QStringList &arguments, QString &errorText);

    bool printed(const QByteArray &text);
    // Waits until the output matches the pattern; its first capture, empty when it did not in time.
    QString printedCapture(const QRegularExpression &pattern);
    quint16 port() const { return m_port; }
    QProcess &process() { return m_process; }
    // Every whole line printed so far.
    const QList<PrintedLine> &lines() const { return m_lines; }

private:
    void launch(const QStringList &arguments);
    void takeOutput();

    QProcess m_process;
    QByteArray m_output;
    QElapsedTimer m_clock;
    QList<PrintedLine> m_lines;
    qsizetype m_linesEnd = 0; // where the next line starts in m_output
    quint16 m_port = 0;
};

class SimClient
{
public:
    SimClient();

    void connectTo(quint16 port);
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool isClosed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

    void send(const QByteArray &line) { m_socket.write(line + "\r\n"); }
    void sendRaw(const QByteArray &bytes) { m_socket.write(bytes); }
    void sendAnswers(const QByteArray &clientId, const QByteArray &code, const QByteArray &bytes);

    bool hasLine() const { return m_received.contains('\n'); }
    bool hasBytes(qsizetype count) const { return m_received.size() >= count; }
    QByteArray takeLine(); // without its CR LF
    QByteArray takeBytes(qsizetype count);

    // Waits for one line; empty when none came in time.
    QByteArray readLine(int timeoutMs = WaitMs);

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};
