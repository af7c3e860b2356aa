// Downloading an update package with its checks (streamed SHA-256, length bound, written beside its
// final path, synced and renamed in place) against a plain QNetworkAccessManager download of the same
// 100 MB file to disk through the same 1 MiB read buffer, both from one HTTP server on loopback running
// in a thread of its own. The server sends at the pace of a gigabit network, faster than a school's
// link to the update site: unpaced, loopback moves bytes as fast as SHA-256 reads them, and the figure
// would only say that hashing costs as much as copying memory. What the download's handling costs the
// processor is reported beside, for information, and so is how much the process's peak memory grew:
// streaming must keep it flat.
#include "RatioMain.h"
#include "support/LoopbackHttpServer.h"
#include "update/DownloadFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThread>

#include <ctime>
#include <memory>

namespace {

constexpr qint64 PackageBytes = 100 * 1024 * 1024;
constexpr qint64 SiteBytesPerSecond = 1000 * 1000 * 1000 / 8;

const QByteArray &package()
{
    static const QByteArray bytes = [] {
        QByteArray b(PackageBytes, '\0');
        for (qint64 i = 0; i < b.size(); i += 4096)
            b[i] = char(i / 4096);
        return b;
    }();
    return bytes;
}

// The server, in its own thread, serving the package at /package.
struct ServerThread {
    ServerThread()
    {
        context.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            &context,
            [this] {
                server = std::make_unique<LoopbackHttpServer>();
                server->serve(QStringLiteral("/package"),
                              {.Body = package(), .BytesPerSecond = SiteBytesPerSecond});
            },
            Qt::BlockingQueuedConnection);
        url = QUrl(server->address() + QStringLiteral("/package"));
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(
            &context, [this] { server.reset(); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QThread thread;
    QObject context; // lives in the thread: what runs there is queued through it
    std::unique_ptr<LoopbackHttpServer> server;
    QUrl url;
};

ServerThread &site()
{
    static ServerThread s;
    return s;
}

QString target()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("package.pkg"));
}

// Peak resident memory since the last reset, and the reset itself (Linux).
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The processor time of the calling thread: the download's handling, where the checks run (the
// server's thread and the network's own thread do the same work for both downloads).
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

template <typename Download> void measure(benchmark::State &state, Download download)
{
    site();
    QNetworkAccessManager network;
    double growthMb = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        QFile::remove(target());
        resetPeakMemory();
        const qint64 before = statusKb("VmRSS:");
        QEventLoop loop;
        bool ok = false;
        const double cpuBefore = threadCpuMs();
        download(network, loop, ok);
        loop.exec();
        cpuMs += threadCpuMs() - cpuBefore;
        growthMb = std::max(growthMb, double(statusKb("VmHWM:") - before) / 1024.0);
        if (!ok || QFileInfo(target()).size() != PackageBytes)
            state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(state.iterations() * PackageBytes);
    state.counters["peakGrowthMB"] = growthMb;
    state.counters["mainThreadCpuMs"] = cpuMs / double(state.iterations());
}

void PlainDownload(benchmark::State &state)
{
    measure(state, [](QNetworkAccessManager &network, QEventLoop &loop, bool &ok) {
        auto file = std::make_shared<QFile>(target());
        file->open(QIODevice::WriteOnly);
        QNetworkReply *reply = network.get(QNetworkRequest(site().url));
        reply->setReadBufferSize(DownloadLimits().ReadBufferBytes);
        QObject::connect(reply, &QNetworkReply::readyRead, reply,
                         [reply, file] { file->write(reply->readAll()); });
        QObject::connect(reply, &QNetworkReply::finished, &loop, [reply, file, &loop, &ok] {
            file->write(reply->readAll());
            file->close();
            ok = reply->error() == QNetworkReply::NoError;
            reply->deleteLater();
            loop.quit();
        });
    });
}

void VerifiedDownload(benchmark::State &state)
{
    static const QByteArray hash = QCryptographicHash::hash(package(), QCryptographicHash::Sha256);
    measure(state, [](QNetworkAccessManager &network, QEventLoop &loop, bool &ok) {
        DownloadLimits limits;
        limits.MaxBytes = PackageBytes;
        limits.Sha256 = hash;
        DownloadFile(network, site().url, target(), limits, [&loop, &ok](const QString &error) {
            ok = error.isEmpty();
            loop.quit();
        });
    });
}

} // namespace

BENCHMARK(PlainDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(FiveRepetitions);
BENCHMARK(VerifiedDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(FiveRepetitions);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return RunWithRatios(argc, argv,
                         {{"VerifiedDownload", "PlainDownload", 1.25, {}},
                          {"VerifiedDownload", "PlainDownload", 0, "mainThreadCpuMs"},
                          {"VerifiedDownload", "PlainDownload", 0, "peakGrowthMB"}});
}
