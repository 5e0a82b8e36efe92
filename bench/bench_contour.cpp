// One drag move while shaping the lower contour (1,000 dots per segment)
// with 31 support sections, on the view of the main window shown maximised
// on a full-HD screen: the contour file reread and rewritten, the whole view
// redrawn over a fixture image and painted on the screen. It should stay
// within 8 ms, half a 60 Hz frame: "over_8ms" is the share of moves that
// did not.
#include "bench/benchsupport.h"
#include "common/Module1.h"
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "tracing/Form1.h"
#include "tracing/calc/contours.h"
#include "tracing/calc/supports.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A drawing-like fixture: a fuselage outline in black on white.
QImage fixtureImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRect(w / 20, h / 4, w * 9 / 10, h / 2));
    p.drawLine(0, h / 2, w, h / 2);
    return img;
}

struct ShapingScene : benchsupport::WorkFolder {
    Form1* f = nullptr;
    float gripX = 0, gripY = 0;

    ShapingScene()
    {
        QDir::setCurrent(dir.path());
        f = forms::get<Form1>();
        f->Show(); // maximised by its Form_Load
        benchsupport::settle(f);
        Module1Vars& m = Module1;
        m.repertoire = dir.path();
        const float W = f->Picture1->ScaleWidth(), H = f->Picture1->ScaleHeight();
        m.hauteurvue = H;

        const QString image = dir.filePath("profil.bmp");
        fixtureImage(1600, 340).save(image);
        f->Picture3->LoadPicture(image);
        m.largimage = W;
        m.hautimage = W * 340 / 1600;

        m.longueur = 1000;
        m.nbsections = 26;
        m.xaxe = 500;
        m.xnez = m.xaxe;
        m.xqueue = W - 500;
        m.yaxe = H / 2;
        m.echelle = m.longueur / (m.xqueue - m.xaxe);
        m.pas = (m.xqueue - m.xaxe) / 25;
        m.dernierappui = 30;
        m.nbsup = 31;

        // 31 support sections evenly placed, and the lower contour through them.
        for (int n = 0; n <= 30; ++n) {
            const double mm = n * 1000.0 / 30;
            if (n == 0)
                tracefiles::appendSupportNose(dir.filePath("appui.dat"));
            else if (n < 30)
                tracefiles::appendSupport(dir.filePath("appui.dat"), float(n), mm);
            else
                tracefiles::appendSupportTail(dir.filePath("appui.dat"), 30, m.longueur);
        }
        std::vector<tracefiles::Segment> chain;
        float px = m.xaxe, py = m.yaxe;
        for (int k = 1; k <= 31; ++k) {
            const double xs = tracing::supportX((k - 1) * 1000.0 / 30, m.echelle, m.xaxe);
            const float y = m.yaxe + 600 * float(std::sin(3.14159 * (k - 1) / 30));
            chain.push_back(k == 1 ? tracing::startRecord(float(xs), y) : tracing::chordSegment(k, px, py, xs, y));
            px = float(xs);
            py = y;
        }
        tracefiles::writeSegments(dir.filePath("INF.tmp"), chain);
        gripX = float(chain[14].x(1));
        gripY = float(chain[14].y(1));
        m.modeforme = modeforme::MFINF;
    }
    ~ShapingScene() { forms::unloadAll(); }
};

void BM_ContourDragMoveFullHdWindow(benchmark::State& state)
{
    ShapingScene scene;
    benchsupport::StepClock clock(benchsupport::kStepBudgetMs);
    int i = 0;
    for (auto _ : state) {
        clock.start();
        // Small steps up and down keep the handle in the grip, as a slow drag does.
        const float dy = (i++ % 2) ? 20.f : -20.f;
        scene.gripY += dy;
        scene.f->Picture1_MouseMove(1, 0, scene.gripX, scene.gripY);
        benchsupport::paintPending();
        clock.stop();
    }
    clock.report(state, "over_8ms");
    state.counters["dots"] = double(30 * 1000);
    state.counters["view_width_px"] = scene.f->Picture1->width();
    state.counters["view_height_px"] = scene.f->Picture1->height();
}

} // namespace

BENCHMARK(BM_ContourDragMoveFullHdWindow)->Unit(benchmark::kMillisecond);
