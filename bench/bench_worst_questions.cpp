// Showing each of the heaviest questions a Test file the loader accepts can bring (tests/app/WorstTest.h:
// texts as long as allowed, one word long or nested deep, a matching question with long items, forty
// large pictures, a completion passage as long as allowed), against showing an ordinary question with
// five choices. Each question is shown fresh: two other questions are shown before it, outside the
// timing, so that nothing is remembered from its last showing, and nothing is prepared in the
// background. The figure is the time
// the window does not answer while it shows the question; ratios are printed for information, and the
// absolute times are to stay under a second.
#include "BenchWindow.h"
#include "RatioMain.h"
#include "run/SimRunTimers.h"
#include "shell/ClientState.h"
#include "support/WorstTest.h"

#include <QApplication>

#include <memory>
#include <string>

namespace {

struct Window : BenchWindow {
    Window()
    {
        worst::loadWorstTest(CurrentTest().Model);
        Client().NoServerSession = 1;
        form->useRunTimers(std::make_unique<SimRunTimers>()); // the run's timers stay still
        form->StartRun(1, false);
        QApplication::processEvents();
    }

    void show(int slot)
    {
        form->preparedPictures().discard();
        form->SelectQuestion(slot);
        QCoreApplication::sendPostedEvents();
        form->repaint();
    }
};

// Made on first use and gone before the application object.
std::unique_ptr<Window> shared;

std::string benchmarkName(int slot)
{
    std::string name = std::string("Show ") + worst::slotName(slot);
    for (char &c : name)
        c = c == ' ' ? '_' : c;
    return name;
}

void showFresh(benchmark::State &state, int slot)
{
    if (!shared)
        shared = std::make_unique<Window>();
    // The two questions shown before: neither this one nor each other.
    const int before[2] = {slot % worst::SlotCount + 1, (slot + 1) % worst::SlotCount + 1};
    for (auto _ : state) {
        state.PauseTiming();
        shared->show(before[0]);
        shared->show(before[1]);
        state.ResumeTiming();
        shared->show(slot);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<RatioLimit> ratios;
    for (int slot = 1; slot <= worst::SlotCount; ++slot) {
        benchmark::RegisterBenchmark(benchmarkName(slot).c_str(), showFresh, slot)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Repeated(3))
            ->Repetitions(Repeated(3))
            ->ReportAggregatesOnly(true);
        if (slot != worst::Ordinary)
            ratios.push_back({benchmarkName(slot), benchmarkName(worst::Ordinary), 0, {}});
    }
    const int status = RunWithRatios(argc, argv, ratios);
    shared.reset();
    return status;
}
