// The support-section editor shown maximised on a full-HD screen, with a
// closed half outline of 40 Bézier segments: "Valider le tracé" (sampling,
// both temporary files, resampling and the outline file), and one step of a
// handle drag over an imported image (hit test, file rewrite, redraw), each
// painted on the screen. A drag step should stay within 8 ms, half a 60 Hz
// frame: "over_8ms" is the share of steps that did not.
#include "bench/benchsupport.h"
#include "common/Module1.h"
#include "common/records.h"
#include "common/supportfiles.h"
#include "common/tracefiles.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "supportsection/Form4.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kSegments = 40;
constexpr double kPi = 3.14159265358979323846;

// A working folder with the traced points of a support section 100 mm high
// (50 above the axis, 50 below) and 50 mm wide each side, and an image.
struct Project : benchsupport::WorkFolder {
    platform::MessageRecorder messages;

    Project()
    {
        Module1.nomgenerique = QStringLiteral("bench");
        Module1.nbsup = 2;
        Module1.dernierappui = 1;
        Module1.numappui = 0;
        Module1.echelle = 1;
        for (int k = 1; k <= 2; ++k) {
            tracefiles::appendTracedPoint(file("lgnsup.dat"), {float(k), 0, -50});
            tracefiles::appendTracedPoint(file("lgninf.dat"), {float(k), 0, 50});
            tracefiles::appendTracedPoint(file("lgncote.dat"), {float(k), 0, -50});
        }
        QImage img(1200, 1200, QImage::Format_RGB32);
        img.fill(QColor(200, 220, 240));
        img.save(file("section.jpg"));
        platform::setFileDialogResponder([this](const platform::FileDialogRequest&) { return file("section.jpg"); });
    }
    ~Project()
    {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::clearFileDialogResponder();
    }
};

// The half circle of radius 50 mm in kSegments records after the start.
std::vector<supportfiles::DrawingRecord> halfCircle(float scale)
{
    const double R = 50;
    std::vector<supportfiles::DrawingRecord> recs(1);
    recs[0].k = 1;
    recs[0].Y = float(R);
    recs[0].bezier = true;
    const double step = 180.0 / kSegments;
    const double h = 4.0 / 3.0 * std::tan(step / 4 * kPi / 180) * R;
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = (90 - step * i) * kPi / 180, a1 = (90 - step * (i + 1)) * kPi / 180;
        const double x0 = R * std::cos(a0), y0 = R * std::sin(a0), x3 = R * std::cos(a1), y3 = R * std::sin(a1);
        supportfiles::DrawingRecord r;
        r.k = float(i + 2);
        r.X = float(x3);
        r.Y = float(y3);
        r.bezier = true;
        const double pts[8] = {x0, y0, x0 + h * std::sin(a0), y0 - h * std::cos(a0),
                               x3 - h * std::sin(a1), y3 + h * std::cos(a1), x3, y3};
        for (int p = 0; p < 4; ++p)
            r.setPoint(p, float(pts[2 * p] * scale), float((R - pts[2 * p + 1]) * scale));
        recs.push_back(r);
    }
    return recs;
}

// Opens the editor and closes a 40-segment outline: the clicks and the key
// z, then the half circle put into the drawing file as dragging would.
Form4* openClosedOutline(const Project& p, bool withImage)
{
    Form4* f = forms::get<Form4>();
    f->Show(); // maximised by its Form_Load
    benchsupport::settle(f);
    if (withImage)
        f->import_Click();
    const auto shape = halfCircle(Module1.echellesection);
    f->Picture1_MouseDown(1, 0, 0, 0);
    for (std::size_t i = 1; i + 1 < shape.size(); ++i)
        f->Picture1_MouseDown(1, 0, shape[i].px(3), shape[i].py(3));
    f->Picture1_KeyPress('z');
    supportfiles::Drawing d;
    d.records = shape;
    supportfiles::writeDrawing(p.file(records::drawingFileName(0)), d);
    return f;
}

void BM_ValiderLeTrace(benchmark::State& state)
{
    Project p;
    for (auto _ : state) {
        state.PauseTiming();
        Form4* f = openClosedOutline(p, false);
        state.ResumeTiming();
        f->Command3_Click();
        benchsupport::paintPending();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (!QFile::exists(p.file(records::outlineFileName(QStringLiteral("bench"), 0))))
        state.SkipWithError("no outline file written");
}

void BM_DragStep(benchmark::State& state)
{
    Project p;
    Form4* f = openClosedOutline(p, true);
    // Record 21's first handle, moved back and forth by 20 twips.
    supportfiles::Drawing d;
    supportfiles::readDrawing(p.file(records::drawingFileName(0)), kSegments + 1, d);
    const float x = d.records[20].px(1), y = d.records[20].py(1);
    benchsupport::StepClock clock(benchsupport::kStepBudgetMs);
    int i = 0;
    for (auto _ : state) {
        clock.start();
        f->Picture1_MouseMove(1, 0, x + ((i++ & 1) ? 20.f : 0.f), y);
        benchsupport::paintPending();
        clock.stop();
    }
    if (Module1.numlasso != 21)
        state.SkipWithError("the handle was not grabbed");
    else
        clock.report(state, "over_8ms");
}

} // namespace

BENCHMARK(BM_ValiderLeTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
