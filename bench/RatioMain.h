// A benchmark main that runs every benchmark in one process, then prints each measured figure
// against its reference: "NAME / REFERENCE: ratio (limit L)". Exits 1 when a benchmark failed, or
// when a ratio is over its limit and the run was asked to enforce limits (--enforce-limits).
// Repetitions run randomly interleaved.
//
// A smoke run (VQ_BENCH_SMOKE set in the environment) only shows that every benchmark still runs to
// its figures: each repeats once, for as few iterations as it takes, and its timings mean nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

struct RatioLimit {
    std::string Measured;
    std::string Reference;
    double Limit;        // 0: printed for information only
    std::string Counter; // empty: the real time; else a user counter of both benchmarks
};

int RunWithRatios(int argc, char **argv, const std::vector<RatioLimit> &limits);

bool SmokeRun();
// A repetition or iteration count: as given, or 1 in a smoke run.
int Repeated(int count);
// Five repetitions (one in a smoke run), reported as their aggregates only.
void FiveRepetitions(benchmark::internal::Benchmark *benchmark);
