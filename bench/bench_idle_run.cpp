// The client's use of the processor while a timed Test waits for the student: the example Test with a
// whole-Test time limit, no input, for a while (60 s by default, or the first argument in seconds),
// against the same time spent by an idle Qt event loop with a window. Exits 1 over the limit, except in
// a smoke run (see RatioMain.h).
#include "RatioMain.h"
#include "app/ClientWindow.h"
#include "quiz/TestLoader.h"
#include "quiz/TestState.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the given time; the share of one core used meanwhile, in percent.
double coreShareWhileWaiting(int seconds)
{
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    return (cpuSeconds() - before) / (double(wall.elapsed()) / 1000.0) * 100.0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;

    QWidget plain;
    plain.resize(1000, 700);
    plain.show();
    const double idle = coreShareWhileWaiting(seconds);
    plain.hide();

    PrepareClient();
    ScriptedDialogs dialogs;
    const std::unique_ptr<TFormDom> made = MakeClientWindow(dialogs);
    TFormDom &window = *made;
    window.show();
    dialogs.answerInput(QStringLiteral("Rossi Anna"));
    window.ButtonProvaClick();
    // The example has no limit: give it a whole-Test limit of an hour, as a timed Test has.
    TestState &s = CurrentTest();
    s.Model.Effective = TimingFromValue(-3600);
    AssegnaTempiMax(s.Model, s.States);
    window.StartRun(1, false);
    const double running = coreShareWhileWaiting(seconds);

    std::printf("idle window: %.3f%% of one core over %d s\n", idle, seconds);
    std::printf("timed Test waiting for the student: %.3f%% of one core over %d s (limit 1%%)%s\n", running,
                seconds, running < 1.0 ? "" : "  OVER");
    return running < 1.0 || SmokeRun() ? 0 : 1;
}
