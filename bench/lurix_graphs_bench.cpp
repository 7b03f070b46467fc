// The cost of drawing the three graphs: it should follow the number of elements and,
// through the PMD curve's one line per kilometre, the kilometres; lines that run
// outside the image are clipped and cost no more than lines inside it.
#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include "vcl/Conversions.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Grids.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

struct TElement {
    const char* Kind;
    std::string Attenuation = "-", Gain = "-", Width = "-", Pmd = "-", Cd = "-", Length = "-", Sensitivity = "-";
};

class TBenchRoute {
public:
    TBenchRoute() : Grid(nullptr, nullptr) { Grid.SetRowCount(12); }
    void Add(const TElement& e)
    {
        const int col = ++Columns;
        Grid.SetColCount(col + 1);
        const std::string* rows[] = {&e.Attenuation, &e.Gain, &e.Width, &e.Pmd, &e.Cd, &e.Length, &e.Sensitivity};
        Grid.SetCell(col, 1, e.Kind);
        for (int k = 0; k < 7; ++k)
            Grid.SetCell(col, 4 + k, *rows[k]);
    }
    TStringGrid Grid;

private:
    int Columns = 0;
};

TElement Fibre(long double length)
{
    TElement e{"Vlákno"};
    e.Attenuation = FloatToStr(length * 0.2L);
    e.Pmd = "0,1";
    e.Cd = "17";
    e.Length = FloatToStr(length);
    return e;
}

// The sample route of the attenuation graph, its fibre also with PMD and CD.
void SampleRoute(TBenchRoute& route)
{
    TElement source{"Zdroj"}, connector{"Konektor"}, amplifier{"Zesilovač"}, detector{"Detektor"};
    source.Gain = "3";
    source.Width = "2";
    TElement fibre = Fibre(20);
    fibre.Attenuation = "5";
    connector.Attenuation = "0,5";
    amplifier.Gain = "10";
    detector.Sensitivity = "-30";
    route.Add(source);
    route.Add(fibre);
    route.Add(connector);
    route.Add(amplifier);
    route.Add(detector);
}

// elements in all: a source, fibres of up to maxLength km (a tenth to all of it, in
// turn) with a connector after each and an amplifier after every fourth fibre, a detector.
// Returns the total fibre length.
long double LongRoute(TBenchRoute& route, int elements, long double maxLength)
{
    long double total = 0;
    TElement source{"Zdroj"}, detector{"Detektor"}, connector{"Konektor"}, amplifier{"Zesilovač"};
    source.Gain = "3";
    source.Width = "1";
    connector.Attenuation = "0,5";
    amplifier.Gain = "20";
    detector.Sensitivity = "-30";
    route.Add(source);
    for (int i = 0; i < elements - 2; ++i) {
        if (i % 2 == 1)
            route.Add(i % 8 == 7 ? amplifier : connector);
        else {
            const long double length = maxLength * ((i / 2) % 10 + 1) / 10;
            route.Add(Fibre(length));
            total += length;
        }
    }
    route.Add(detector);
    return total;
}

// Fibres of one length each, one connector between them.
void EvenRoute(TBenchRoute& route, int fibres, const char* length)
{
    TElement source{"Zdroj"}, detector{"Detektor"}, connector{"Konektor"};
    source.Gain = "3";
    source.Width = "1";
    connector.Attenuation = "0,5";
    detector.Sensitivity = "-30";
    route.Add(source);
    for (int i = 0; i < fibres; ++i) {
        TElement fibre = Fibre(1);
        fibre.Length = length;
        route.Add(fibre);
        route.Add(connector);
    }
    route.Add(detector);
}

struct TImages {
    TImages() : Att(nullptr, nullptr), Cd(nullptr, nullptr), Pmd(nullptr, nullptr)
    {
        Att.SetBounds(0, 0, 313, 273);
        Cd.SetBounds(0, 0, 305, 273);
        Pmd.SetBounds(0, 0, 305, 273);
    }
    TImage Att, Cd, Pmd;
};

void DrawAll(const TStringGrid& grid, TImages& images)
{
    double att = 0, cd = 0, pmd = 0;
    DrawAttenuationGraph(grid, images.Att, AttenuationTarget, &att);
    DrawDispersionGraph(grid, images.Cd, DispersionTarget, &cd);
    DrawPmdGraph(grid, images.Pmd, PmdTarget, &pmd);
    benchmark::DoNotOptimize(att + cd + pmd);
}

void BM_SampleRoute(benchmark::State& state)
{
    TBenchRoute route;
    SampleRoute(route);
    TImages images;
    for (auto _ : state)
        DrawAll(route.Grid, images);
}
BENCHMARK(BM_SampleRoute)->Unit(benchmark::kMicrosecond);

// Elements grow at a fixed maximum fibre length of 10 km.
void BM_Elements(benchmark::State& state)
{
    TBenchRoute route;
    LongRoute(route, int(state.range(0)), 10);
    TImages images;
    for (auto _ : state)
        DrawAll(route.Grid, images);
    state.counters["elements"] = double(state.range(0));
}
BENCHMARK(BM_Elements)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// 200 elements, the fibres up to 10 to 5,000 km: the PMD curve draws a line per km.
// Up to 10,000 km the fibres' losses would take the level below -100,000 dB, where
// nothing is drawn.
void BM_Kilometres(benchmark::State& state)
{
    TBenchRoute route;
    const long double total = LongRoute(route, 200, state.range(0));
    TImages images;
    for (auto _ : state)
        DrawAll(route.Grid, images);
    state.counters["km"] = double(total);
    state.counters["km_per_s"] = benchmark::Counter(double(state.iterations() * total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Kilometres)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// 200 fibres, each one PMD step: of 1 km the curve stays inside the image; of 0.01 km
// every step is still a whole kilometre wide, so the curve runs some 23,000 pixels
// beyond the right edge. The clipped lines should cost about the same.
void BM_PmdInside(benchmark::State& state)
{
    TBenchRoute route;
    EvenRoute(route, 200, "1");
    TImages images;
    for (auto _ : state)
        DrawAll(route.Grid, images);
}
BENCHMARK(BM_PmdInside)->Unit(benchmark::kMicrosecond);

void BM_PmdOutside(benchmark::State& state)
{
    TBenchRoute route;
    EvenRoute(route, 200, "0,01");
    TImages images;
    for (auto _ : state)
        DrawAll(route.Grid, images);
}
BENCHMARK(BM_PmdOutside)->Unit(benchmark::kMicrosecond);

// The largest route that is drawn at all: 1,000,000 km of fibre in ten fibres, the
// level falling from 100,000 dB to -100,000 dB, the sensitivity at -100,000 dB. The
// drawing command draws each graph twice, in the main window and in its zoom window,
// so this case draws all six; only the saving of the three pictures is left out.
void BM_AtTheLimits(benchmark::State& state)
{
    TBenchRoute route;
    TElement source{"Zdroj"}, detector{"Detektor"};
    source.Gain = "100000";
    source.Width = "1";
    detector.Sensitivity = "-100000";
    route.Add(source);
    for (int i = 0; i < 10; ++i) {
        TElement fibre = Fibre(100000);
        fibre.Attenuation = "20000";
        route.Add(fibre);
    }
    route.Add(detector);
    TImages images;
    TImage att(nullptr, nullptr), cd(nullptr, nullptr), pmd(nullptr, nullptr);
    for (TImage* zoom : {&att, &cd, &pmd})
        zoom->SetBounds(0, 0, 632, 434);
    for (auto _ : state) {
        DrawAll(route.Grid, images);
        DrawAttenuationGraph(route.Grid, att, AttenuationZoomTarget, nullptr);
        DrawDispersionGraph(route.Grid, cd, DispersionZoomTarget, nullptr);
        DrawPmdGraph(route.Grid, pmd, PmdZoomTarget, nullptr);
    }
}
BENCHMARK(BM_AtTheLimits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
