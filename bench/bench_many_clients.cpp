// A classroom at once: 300 headless clients, each with the client's own server link (its thread and its
// socket), run the whole road against the built teacher-sim on 127.0.0.1, against one client alone, in
// the same run. A client is lost when an operation fails or never ends, when the Test it kept differs
// from the Test served, when the answers file the server stored differs from the one it sent, or when a
// line it sent never reached the server; any loss fails the benchmark instead of timing it.
// The time is the wall time from the first link made to the last farewell; clientMeanMs and clientMaxMs
// are the road times of the clients themselves; intact counts the clients per run that lost nothing,
// unconfirmed those of them whose answers the server stored intact but whose receipt (RECANSW) came
// after the link's one-second wait for it, so their window reported the answers as not sent.
// The CPU time is the whole process's, every link thread included (teacher-sim's own is not). Each road
// holds the link's own pauses, a second after each of the two greetings, so one client alone takes a
// little over two seconds.
#include "RatioMain.h"
#include "RoadClient.h"
#include "support/FileBytes.h"
#include "support/SimHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString TestPath = QStringLiteral(EXAMPLES_DIR "/prova_en.vqty");
const QString TestCode = QStringLiteral("0A1B2C3D");
// A smoke run shows the road still holds with a few clients.
const int ManyClients = SmokeRun() ? 3 : 300;
// The whole road of every client together; each wait of the link is bounded well below it.
constexpr int RoadLimitMs = 180000;

// A client id no other client of the run has: eight characters of 0-9 and A-Z.
QString nextClientId()
{
    static int made = 0;
    return QLatin1Char('M') + QString::number(++made, 36).toUpper().rightJustified(7, QLatin1Char('0'));
}

// teacher-sim handing out the example Test, and the folder it stores the answers into.
struct Server {
    QTemporaryDir answers;
    QByteArray test = fileBytes(TestPath);
    SimProcess sim;
    bool started = answers.isValid() && !test.isEmpty() &&
                   sim.start({QStringLiteral("--test"), TestPath, QStringLiteral("--code"), TestCode,
                              QStringLiteral("--answers"), answers.path()});
};

// Empty when the client lost nothing; else what it lost.
QString lossOf(const RoadClient &client, Server &server)
{
    if (const QString failure = client.failure(); !failure.isEmpty())
        return failure;
    if (fileBytes(client.testFilePath()) != server.test)
        return QStringLiteral("the Test kept differs from the Test served");
    const QByteArray sent = fileBytes(client.answersFilePath());
    const QString stored =
        server.answers.filePath(client.clientId() + QLatin1Char('-') + TestCode + QStringLiteral(".vqry"));
    if (sent.isEmpty() || fileBytes(stored) != sent)
        return QStringLiteral("the answers stored differ from the answers sent");
    for (const QByteArray &line : client.linesSent()) {
        if (!server.sim.printed(' ' + line + '\n'))
            return QStringLiteral("the server never received ") + QString::fromUtf8(line);
    }
    return {};
}

struct Tally {
    std::vector<qint64> roadMs;
    int lost = 0;
    int unconfirmed = 0; // stored intact, yet the client saw no receipt in time
    QString firstLoss;
};

// Clients made together, started together and awaited together, each in a work folder of its own.
class Classroom
{
public:
    Classroom(int count, quint16 port)
    {
        for (int i = 0; i < count; ++i) {
            const RoadSetup setup{nextClientId(), m_work.filePath(QString::number(i)) + QLatin1Char('/'),
                                  port};
            m_clients.push_back(std::make_unique<RoadClient>(setup, [this] {
                if (--m_running == 0)
                    m_loop.quit();
            }));
        }
        m_running = count;
    }

    void run()
    {
        for (const auto &client : m_clients)
            client->start();
        QTimer::singleShot(RoadLimitMs, &m_loop, &QEventLoop::quit);
        if (m_running > 0)
            m_loop.exec();
    }

    void tally(Server &server, Tally &tally) const
    {
        for (const auto &client : m_clients) {
            const QString loss = lossOf(*client, server);
            if (loss.isEmpty()) {
                tally.roadMs.push_back(client->elapsedMs());
                tally.unconfirmed += client->receiptSeen() ? 0 : 1;
            } else if (++tally.lost == 1) {
                tally.firstLoss = client->clientId() + QStringLiteral(": ") + loss;
            }
        }
    }

private:
    QTemporaryDir m_work;
    QEventLoop m_loop;
    int m_running = 0;
    std::vector<std::unique_ptr<RoadClient>> m_clients; // last, so the links go before the loop
};

void WholeRoad(benchmark::State &state, Server &server, int count)
{
    if (!server.started) {
        state.SkipWithError("teacher-sim did not start");
        return;
    }
    Tally tally;
    for (auto _ : state) {
        auto classroom = std::make_unique<Classroom>(count, server.sim.port());
        classroom->run();
        state.PauseTiming(); // the checks and the links' ends are no part of the road
        classroom->tally(server, tally);
        classroom.reset();
        state.ResumeTiming();
    }
    if (tally.lost > 0) {
        const QString message =
            QStringLiteral("%1 clients lost; first %2").arg(tally.lost).arg(tally.firstLoss);
        state.SkipWithError(message.toUtf8().constData());
        return;
    }
    qint64 total = 0;
    for (const qint64 ms : tally.roadMs)
        total += ms;
    state.counters["clientMeanMs"] = double(total) / double(tally.roadMs.size());
    state.counters["clientMaxMs"] = double(*std::max_element(tally.roadMs.begin(), tally.roadMs.end()));
    const double runs = double(state.iterations());
    state.counters["intact"] = double(tally.roadMs.size()) / runs;
    state.counters["unconfirmed"] = double(tally.unconfirmed) / runs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Server server;
    for (const int count : {1, ManyClients}) {
        const std::string name = "WholeRoad/" + std::to_string(count) + "clients";
        benchmark::RegisterBenchmark(
            name.c_str(), [&server, count](benchmark::State &state) { WholeRoad(state, server, count); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1)
            ->Repetitions(Repeated(3))
            ->ReportAggregatesOnly(true);
    }
    const std::string many = "WholeRoad/" + std::to_string(ManyClients) + "clients";
    return RunWithRatios(
        argc, argv, {{many, "WholeRoad/1clients", 0, {}}, {many, "WholeRoad/1clients", 0, "clientMeanMs"}});
}
