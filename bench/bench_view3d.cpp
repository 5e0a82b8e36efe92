// One step of the 3D windows as a scroll or a drag makes it, on the window
// shown maximised (full HD): 26 stations read, projected, written to
// persp.tmp and read back, measured, fitted and drawn, then, in the
// "AndPaint" benchmarks, everything the step changed painted on the screen.
// A step should stay within 8 ms, half a 60 Hz frame: "over_8ms" is the
// share of steps that did not.
#include "bench/benchsupport.h"
#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

// 26 stations of a fuselage: rounded outlines growing from the nose and
// tapering to the tail, 40 mm apart.
struct Fuselage : benchsupport::WorkFolder {
    platform::MessageRecorder quiet;

    Fuselage()
    {
        Module1.nomgenerique = QStringLiteral("avion");
        Module1.nbsections = 26;
        for (int i = 0; i < 26; ++i) {
            const double t = i / 25.0;
            const double half = 5 + 60 * std::sin(M_PI * std::pow(t, 0.7));
            const double up = 8 + 80 * std::sin(M_PI * std::pow(t, 0.6)), down = 0.7 * up;
            const QString name = records::sectionFileName(Module1.nomgenerique, i + 1);
            sectionfile::Section s;
            s.header = sectionfile::headerLine(QStringLiteral("banc d'essai"), name);
            s.spacing = 40;
            for (int k = 0; k <= 360; ++k) {
                const double a = k * M_PI / 180;
                s.x.push_back(float(half * std::cos(a)));
                s.y.push_back(float((std::sin(a) > 0 ? up : down) * std::sin(a)));
            }
            sectionfile::write(records::workPath(dir.path(), name), s);
        }
    }
    ~Fuselage() { forms::unloadAll(); }

    // The drawing failed: the benchmark says why.
    bool failed(benchmark::State& state) const
    {
        if (quiet.messages.empty())
            return false;
        state.SkipWithError(quiet.messages.front().text.toStdString().c_str());
        return true;
    }
};

template <class T> T* shownWindow()
{
    T* f = forms::get<T>();
    f->Show(); // maximised by its Form_Load, as the calculation window's menu shows it
    benchsupport::settle(f);
    return f;
}

// Each step turns θ by a degree with the scroll bar, as its arrow does: one
// full run. With `paint`, the window then shows what changed.
template <class T> void thetaStep(benchmark::State& state, bool paint)
{
    Fuselage fuselage;
    T* f = shownWindow<T>();
    f->DéfilementV1->setValue(20);
    benchsupport::paintPending();
    benchsupport::StepClock clock(benchsupport::kStepBudgetMs);
    int theta = 30;
    for (auto _ : state) {
        clock.start();
        theta = theta == 30 ? 31 : 30;
        f->DéfilementH1->setValue(theta);
        if (paint)
            benchsupport::paintPending();
        clock.stop();
        if (!paint) {
            state.PauseTiming();
            benchsupport::paintPending(); // not let paints pile up unseen
            state.ResumeTiming();
        }
    }
    if (!fuselage.failed(state)) {
        clock.report(state, "over_8ms");
        state.counters["width_px"] = f->surface()->width();
        state.counters["height_px"] = f->surface()->height();
    }
}

// A drag across the hidden-line window: at each move the pointer goes by a
// degree of θ, and with `diagonal` by a degree of φ as well, back and
// forth, and the window shows each drawing.
void hiddenLineDrag(benchmark::State& state, bool diagonal)
{
    Fuselage fuselage;
    Form7* f = shownWindow<Form7>();
    const float W = Module1.largeurecran, H = Module1.hauteurecran;
    const float dx = W / 360, dy = diagonal ? H / 360 : 0;
    float x = W / 4, y = H / 3;
    f->Form_MouseMove(1, 0, x, y);
    benchsupport::paintPending();
    benchsupport::StepClock clock(benchsupport::kStepBudgetMs);
    const int drawn = f->drawingCount();
    bool out = true;
    for (auto _ : state) {
        clock.start();
        x += out ? dx : -dx;
        y += out ? dy : -dy;
        out = !out;
        f->Form_MouseMove(1, 0, x, y);
        benchsupport::paintPending();
        clock.stop();
    }
    if (!fuselage.failed(state)) {
        clock.report(state, "over_8ms");
        state.counters["drawings_per_move"] =
            double(f->drawingCount() - drawn) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    }
}

void BM_HiddenLineDragAndPaint(benchmark::State& s) { hiddenLineDrag(s, false); }
void BM_HiddenLineDiagonalDragAndPaint(benchmark::State& s) { hiddenLineDrag(s, true); }
void BM_HiddenLineRedraw(benchmark::State& s) { thetaStep<Form7>(s, false); }
void BM_HiddenLineRedrawAndPaint(benchmark::State& s) { thetaStep<Form7>(s, true); }
void BM_WireframeRedraw(benchmark::State& s) { thetaStep<Form6>(s, false); }
void BM_WireframeRedrawAndPaint(benchmark::State& s) { thetaStep<Form6>(s, true); }

} // namespace

BENCHMARK(BM_HiddenLineRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WireframeRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenLineRedrawAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenLineDragAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenLineDiagonalDragAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WireframeRedrawAndPaint)->Unit(benchmark::kMillisecond);
