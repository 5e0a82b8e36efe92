// "Calculer les sections" for 30 support sections and 26 stations, in the
// drawing area of a maximised full-HD calculation window: the inputs read,
// every station interpolated, its file written, the files read back and all
// stations drawn. And the interpolation alone, on inputs already read.
#include "bench/benchsupport.h"
#include "common/Module1.h"
#include "common/records.h"
#include "common/supportfiles.h"
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "sections/Form2.h"
#include "sections/calc/interpolation.h"
#include "sections/calcinputs.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

tracefiles::Segment chord(int k, double x0, double z0, double x3, double z3)
{
    tracefiles::Segment s;
    s.k = float(k);
    // Handles off the thirds, so the walk follows a real curve.
    const double v[8] = {x0, z0, x0 + 0.3 * (x3 - x0), z0 + 0.45 * (z3 - z0), x0 + 0.7 * (x3 - x0),
                         z0 + 0.8 * (z3 - z0), x3, z3};
    for (int i = 0; i < 8; ++i)
        s.setItem4(i, float(v[i]));
    return s;
}

// A fuselage of 1200 mm with 30 support sections, as the tracing and the
// editor leave it in the working folder.
struct Project : benchsupport::WorkFolder {
    Project()
    {
        const int supports = 30;
        const float length = 1200;
        std::vector<tracefiles::Segment> sup, inf, cote;
        auto half = [](double x) { return 8 + 60 * std::sin(M_PI * x / 1200); };
        for (int n = 0; n < supports; ++n) {
            const double x = length * n / (supports - 1), px = length * std::max(0, n - 1) / (supports - 1);
            sup.push_back(chord(n + 1, px, 1.1 * half(px), x, 1.1 * half(x)));
            inf.push_back(chord(n + 1, px, -0.8 * half(px), x, -0.8 * half(x)));
            cote.push_back(chord(n + 1, px, half(px), x, half(x)));

            supportfiles::SupportOutline outline{float(x), float(n), {}};
            for (int j = 0; j <= 360; ++j) {
                const double t = j * M_PI / 180;
                const double h = std::sin(t) >= 0 ? 1.1 : 0.8;
                outline.lines.push_back({float(j), float(half(x) * std::cos(t)), float(h * half(x) * std::sin(t))});
            }
            supportfiles::writeOutline(records::workPath(dir.path(), records::outlineFileName("bench", float(n))),
                                       outline);
        }
        tracefiles::writeSegments(records::workPath(dir.path(), "ZSUP.tmp"), sup);
        tracefiles::writeSegments(records::workPath(dir.path(), "ZINF.tmp"), inf);
        tracefiles::writeSegments(records::workPath(dir.path(), "ZCOTE.tmp"), cote);

        Module1.nomgenerique = "bench";
        Module1.commentaire = "banc d'essai";
        Module1.nbsections = 26;
        Module1.pasmm = length / 25;
        Module1.dernierappui = float(supports - 1);
        Module1.calculfait = "non";
    }
};

void BM_CalculerLesSections(benchmark::State& state)
{
    Project project;
    Form2* f = forms::get<Form2>();
    f->resize(1920, 1080);
    f->Form_Resize();
    for (auto _ : state) {
        f->Picture1->Cls();
        f->Command2_Click();
    }
    if (Module1.calculfait != "oui")
        state.SkipWithError("the calculation did not run");
    forms::unload<Form2>();
}

void BM_Interpolation(benchmark::State& state)
{
    Project project;
    interpolation::Inputs in;
    if (!calcinputs::read(Module1.repertoire, Module1.nomgenerique, Module1.dernierappui, in).isEmpty()) {
        state.SkipWithError("inputs missing");
        return;
    }
    in.pasmm = Module1.pasmm;
    in.nbsections = int(Module1.nbsections);
    for (auto _ : state)
        benchmark::DoNotOptimize(interpolation::computeSections(in));
}

} // namespace

BENCHMARK(BM_CalculerLesSections)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Interpolation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
