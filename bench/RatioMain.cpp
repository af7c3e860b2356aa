#include "RatioMain.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Keeps the mean real time of every run while the console reporter prints as usual.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> Times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                Times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int RunWithRatios(int argc, char **argv, const std::vector<RatioLimit> &limits)
{
    bool enforce = false;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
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
        const auto m = reporter.Times.find(l.Measured);
        const auto r = reporter.Times.find(l.Reference);
        if (m == reporter.Times.end() || r == reporter.Times.end() || r->second <= 0)
            continue;
        const double ratio = m->second / r->second;
        if (l.Limit <= 0) {
            std::printf("%s / %s: %.2fx (for information)\n", l.Measured.c_str(), l.Reference.c_str(), ratio);
            continue;
        }
        std::printf("%s / %s: %.2fx (limit %.2fx)%s\n", l.Measured.c_str(), l.Reference.c_str(), ratio,
                    l.Limit, ratio <= l.Limit ? "" : "  OVER");
        within = within && ratio <= l.Limit;
    }
    return enforce && !within ? 1 : 0;
}
