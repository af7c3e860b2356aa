// Receiving a Test: the link's own path (the socket channel, the ASKTEST exchange, the bytes streamed
// into the work folder and renamed into place) against a plain loopback socket copying the same bytes
// into a file. Both at 16 MB and 64 MB; the peak memory each run adds is a counter, so a transfer that
// held the Test in memory would show it growing with the size.
#include "RatioMain.h"

#include "codec/Fields.h"
#include "link/SocketChannel.h"
#include "link/TestRequest.h"
#include "link/Transport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A teacher's server on 127.0.0.1: for every connection, one line in, then the reply line and the
// Test's bytes out, then the connection closed. Plain sockets on a thread of its own.
class TestSender
{
public:
    TestSender()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~TestSender()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    quint16 port() const { return m_port; }
    void setSize(qint64 size)
    {
        if (m_bytes.size() != size)
            m_bytes = QByteArray(size, '\x5a');
    }

private:
    void serve()
    {
        while (!m_stopping) {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
            char c = 0;
            while (::read(peer, &c, 1) == 1 && c != '\n') {
            }
            const QByteArray reply = "X#" + QByteArray::number(m_bytes.size()) + "#0A1B2C3D\r\n";
            sendAll(peer, reply);
            sendAll(peer, m_bytes);
            ::close(peer);
        }
    }

    static void sendAll(int peer, const QByteArray &bytes)
    {
        for (qint64 at = 0; at < bytes.size();) {
            const ssize_t n = ::send(peer, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            at += n;
        }
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic_bool m_stopping{false};
    QByteArray m_bytes;
    std::thread m_thread;
};

TestSender &sender()
{
    static TestSender s;
    return s;
}

// Resident memory in KiB: the peak since the last reset, or now.
qint64 residentKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size()));
    }
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs one receipt per iteration, with its peak memory above the resident size before it.
template <typename Receive> void measure(benchmark::State &state, qint64 megabytes, Receive receive)
{
    const qint64 size = megabytes * MiB;
    sender().setSize(size);
    const QString path = folder().filePath(QStringLiteral("0A1B2C3D.vqty"));
    double peakMiB = 0;
    for (auto _ : state) {
        const qint64 before = residentKiB("VmRSS:");
        resetPeak();
        if (!receive(path, size) || QFile(path).size() != size)
            state.SkipWithError("the Test did not arrive whole");
        peakMiB = qMax(peakMiB, double(residentKiB("VmHWM:") - before) / 1024);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peakMiB"] = peakMiB;
}

void ReceiveTestThroughLink(benchmark::State &state, qint64 megabytes)
{
    std::atomic_bool stop{false};
    measure(state, megabytes, [&stop](const QString &path, qint64) {
        SocketChannel channel(stop);
        channel.open(QStringLiteral("127.0.0.1"), sender().port());
        while (channel.isOpening())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const Reply reply = SendAndWaitReply(channel, QStringLiteral("AB12CD34#ASKTEST"),
                                             QStringLiteral("TESTDISP"), 0, TestReplyLimitMs);
        QStringList fields;
        SplitFields(reply.Line, fields);
        const qint64 size = fields.size() >= 3 && IsTestCode(fields[2]) ? TestSizeOf(fields[1]) : -1;
        return size >= 0 && ReceiveFileFromServer(channel, size, path) == LinkOutcome::Ok;
    });
}

void CopyTestFromPlainSocket(benchmark::State &state, qint64 megabytes)
{
    measure(state, megabytes, [](const QString &path, qint64 size) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), sender().port());
        if (!socket.waitForConnected(5000))
            return false;
        socket.write("AB12CD34#ASKTEST\r\n");
        while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
        }
        socket.readLine();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        for (qint64 left = size; left > 0;) {
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(5000))
                return false;
            const QByteArray piece = socket.read(qMin<qint64>(left, 256 * 1024));
            file.write(piece);
            left -= piece.size();
        }
        return true;
    });
}

} // namespace

// Separate names per size, so each size is set against its own reference.
#define VQ_RECEIPT(function, megabytes)                                                                      \
    BENCHMARK_CAPTURE(function, megabytes##MB, megabytes)                                                    \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()                                                                                      \
        ->Apply(FiveRepetitions)
VQ_RECEIPT(ReceiveTestThroughLink, 16);
VQ_RECEIPT(ReceiveTestThroughLink, 64);
VQ_RECEIPT(CopyTestFromPlainSocket, 16);
VQ_RECEIPT(CopyTestFromPlainSocket, 64);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return RunWithRatios(argc, argv,
                         {{"ReceiveTestThroughLink/64MB", "CopyTestFromPlainSocket/64MB", 1.25, {}},
                          {"ReceiveTestThroughLink/16MB", "CopyTestFromPlainSocket/16MB", 1.25, {}}});
}
