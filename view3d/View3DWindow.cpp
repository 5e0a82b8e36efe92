/*
 * Gives the 3D windows their common controls, layout and redraw steps. A derived window first
 * calls setUpWindow to connect its own handlers, prepares the labels at load, then calls
 * layOutAndDrawFromZero once it is visible. When a bar moves, its handler comes back here: the
 * angle goes into Module1 in degrees and radians, the caption follows, and drawFuselage has the
 * fuselage traced on the surface. The layout reads the window size from Module1, so
 * storeScreenSize must run before it.
 */
#include "view3d/View3DWindow.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/units.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Icons.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "view3d/drawing3d.h"

#include <QApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

using platform::heightTw;
using platform::leftTw;
using platform::widthTw;

namespace {

void setLabelFont(QLabel* l, const QString& face, double points, bool bold)
{
    l->setFont(platform::mapFont(face, points, bold));
}

// The right edge of a label and a small gap, twips.
float rightOf(const QLabel* l) { return leftTw(l) + widthTw(l) + 30; }

// Whole degrees over a full turn. The bar clamps what it is given: a value of 200 would become
// 180.
QScrollBar* angleBar(Qt::Orientation o, QWidget* parent)
{
    auto* bar = new QScrollBar(o, parent);
    bar->setRange(-180, 180);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(0);
    return bar;
}

} // namespace

QString angleText(float degrees) { return records::numberText(degrees) + QStringLiteral("°"); }

View3DWindow::View3DWindow()
{
    QWidget* c = client();
    DéfilementH1 = angleBar(Qt::Horizontal, c);
    DéfilementV1 = angleBar(Qt::Vertical, c);
    Etiquette1 = new QLabel(c);
    Etiquette2 = new QLabel(c);
    Etiquette3 = new QLabel(c);
    Etiquette4 = new QLabel(c);
    Etiquette5 = new QLabel(c);
    Etiquette6 = new QLabel(c);
    horlo = new QLabel(c);
    horlo->setPixmap(QPixmap::fromImage(platform::clockPicture()));
    // Opaque, so showing it repaints the clock alone, not the drawing beneath.
    horlo->setAutoFillBackground(true);
    // The clock's background takes the surface's colour, so the opaque label does not stand out as
    // a box.
    QPalette clock = horlo->palette();
    clock.setColor(QPalette::Window, platform::toQColor(surface()->BackColor));
    horlo->setPalette(clock);
    horlo->hide();
    for (QLabel* l : {Etiquette1, Etiquette2, Etiquette3, Etiquette4, Etiquette5, Etiquette6})
        setLabelFont(l, QStringLiteral("MS Sans Serif"), 8.25, false);
    surface()->AutoRedraw = true;
}

View3DWindow::OptionsMenu View3DWindow::setUpWindow(const QString& title, const Handlers& handlers)
{
    setWindowTitle(title);
    OptionsMenu m;
    m.menu = menuBar()->addMenu(QStringLiteral("&Options"));
    m.print = m.menu->addAction(QStringLiteral("&Imprimer le dessin 3D"));
    m.quit = m.menu->addAction(QStringLiteral("&Quitter"));
    QPointer<View3DWindow> self(this);
    // Menu handlers are queued on qApp and may run after the window has been destroyed; the
    // wrapper then does nothing. This also lets the quit handler unload the window once the menu's
    // own event is over.
    auto whileAlive = [self](const std::function<void()>& handler) {
        return [self, handler] {
            if (self)
                handler();
        };
    };
    connect(m.print, &QAction::triggered, qApp, whileAlive(handlers.print), Qt::QueuedConnection);
    connect(m.quit, &QAction::triggered, qApp, whileAlive(handlers.quit), Qt::QueuedConnection);
    // The bars are connected directly, so setValue with a new value returns only after the handler
    // has redrawn the fuselage. The quit handlers and scrollBoth rely on this.
    connect(DéfilementH1, &QScrollBar::valueChanged, this, handlers.thetaBar);
    connect(DéfilementV1, &QScrollBar::valueChanged, this, handlers.phiBar);
    return m;
}

void View3DWindow::storeScreenSize()
{
    // Both sizes are in twips, the unit in which layOut computes its positions.
    Module1.hauteurecran = Height();
    Module1.largeurecran = Width();
}

void View3DWindow::setSignCaption(QLabel* label, const QString& symbolText)
{
    // The symbol face puts θ on "q" and φ on "j"; the label shows the Greek letter.
    platform::setAutoSizeCaption(label, platform::symbolToGreek(symbolText));
}

void View3DWindow::setEtiquette5(const QString& text)
{
    // Compared before the caption is written, since afterwards the two would match.
    // Etiquette5_Change calls back into this method, and this test is what ends the recursion.
    const bool changed = Etiquette5->text() != text;
    // Sized to its text in the font it has now, also when the text stays:
    // the layout gives it a larger font than the load did.
    platform::setAutoSizeCaption(Etiquette5, text);
    if (changed)
        etiquette5Changed();
}

// Gives the labels their first texts and sizes. layOut starts from these widths and heights when
// it places them.
void View3DWindow::prepareLabels()
{
    platform::setAutoSizeCaption(Etiquette1, Module1.nomgenerique);
    setSignCaption(Etiquette2, QStringLiteral("q="));
    platform::setAutoSizeCaption(Etiquette3, QStringLiteral("0°"));
    setSignCaption(Etiquette4, QStringLiteral("j="));
    setEtiquette5(QStringLiteral("0°"));
    setLabelFont(Etiquette6, QStringLiteral("USABlack"), 12, true);
    platform::setTextColour(Etiquette6, 192, 192, 192);
    platform::setGeometryTw(Etiquette6, 50, 50, 2500, 500);
    Etiquette6->setText(QStringLiteral("TALVO 2.12"));
}

void View3DWindow::layOut(bool symbolFonts)
{
    // With W = 12000 and H = 9000, the θ bar is 7500 wide and starts at 2250, and the φ bar starts
    // at 11500 and is 6500 high. For a very low window the lengths stop at 0 instead of going
    // negative.
    const float W = Module1.largeurecran;
    const float H = Module1.hauteurecran;
    DéfilementH1->show();
    DéfilementV1->show();

    setLabelFont(Etiquette1, QStringLiteral("MS Sans Serif"), 12, false);
    platform::setTextColour(Etiquette1, 192, 0, 0);
    Etiquette1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platform::setGeometryTw(Etiquette1, W / 2, 150, widthTw(Etiquette1), heightTw(Etiquette1));
    platform::setAutoSizeCaption(Etiquette1, Module1.nomgenerique);

    // The θ bar is as wide as the window is high, less 1500.
    const float hw = std::max(0.f, H - 1500);
    platform::setGeometryTw(DéfilementH1, (W - hw) / 2, 500, hw, 255);
    platform::setGeometryTw(DéfilementV1, W - 500, 600, 255, std::max(0.f, H - 2500));

    platform::setGeometryTw(Etiquette2, 500, 500, widthTw(Etiquette2), heightTw(Etiquette2));
    if (symbolFonts)
        setLabelFont(Etiquette2, QStringLiteral("symbol"), 13.5, true);
    // The sign gets its face first, then its caption, then the value beside it is placed: rightOf
    // needs the sign's final width.
    setSignCaption(Etiquette2, QStringLiteral("q="));
    setLabelFont(Etiquette3, QStringLiteral("MS Sans Serif"), 11.5, false);
    // The faces here are wider than the program's: a value never starts under
    // its sign, where the "=" would hide a minus.
    platform::setGeometryTw(Etiquette3, std::max(850.f, rightOf(Etiquette2)), 500, widthTw(Etiquette3),
                            heightTw(Etiquette3));
    platform::setAutoSizeCaption(Etiquette3, QStringLiteral("0°"));
    platform::setGeometryTw(Etiquette4, W - 1000, 200, widthTw(Etiquette4), heightTw(Etiquette4));
    if (symbolFonts)
        setLabelFont(Etiquette4, QStringLiteral("symbol"), 13.5, true);
    setSignCaption(Etiquette4, QStringLiteral("j="));
    setLabelFont(Etiquette5, QStringLiteral("MS Sans Serif"), 11.5, false);
    // With W = 12000 the sign starts at 11000 and the value normally at 11400. A sign 500 wide
    // ends at 11530 with its gap, so the value moves there.
    platform::setGeometryTw(Etiquette5, std::max(W - 600, rightOf(Etiquette4)), 250, widthTw(Etiquette5),
                            heightTw(Etiquette5));
    setEtiquette5(QStringLiteral("0°"));
    platform::setGeometryTw(Etiquette6, 50, 50, 2500, 500);
    Etiquette6->setText(QStringLiteral("TALVO 2.12"));
    setLabelFont(Etiquette6, QStringLiteral("USABlack"), 12, true);
    platform::setTextColour(Etiquette6, 192, 192, 192);

    // The icon is measured in pixels, while the geometry is in twips.
    const QSize icon = QPixmap::fromImage(platform::clockPicture()).size();
    platform::setGeometryTw(horlo, W / 2, H / 2, platform::pixelsToTwipsX(icon.width()),
                            platform::pixelsToTwipsY(icon.height()));
}

void View3DWindow::layOutAndDrawFromZero(bool symbolFonts, const QString& style, float step)
{
    storeScreenSize();
    surface()->AutoRedraw = true;
    layOut(symbolFonts);
    surface()->Cls();
    Module1.phi = 0;
    Module1.theta = 0;
    Module1.phirad = 0;
    Module1.thetarad = 0;
    // Raised only around this one drawing, so later turns do not force the clock to paint.
    paintClock_ = true;
    drawFuselage(style, step);
    paintClock_ = false;
}

// Sets degrees and radians together so that they cannot disagree; 180 gives Module1.pi, within
// rounding.
void View3DWindow::takeTheta(int degrees)
{
    Module1.pi = units::pi4();
    Module1.theta = float(degrees);
    Module1.thetarad = Module1.theta * Module1.pi / 180;
}

void View3DWindow::takePhi(int degrees)
{
    Module1.pi = units::pi4();
    Module1.phi = float(degrees);
    Module1.phirad = Module1.phi * Module1.pi / 180;
}

// Only θ is taken from its bar; φ keeps the value already in Module1.
void View3DWindow::scrollTheta(const QString& style, float step)
{
    surface()->Cls();
    takeTheta(DéfilementH1->value());
    platform::setAutoSizeCaption(Etiquette3, angleText(Module1.theta));
    drawFuselage(style, step);
}

void View3DWindow::scrollPhi(const QString& style, float step, bool thetaCaptionFirst)
{
    surface()->Cls();
    // Rewrites the θ caption from the stored angle, which this move leaves unchanged.
    if (thetaCaptionFirst)
        platform::setAutoSizeCaption(Etiquette3, angleText(Module1.theta));
    takePhi(DéfilementV1->value());
    setEtiquette5(angleText(Module1.phi));
    drawFuselage(style, step);
}

void View3DWindow::scrollBoth(int theta, int phi, const QString& style, float step)
{
    // A bar that stays puts nothing in motion: the other bar's change does it all.
    if (DéfilementV1->value() == phi) {
        // The bar's own handler makes the drawing. If θ is unchanged too, setValue emits nothing
        // and nothing is redrawn.
        DéfilementH1->setValue(theta);
        return;
    }
    if (DéfilementH1->value() == theta) {
        DéfilementV1->setValue(phi);
        return;
    }
    {
        // Without the blockers each setValue would run its handler and draw once, making two
        // drawings for one move. They end with this block, so later bar moves are heard again.
        const QSignalBlocker quietH(DéfilementH1), quietV(DéfilementV1);
        DéfilementH1->setValue(theta);
        DéfilementV1->setValue(phi);
    }
    surface()->Cls();
    // The angles are read back from the bars, so they respect the range of -180 to 180 whatever
    // was asked for.
    takeTheta(DéfilementH1->value());
    takePhi(DéfilementV1->value());
    platform::setAutoSizeCaption(Etiquette3, angleText(Module1.theta));
    setEtiquette5(angleText(Module1.phi));
    drawFuselage(style, step);
}

void View3DWindow::drawFuselage(const QString& style, float step)
{
    // The image is at least 1 by 1 pixel, even if the surface has shrunk to nothing.
    platform::PictureBox* s = surface();
    // The drawing goes on an image of the surface's present size.
    s->resizeImage(QSize(std::max(1, s->width()), std::max(1, s->height())));
    horlo->show();
    horlo->raise();
    // Painted at once only for the opening drawing: a turn redraws in a few
    // milliseconds, and painting the clock would repaint the bars and labels
    // a second time at every move.
    if (paintClock_)
        horlo->repaint();
    const view3d::TraceResult r = view3d::traceperspective(*s, style, step);
    horlo->hide();
    // Counts each attempt, including those that failed.
    ++drawings_;
    if (r == view3d::TraceResult::Drawn) {
        // A successful drawing re-arms the message, so a run of failures, such as during a drag,
        // shows it once and a later failure shows it again.
        failureShown_ = false;
        return;
    }
    if (failureShown_)
        return;
    // Set before the box opens, so a redraw arriving while it is up does not open a second one.
    failureShown_ = true;
    platform::msgBox(view3d::traceMessage(r), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                     view3d::traceTitle(r));
}
