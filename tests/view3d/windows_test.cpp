// The hidden-line and wireframe windows: the drawing of each angle change
// (station colours, generator lines by style), the drag, "&Quitter", a
// failed drawing told once, and the scroll arrows under that message.
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Surface.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"
#include "view3dfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QThread>

using platform::DrawOp;
using platform::MessageRecorder;
using platform::RGB;

namespace {

constexpr int kPts = 361;

std::vector<DrawOp> lines(View3DWindow* f)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : f->surface()->ops())
        if (op.kind == DrawOp::Kind::Line)
            out.push_back(op);
    return out;
}

// The generator lines drawn after the n outlines, degree by degree for each pair.
std::vector<DrawOp> generators(View3DWindow* f, int n)
{
    std::vector<DrawOp> all = lines(f);
    if (all.size() < size_t(n * kPts))
        return {};
    return std::vector<DrawOp>(all.begin() + n * kPts, all.end());
}

template <class T> T* openWindow()
{
    T* f = forms::get<T>();
    f->Show();
    QCoreApplication::processEvents();
    return f;
}

// What a user sees and keeps after a turn: the drawing's log and pixels,
// the captions, the angles and persp.tmp.
struct Turned {
    std::vector<DrawOp> ops;
    QImage pixels;
    QString theta, phi;
    float thetaRad, phiRad;
    QByteArray persp;
};

Turned turned(Form7* f, const QByteArray& persp)
{
    return {f->surface()->ops(), f->surface()->grabDrawing(), f->Etiquette3->text(), f->Etiquette5->text(),
            Module1.thetarad, Module1.phirad, persp};
}

void expectSameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const bool same = a[i].kind == b[i].kind && a[i].x1 == b[i].x1 && a[i].y1 == b[i].y1 && a[i].x2 == b[i].x2
                          && a[i].y2 == b[i].y2 && a[i].color == b[i].color && a[i].style == b[i].style
                          && a[i].width == b[i].width;
        ASSERT_TRUE(same) << "operation " << i;
    }
}

} // namespace

TEST_F(View3DTest, HiddenLineWindowOpensAtZeroAnglesWithStationsInTheirColours)
{
    MessageRecorder rec;
    writeStations({20, 40, 40, 10});
    Module1.pasboucle = 0.001f; // left by a shaping in the support-section editor
    Form7* f = openWindow<Form7>();
    ASSERT_GE(f->drawingCount(), 1);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
    EXPECT_EQ(Module1.style3d, style3d::Cache);
    EXPECT_EQ(Module1.pasboucle, 1.f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Représentation 3D avec lignes invisibles cachées"));
    EXPECT_EQ(f->Etiquette1->text(), "avion");
    EXPECT_EQ(f->Etiquette3->text(), QStringLiteral("0°"));
    EXPECT_EQ(f->Etiquette5->text(), QStringLiteral(" 0°")); // rewritten from phi by its Change handler
    EXPECT_EQ(f->Etiquette6->text(), "TALVO 2.12");
    EXPECT_EQ(f->DéfilementH1->value(), 0);
    EXPECT_TRUE(f->horlo->isHidden());
    EXPECT_EQ(Module1.largeurecran, f->Width());

    // Outlines: station 0 black, the others grey at θ = 0; the first line of each has no length.
    const std::vector<DrawOp> all = lines(f);
    ASSERT_EQ(all.size(), size_t(4 * kPts + 3 * kPts));
    for (int i = 0; i < 4; ++i) {
        const DrawOp& first = all[size_t(i * kPts)];
        EXPECT_EQ(first.x1, first.x2);
        EXPECT_EQ(first.color, i == 0 ? RGB(0, 0, 0) : RGB(100, 100, 100)) << "station " << i;
        EXPECT_EQ(all[size_t(i * kPts + 360)].color, first.color);
    }
    // Generators at θ = φ = 0: growing 20 -> 40 all front (red), equal 40 -> 40
    // front (product 0), shrinking 40 -> 10 all back (invisible).
    const std::vector<DrawOp> g = generators(f, 4);
    for (int k = 0; k <= 360; ++k) {
        EXPECT_EQ(g[size_t(k)].style, platform::Solid);
        EXPECT_EQ(g[size_t(k)].color, RGB(255, 0, 0));
        EXPECT_EQ(g[size_t(kPts + k)].style, platform::Solid);
        EXPECT_EQ(g[size_t(2 * kPts + k)].style, platform::Invisible);
    }

    // persp.tmp holds the name and 361 points a station; the extent holds the origin.
    EXPECT_EQ(lineCount("persp.tmp"), 1 + 4 * kPts);
    EXPECT_TRUE(readAll("persp.tmp").startsWith("avion\r\n 20 "));
    EXPECT_NEAR(Module1.xmaxdessin, 40, 1e-4);
    EXPECT_NEAR(Module1.largeurdessin, 80, 1e-4);
    EXPECT_NEAR(Module1.hauteurdessin, 80, 1e-4);
    const float a = (Module1.largeurecran - 3000) / Module1.largeurdessin;
    const float b = (Module1.hauteurecran - 3000) / Module1.hauteurdessin;
    EXPECT_EQ(Module1.rapport, std::min(a, b));
    // The extent box is centred on the middle of the window's outer size.
    const DrawOp& right = all[size_t(kPts)]; // station 1, degree 0: (40, 0)
    EXPECT_NEAR(right.x2, Module1.largeurecran / 2 + 40 * Module1.rapport, 0.5);
    EXPECT_NEAR(right.y2, Module1.hauteurecran / 2, 0.5);
    EXPECT_EQ(Module1.fichiersection, "avion_d.sct");
}

TEST_F(View3DTest, ScrollingThetaTurnsTheLastStationBlackAbove90AndHidesBackLines)
{
    MessageRecorder rec;
    writeStations({30, 30, 30});
    Form7* f = openWindow<Form7>();
    struct Case {
        int theta;
        int lastColour;
    } cases[] = {{120, RGB(0, 0, 0)}, {90, RGB(100, 100, 100)}, {-120, RGB(100, 100, 100)}, {179, RGB(0, 0, 0)}};
    for (const Case& c : cases) {
        f->DéfilementH1->setValue(c.theta);
        EXPECT_EQ(Module1.theta, float(c.theta));
        EXPECT_EQ(f->Etiquette3->text(), angleText(float(c.theta)));
        const std::vector<DrawOp> all = lines(f);
        ASSERT_EQ(all.size(), size_t(3 * kPts + 2 * kPts));
        EXPECT_EQ(all[0].color, RGB(0, 0, 0));
        EXPECT_EQ(all[size_t(kPts)].color, RGB(100, 100, 100));
        EXPECT_EQ(all[size_t(2 * kPts)].color, c.lastColour) << "theta " << c.theta;
        // A straight cylinder at φ = 0: degrees 90 to 269 face away for θ > 0.
        const std::vector<DrawOp> g = generators(f, 3);
        for (int k = 0; k <= 360; ++k) {
            const bool back = c.theta > 0 ? (k >= 90 && k <= 269) : !(k >= 90 && k <= 269);
            EXPECT_EQ(g[size_t(k)].style, back ? platform::Invisible : platform::Solid)
                << "theta " << c.theta << " degree " << k;
        }
        EXPECT_EQ(g[0].style, g[360].style);
    }
    EXPECT_EQ(f->Etiquette3->text(), QStringLiteral(" 179°"));
    f->DéfilementV1->setValue(-15);
    EXPECT_EQ(Module1.phi, -15.f);
    EXPECT_EQ(f->Etiquette5->text(), QStringLiteral("-15°"));
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(View3DTest, WireframeWindowDrawsEverySixDegreesFrontRedBackDarkBlue)
{
    MessageRecorder rec;
    writeStations({30, 30, 30});
    Form6* f = openWindow<Form6>();
    EXPECT_EQ(Module1.style3d, style3d::Squelette);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Représentation 3D squelette"));
    EXPECT_EQ(f->Etiquette5->text(), QStringLiteral("0°")); // no Change handler here
    f->DéfilementH1->setValue(30);
    std::vector<DrawOp> g = generators(f, 3);
    ASSERT_EQ(g.size(), size_t(2 * 61));
    for (int m = 0; m <= 60; ++m) {
        const int k = 6 * m;
        const bool back = k >= 90 && k <= 269;
        EXPECT_EQ(g[size_t(m)].style, platform::Solid);
        EXPECT_EQ(g[size_t(m)].color, back ? RGB(0, 0, 100) : RGB(250, 0, 0)) << "degree " << k;
    }
    // A scroll of φ leaves the θ label as it was.
    f->DéfilementV1->setValue(20);
    EXPECT_EQ(f->Etiquette3->text(), QStringLiteral(" 30°"));
    EXPECT_EQ(f->Etiquette5->text(), QStringLiteral(" 20°"));
    EXPECT_EQ(generators(f, 3).size(), size_t(2 * 61));
    EXPECT_EQ(lineCount("persp.tmp"), 1 + 3 * kPts);

    // One station: one black outline and no generator line.
    Module1.nbsections = 1;
    f->DéfilementH1->setValue(120);
    const std::vector<DrawOp> one = lines(f);
    ASSERT_EQ(one.size(), size_t(kPts));
    EXPECT_EQ(one.back().color, RGB(0, 0, 0));
    EXPECT_EQ(lineCount("persp.tmp"), 1 + kPts);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(View3DTest, DragMapsThePointerToTheAnglesAndClampsOutsideTheWindow)
{
    MessageRecorder rec;
    writeStations({30, 30});
    Form7* f = openWindow<Form7>();
    const float W = Module1.largeurecran, H = Module1.hauteurecran;
    struct Case {
        int button;
        float x, y;
        int theta, phi;
    } cases[] = {
        {1, 0, H / 2, 180, 0},    {1, W / 2, 0, 0, 180},      {1, W, H, -180, -180},
        {1, W / 4, H / 2, 90, 0}, {1, -3 * W, 4 * H, 180, -180}, // pointer left the window
        {2, W / 2, H / 2, 180, -180}, {3, W / 2, H / 2, 180, -180}, // not the left button alone
    };
    for (const Case& c : cases) {
        f->Form_MouseMove(c.button, 0, c.x, c.y);
        EXPECT_EQ(f->DéfilementH1->value(), c.theta) << "x " << c.x;
        EXPECT_EQ(f->DéfilementV1->value(), c.phi) << "y " << c.y;
        EXPECT_EQ(Module1.theta, float(c.theta));
    }
    // One move that changes both angles draws once.
    const int before = f->drawingCount();
    f->Form_MouseMove(1, 0, W / 2, H / 2);
    EXPECT_EQ(f->drawingCount(), before + 1);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(View3DTest, ADiagonalDragMoveDrawsOnceWhatTheTwoBarsDrawOneAfterTheOther)
{
    MessageRecorder rec;
    writeStations({20, 40, 35, 10});
    Form7* f = openWindow<Form7>();
    const float W = Module1.largeurecran, H = Module1.hauteurecran;
    f->Form_MouseMove(1, 0, W / 3, H / 3);
    const int startTheta = f->DéfilementH1->value(), startPhi = f->DéfilementV1->value();
    const int before = f->drawingCount();
    f->Form_MouseMove(1, 0, 0.6f * W, 0.7f * H);
    EXPECT_EQ(f->drawingCount(), before + 1);
    const int theta = f->DéfilementH1->value(), phi = f->DéfilementV1->value();
    ASSERT_NE(theta, startTheta);
    ASSERT_NE(phi, startPhi);
    const Turned once = turned(f, readAll("persp.tmp"));

    // The same turn by the bars from the same angles: θ, then φ.
    f->DéfilementH1->setValue(startTheta);
    f->DéfilementV1->setValue(startPhi);
    f->DéfilementH1->setValue(theta);
    f->DéfilementV1->setValue(phi);
    const Turned twice = turned(f, readAll("persp.tmp"));

    ASSERT_GT(once.ops.size(), size_t(4 * kPts));
    expectSameOps(once.ops, twice.ops);
    EXPECT_EQ(once.pixels, twice.pixels);
    EXPECT_EQ(once.theta, twice.theta);
    EXPECT_EQ(once.phi, twice.phi);
    EXPECT_EQ(once.thetaRad, twice.thetaRad);
    EXPECT_EQ(once.phiRad, twice.phiRad);
    EXPECT_EQ(once.persp, twice.persp);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(View3DTest, QuitRedrawsTwiceWhenBothBarsAreAwayFromZero)
{
    MessageRecorder rec;
    writeStations({20, 30});
    for (bool away : {true, false}) {
        Form7* f = openWindow<Form7>();
        if (away) {
            f->DéfilementH1->setValue(30);
            f->DéfilementV1->setValue(40);
        }
        int changes = 0;
        QObject::connect(f->DéfilementH1, &QScrollBar::valueChanged, [&] { ++changes; });
        QObject::connect(f->DéfilementV1, &QScrollBar::valueChanged, [&] { ++changes; });
        f->quitte_Click();
        EXPECT_FALSE(forms::loaded<Form7>());
        EXPECT_EQ(changes, away ? 2 : 0);
        // The last drawing, the one persp.tmp holds, is at θ = φ = 0: X = x.
        EXPECT_TRUE(readAll("persp.tmp").startsWith("avion\r\n 20 "));
        EXPECT_EQ(Module1.theta, 0.f);
        EXPECT_EQ(Module1.phi, 0.f);
    }
    Form6* g = openWindow<Form6>();
    g->DéfilementV1->setValue(-50);
    g->kit_Click();
    EXPECT_FALSE(forms::loaded<Form6>());
    EXPECT_EQ(Module1.phi, 0.f);
}

TEST_F(View3DTest, MissingSectionFileIsToldOnceAndNothingIsDrawn)
{
    MessageRecorder rec;
    writeStations({20, 30, 40});
    QFile::remove(path("avion_b.sct"));
    writeAll("persp.tmp", "older drawing\r\n");
    Form7* f = openWindow<Form7>();
    for (int theta : {10, 20, 30})
        f->DéfilementH1->setValue(theta);
    f->Form_MouseMove(1, 0, 0, 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_TRUE(rec.messages[0].text.contains("avion_b.sct"));
    EXPECT_EQ(rec.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(lines(f).empty());
    EXPECT_TRUE(exists("persp.tmp"));
    EXPECT_TRUE(readAll("persp.tmp").isEmpty()); // no older drawing left for the printout

    // A short file fails the same way; once drawn again, a new failure is told again.
    writeStations({20, 30, 40});
    f->DéfilementH1->setValue(40);
    EXPECT_EQ(lines(f).size(), size_t(3 * kPts + 2 * kPts));
    writeAll("avion_c.sct", "§=>>avion_c.sct\r\n 100 \r\n 1  2 \r\n");
    f->DéfilementH1->setValue(50);
    f->DéfilementH1->setValue(60);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_TRUE(rec.messages[1].text.contains("avion_c.sct"));
    EXPECT_TRUE(lines(f).empty());
}

TEST_F(View3DTest, NoStationAndTooSmallWindowAreToldOnce)
{
    MessageRecorder rec;
    Module1.nbsections = 0;
    Form6* f = openWindow<Form6>();
    f->DéfilementH1->setValue(10);
    f->DéfilementV1->setValue(10);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_TRUE(rec.messages[0].text.startsWith(QStringLiteral("Aucune section")));
    EXPECT_TRUE(readAll("persp.tmp").isEmpty());
    f->kit_Click();

    rec.messages.clear();
    writeStations({20, 30});
    Form7* g = openWindow<Form7>();
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
    // A window too small for the fit: the outer size leaves no room.
    g->setWindowState(Qt::WindowNoState);
    g->resize(150, 150);
    QCoreApplication::processEvents();
    g->Form_Resize();
    g->DéfilementH1->setValue(25);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Fenêtre trop petite"));
    EXPECT_TRUE(lines(g).empty());
}

TEST_F(View3DTest, SectionsTooLargeToFitAreNotCalledAPoint)
{
    MessageRecorder rec;
    writeStations({20, 3e38f}); // a 4-byte value, but no extent holds twice it
    openWindow<Form7>();
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("Les sections sont trop grandes pour être dessinées : le dessin 3D "
                                                   "est impossible. Vérifier les fichiers de section."));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Dessin 3D impossible"));
}

// A redraw after the calculation rewrote the section files shows the new
// sections, also when the files keep their size and are rewritten at once.
TEST_F(View3DTest, RedrawFollowsSectionFilesRewrittenMeanwhile)
{
    platform::MessageRecorder messages;
    writeStations({20, 40, 20});
    Form7* f = openWindow<Form7>();
    const QByteArray first = readAll("persp.tmp");
    ASSERT_FALSE(first.isEmpty());
    writeStations({30, 40, 20}); // same digits count: same file size
    f->DéfilementH1_Change();
    const QByteArray second = readAll("persp.tmp");
    EXPECT_NE(first, second);
    writeStations({20, 40, 20});
    f->DéfilementH1_Change();
    EXPECT_EQ(readAll("persp.tmp"), first);
    EXPECT_TRUE(messages.messages.empty());
}

// The φ value shows whole in the font the layout gives it. After the
// section files went ("Fermer" of the calculation window), one click on a
// scroll arrow steps once and tells the failure once: the arrow held under
// the message does not repeat on its own.
TEST_F(View3DTest, WireframeShowsPhiWholeAndAnArrowClickAfterAFailedRedrawStepsOnce)
{
    MessageRecorder rec;
    writeStations({20, 30, 40});
    Form6* f = openWindow<Form6>();
    EXPECT_EQ(f->Etiquette5->text(), QStringLiteral("0°"));
    EXPECT_GE(f->Etiquette5->width(), f->Etiquette5->sizeHint().width());
    EXPECT_GE(f->Etiquette5->height(), f->Etiquette5->sizeHint().height());
    ASSERT_TRUE(rec.messages.empty());

    for (const char* name : {"avion_a.sct", "avion_b.sct", "avion_c.sct"})
        QFile::remove(path(name));
    QScrollBar* bar = f->DéfilementH1;
    ASSERT_GT(bar->width(), 40);
    const int drawings = f->drawingCount();
    // The press on the right arrow; the release never reaches the bar while
    // the message box is up.
    const QPointF arrow(bar->width() - 3, bar->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    // Longer than the arrow's delay before it repeats, and some repeats.
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 900) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(Module1.theta, 1.f);
    EXPECT_EQ(f->drawingCount(), drawings + 1);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_TRUE(rec.messages[0].text.contains("avion_a.sct")) << rec.messages[0].text.toStdString();
    QMouseEvent release(QEvent::MouseButtonRelease, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
}
