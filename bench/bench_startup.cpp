// Starting the client to its first shown window against a minimal Qt Widgets program, both as whole
// processes on the offscreen platform: wall time and peak memory of each, and for information the
// processor time (user and system) each took, a steadier figure than the wall time on a busy machine.
// Also for information, both to their first painted frame, the reference then showing one line of
// text: the start as a student sees it, against what any window with text pays.
#include "RatioMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Launch {
    double Seconds = 0;
    long PeakKiB = 0;
    double CpuMs = 0;
    int Status = -1;
};

double milliseconds(const timeval &t)
{
    return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

Launch launch(const std::string &program, const char *argument)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(argument), nullptr};
    Launch result;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return result;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.PeakKiB = usage.ru_maxrss;
    result.CpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string beside(const char *name)
{
    static const std::string folder = [] {
        char buffer[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        const std::string self(buffer, n > 0 ? size_t(n) : 0);
        return self.substr(0, self.rfind('/') + 1);
    }();
    return folder + name;
}

void measure(benchmark::State &state, const std::string &program, const char *argument = nullptr)
{
    double cpuMs = 0;
    for (auto _ : state) {
        const Launch l = launch(program, argument);
        if (l.Status != 0) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        state.SetIterationTime(l.Seconds);
        state.counters["peak_KiB"] = double(l.PeakKiB);
        cpuMs += l.CpuMs;
    }
    state.counters["cpu_ms"] = cpuMs / double(state.iterations());
}

void MinimalQtWindow(benchmark::State &state)
{
    measure(state, beside("minimal_window"));
}

void ClientFirstWindow(benchmark::State &state)
{
    measure(state, beside("client_until_shown"));
}

void TextWindowFirstPaint(benchmark::State &state)
{
    measure(state, beside("minimal_window"), "--painted");
}

void ClientFirstPaint(benchmark::State &state)
{
    measure(state, beside("client_until_shown"), "--painted");
}

// Short repetitions, run interleaved: both sides see the same load on a busy machine.
void launchedInTurns(benchmark::internal::Benchmark *launches)
{
    launches->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(Repeated(3))
        ->Repetitions(Repeated(10))
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(MinimalQtWindow)->Apply(launchedInTurns);
BENCHMARK(ClientFirstWindow)->Apply(launchedInTurns);
BENCHMARK(TextWindowFirstPaint)->Apply(launchedInTurns);
BENCHMARK(ClientFirstPaint)->Apply(launchedInTurns);

int main(int argc, char **argv)
{
    // The client keeps its files in a folder of its own for the run, never the user's.
    QTemporaryDir dataHome;
    setenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    return RunWithRatios(argc, argv,
                         {{"ClientFirstWindow", "MinimalQtWindow", 1.5, ""},
                          {"ClientFirstWindow", "MinimalQtWindow", 1.5, "peak_KiB"},
                          {"ClientFirstWindow", "MinimalQtWindow", 0, "cpu_ms"},
                          {"ClientFirstPaint", "TextWindowFirstPaint", 0, ""},
                          {"ClientFirstPaint", "TextWindowFirstPaint", 0, "peak_KiB"}});
}
