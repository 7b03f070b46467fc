// The whole statistical evaluation (values to PMDq, bins and picture), with shared
// partial sums and with every subset summed in full; prints the ratio of the medians.
#include "pmd-calculator/HistogramPicture.h"
#include "pmd-calculator/Statistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Measured values as the program ships them: three decimals around 0,13.
const TMeasuredValues ShippedValues = {
    0.124, 0.087, 0.153, 0.112, 0.098, 0.176, 0.134, 0.105, 0.142, 0.091, 0.168, 0.119, 0.127,
    0.083, 0.149, 0.211, 0.137, 0.102, 0.158, 0.115, 0.096, 0.131, 0.184, 0.109, 0.122, 0.145,
};

void Evaluate(benchmark::State& state, TSumMethod method)
{
    for (auto _ : state) {
        TStatistics st = EvaluateStatistics(ShippedValues, method);
        auto picture = DrawHistogram(st.BinCounts, st.Mode, st.Highest);
        benchmark::DoNotOptimize(st.PMDq);
        benchmark::DoNotOptimize(picture.get());
    }
}

void BM_EvaluationFast(benchmark::State& state) { Evaluate(state, TSumMethod::Fast); }
void BM_EvaluationPlain(benchmark::State& state) { Evaluate(state, TSumMethod::Plain); }

// The repetitions come from --benchmark_repetitions, 9 unless it is given, so
// the medians are there to compare.
BENCHMARK(BM_EvaluationFast)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_EvaluationPlain)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

// Keeps the median of each benchmark for the ratio.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Medians;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::strncmp(a, "--benchmark_repetitions", 23) == 0; }))
        args.push_back(repetitions.data());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto fast = reporter.Medians.find("BM_EvaluationFast");
    const auto plain = reporter.Medians.find("BM_EvaluationPlain");
    if (fast != reporter.Medians.end() && plain != reporter.Medians.end())
        std::printf("Median evaluation: fast %.2f ms, plain %.2f ms, plain/fast %.1f\n", fast->second,
                    plain->second, plain->second / fast->second);
    benchmark::Shutdown();
    return 0;
}
