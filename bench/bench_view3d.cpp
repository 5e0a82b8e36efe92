// One redraw of the 3D windows as a scroll or a drag makes it: 26 stations
// read, projected, written to persp.tmp and read back, measured, fitted and
// drawn on a full-HD window (1920 x 1080 pixels).
#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_view3d";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// 26 stations of a fuselage: rounded outlines growing from the nose and
// tapering to the tail, 40 mm apart.
std::unique_ptr<QTemporaryDir> fuselageFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    Module1 = Module1Vars{};
    Module1.repertoire = dir->path();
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
        sectionfile::write(records::workPath(dir->path(), name), s);
    }
    return dir;
}

template <class T> T* fullHdWindow()
{
    T* f = forms::get<T>();
    f->Show();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1920, 1080);
    QCoreApplication::processEvents();
    return f;
}

// Each iteration changes θ by the scroll bar, as a scroll does: one full
// run. With `paint`, the window then shows the new drawing.
template <class T> void redraw(benchmark::State& state, bool paint)
{
    app();
    platform::MessageRecorder quiet;
    auto dir = fuselageFolder();
    T* f = fullHdWindow<T>();
    f->DéfilementV1->setValue(20);
    int theta = 30;
    for (auto _ : state) {
        theta = theta == 30 ? 31 : 30;
        f->DéfilementH1->setValue(theta);
        if (paint)
            f->repaint();
    }
    if (!quiet.messages.empty())
        state.SkipWithError(quiet.messages.front().text.toStdString().c_str());
    state.counters["ops"] = double(f->surface()->ops().size());
    forms::unloadAll();
}

// A drag across the hidden-line window: the pointer moves sideways by a
// degree at each move, and the window shows each drawing.
void BM_HiddenLineDragAndPaint(benchmark::State& state)
{
    app();
    platform::MessageRecorder quiet;
    auto dir = fuselageFolder();
    Form7* f = fullHdWindow<Form7>();
    const float W = Module1.largeurecran, H = Module1.hauteurecran;
    const float degree = W / 360;
    float x = W / 4;
    f->Form_MouseMove(1, 0, x, H / 3);
    for (auto _ : state) {
        x = x < W / 4 ? x + degree : x - degree;
        f->Form_MouseMove(1, 0, x, H / 3);
        f->repaint();
    }
    if (!quiet.messages.empty())
        state.SkipWithError(quiet.messages.front().text.toStdString().c_str());
    forms::unloadAll();
}

void BM_HiddenLineRedraw(benchmark::State& s) { redraw<Form7>(s, false); }
void BM_WireframeRedraw(benchmark::State& s) { redraw<Form6>(s, false); }
void BM_WireframeRedrawAndPaint(benchmark::State& s) { redraw<Form6>(s, true); }

} // namespace

BENCHMARK(BM_HiddenLineRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WireframeRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HiddenLineDragAndPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WireframeRedrawAndPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The benchmarks of every subsystem share one program; this main stands in
// only when no other benchmark file brings its own.
extern "C++" __attribute__((weak)) int main(int argc, char** argv)
{
    app();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
