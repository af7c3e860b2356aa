#include "RatioMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <unistd.h>

namespace {

// Keeps the mean real time of every run while the console reporter prints as usual.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    // Coloured on a terminal only: a log or a pipe gets plain lines.
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    // Mean real time by benchmark name, and mean counters by "name/counter".
    std::map<std::string, double> Values;
    bool Failed = false;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // A run that failed has no figure: nothing is set against it.
            Failed = Failed || run.error_occurred;
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && run.aggregate_name != "mean"))
                continue;
            const std::string &name = run.run_name.function_name;
            Values[name] = run.GetAdjustedRealTime();
            for (const auto &[counter, value] : run.counters)
                Values[name + "/" + counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

bool SmokeRun()
{
    return std::getenv("VQ_BENCH_SMOKE") != nullptr;
}

int Repeated(int count)
{
    return SmokeRun() ? 1 : count;
}

void FiveRepetitions(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Repetitions(Repeated(5))->ReportAggregatesOnly(true);
}

int RunWithRatios(int argc, char **argv, const std::vector<RatioLimit> &limits)
{
    bool enforce = false;
    // Repetitions of all benchmarks run interleaved: a figure and its reference see the same load
    // on a busy machine. A later flag of the caller's still wins.
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    char briefly[] = "--benchmark_min_time=0.001";
    std::vector<char *> args{argv[0], interleaved};
    if (SmokeRun())
        args.push_back(briefly);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--enforce-limits") == 0)
            enforce = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool within = true;
    for (const RatioLimit &l : limits) {
        const std::string suffix = l.Counter.empty() ? "" : "/" + l.Counter;
        const auto m = reporter.Values.find(l.Measured + suffix);
        const auto r = reporter.Values.find(l.Reference + suffix);
        // Left out of the run (--benchmark_filter), or failed: reported above.
        if (m == reporter.Values.end() || r == reporter.Values.end() || r->second <= 0)
            continue;
        const double ratio = m->second / r->second;
        if (l.Limit <= 0) {
            std::printf("%s / %s%s: %.2fx (for information)\n", l.Measured.c_str(), l.Reference.c_str(),
                        suffix.c_str(), ratio);
            continue;
        }
        std::printf("%s / %s%s: %.2fx (limit %.2fx)%s\n", l.Measured.c_str(), l.Reference.c_str(),
                    suffix.c_str(), ratio, l.Limit, ratio <= l.Limit ? "" : "  OVER");
        within = within && ratio <= l.Limit;
    }
    std::fflush(stdout);
    return reporter.Failed || (enforce && !within) ? 1 : 0;
}
