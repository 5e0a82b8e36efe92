// The support-section editor: drawing the half outline by clicks, closing it
// with the key z, and drawing a closed Bézier outline with its handles.
#include "supportsection/Form4.h"

#include "common/Module1.h"
#include "common/records.h"
#include "platform/MessageBox.h"
#include "supportsection/calc/outlineediting.h"

using namespace platform;
using namespace supportsection;

namespace {
constexpr int kBlue = RGB(0, 0, 255);
constexpr int kRed = RGB(255, 0, 0);
constexpr float kPointRadius = 75;

void tooManyPoints(const QString& text)
{
    msgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Trop de points"));
}
} // namespace

void Form4::drawingFileProblem()
{
    if (drawingMessageShown_)
        return;
    drawingMessageShown_ = true;
    msgBox(QStringLiteral("Le fichier de dessin %1 de la section d'appui n'a pas pu être lu ou écrit en entier "
                          "dans le dossier de travail.")
               .arg(records::drawingFileName(Module1.numappui)),
           MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Fichier de dessin"));
}

bool Form4::drawingKindMatches()
{
    return Module1.compteur == 0 || drawingKind_ == Module1.interpolation;
}

void Form4::restartDrawing()
{
    // A drawing of the other kind is left behind: the next click starts a
    // new drawing file, so linear and Bézier records never share one.
    Module1Vars& m = Module1;
    m.compteur = 0;
    drawingKind_.clear();
    outlineClosed_ = false;
    Label4->hide();
    paintBackground();
}

void Form4::carryDrawingToLayout(const AreaLayout& from)
{
    Module1Vars& m = Module1;
    const AreaLayout to{m.echellesection, m.hsup};
    // The image was stretched over the area: it grows and shrinks with it.
    const float ratio = float(double(to.echellesection) / double(from.echellesection));
    m.largimagesection *= ratio;
    m.hautimagesection *= ratio;
    if (m.compteur == 0) {
        paintBackground();
        return;
    }
    const PointF last = toLayout({m.xprec, m.yprec}, from, to);
    m.xprec = last.x;
    m.yprec = last.y;
    // A Bézier drawing keeps its points in twips of the area: the file is
    // rewritten at the new scale, or the drawing starts anew.
    supportfiles::Drawing d;
    bool kept = supportfiles::readDrawing(drawingPath(), int(m.compteur), d);
    if (kept && drawingKind_ == interpolation::Bezier) {
        carryToLayout(d.records, from, to);
        kept = supportfiles::writeDrawing(drawingPath(), d);
    }
    if (!kept) {
        drawingFileProblem();
        restartDrawing();
        return;
    }
    paintBackground();
    if (outlineClosed_)
        tracebezier();
    else
        paintDrawnPoints(d);
}

void Form4::paintDrawnPoints(const supportfiles::Drawing& drawing)
{
    // As the clicks drew them: a circle on every point, a chord from the one before.
    const Module1Vars& m = Module1;
    Picture1->DrawWidth = 2;
    PointF before;
    for (const DrawingRecord& r : drawing.records) {
        const PointF q = r.bezier ? PointF{r.px(3), r.py(3)}
                                  : PointF{float(double(r.X) * double(m.echellesection)),
                                           float((double(m.hsup) - double(r.Y)) * double(m.echellesection))};
        Picture1->Circle(q.x, q.y, kPointRadius, kBlue);
        if (&r != &drawing.records.front())
            Picture1->Line(before.x, before.y, q.x, q.y, kBlue);
        before = q;
    }
}

void Form4::Picture1_MouseDown(int Button, int, float X, float Y)
{
    Module1Vars& m = Module1;
    const bool linear = m.interpolation == interpolation::Lineaire;
    const bool bezier = m.interpolation == interpolation::Bezier;
    if (Button != 1 || !(linear || bezier) || !geometryReady_)
        return;
    if (!drawingKindMatches())
        restartDrawing();

    const float k = m.compteur + 1;
    // A Bézier outline keeps its last record, the 360th, for the closing.
    if (bezier && k >= float(kMaxBezierRecords)) {
        tooManyPoints(QStringLiteral("Le contour d'une section d'appui compte au plus %1 points, fermeture comprise : "
                                     "appuyez sur la touche z pour le terminer.")
                          .arg(kMaxBezierRecords));
        return;
    }
    if (linear && k > float(kMaxLinearRecords)) {
        tooManyPoints(QStringLiteral("Un tracé linéaire compte au plus %1 points.").arg(kMaxLinearRecords));
        return;
    }

    m.rayon = kPointRadius;
    Label4->show();
    Picture1->DrawWidth = 2;
    Picture1->CurrentX = 0;
    Picture1->CurrentY = 0;

    if (k == 1) {
        // The outline starts at the top of the symmetry plane, wherever the click.
        if (!supportfiles::createDrawing(drawingPath(), m.absappui, startRecord(m.hsup, bezier))) {
            drawingFileProblem();
            return;
        }
        m.compteur = k;
        drawingKind_ = m.interpolation;
        m.xprec = 0;
        m.yprec = 0;
        Picture1->Circle(0, 0, m.rayon, kBlue);
    } else {
        const float Xmm = toMmX(X, m.echellesection);
        const float Ymm = toMmY(Y, m.hsup, m.echellesection);
        const DrawingRecord r = bezier ? bezierRecord(k, Xmm, Ymm, m.xprec, m.yprec, X, Y)
                                       : linearRecord(k, Xmm, Ymm);
        if (!supportfiles::appendDrawingRecord(drawingPath(), r)) {
            drawingFileProblem();
            return;
        }
        m.compteur = k;
        Picture1->Circle(X, Y, m.rayon, kBlue);
        Picture1->Line(m.xprec, m.yprec, X, Y, kBlue);
        m.xprec = X;
        m.yprec = Y;
    }
    // A segment added after a closing (a layout allows it) reopens the outline.
    if (bezier)
        outlineClosed_ = false;
}

void Form4::Picture1_KeyPress(int KeyAscii)
{
    if (KeyAscii != 122 && KeyAscii != 90) // z, Z
        return;
    const QString& mode = Module1.interpolation;
    if (mode != interpolation::Bezier && mode != interpolation::Lineaire)
        return;
    // Before the first click there is no start point to close from.
    if (!geometryReady_ || Module1.compteur < 1)
        return;
    if (!drawingKindMatches()) {
        restartDrawing();
        return;
    }
    if (mode == interpolation::Bezier)
        closeBezierOutline();
    else
        closeLinearDrawing();
}

void Form4::closeBezierOutline()
{
    Module1Vars& m = Module1;
    const float k = m.compteur + 1; // at most 360: the clicks stop at 359
    const float p3x = 0;
    const float p3y = bottomTw(m.hsup, m.hinf, m.echellesection);
    const DrawingRecord r = bezierRecord(k, 0, m.hinf, m.xprec, m.yprec, p3x, p3y);
    if (!supportfiles::appendDrawingRecord(drawingPath(), r)) {
        drawingFileProblem();
        return;
    }
    m.etatforme = etatforme::Misenforme;
    m.interpolation.clear();
    Label4->hide();
    m.compteur = k;
    m.nbpoints = k;
    Picture1->Circle(p3x, p3y, m.rayon, kBlue);
    Picture1->Line(m.xprec, m.yprec, p3x, p3y, kBlue);
    outlineClosed_ = true;
    tracebezier();
}

void Form4::closeLinearDrawing()
{
    Module1Vars& m = Module1;
    const float k = m.compteur + 1;
    if (k > float(kMaxLinearRecords)) {
        tooManyPoints(QStringLiteral("Un tracé linéaire compte au plus %1 points.").arg(kMaxLinearRecords));
        return;
    }
    const float bottom = bottomTw(m.hsup, m.hinf, m.echellesection);
    if (!supportfiles::appendDrawingRecord(drawingPath(), linearRecord(k, 0, m.hinf))) {
        drawingFileProblem();
        return;
    }
    m.compteur = k;
    Picture1->Circle(0, bottom, m.rayon, kBlue);
    Picture1->Line(m.xprec, m.yprec, 0, bottom, kBlue);
    Label4->hide();
}

bool Form4::readClosedOutline(supportfiles::Drawing& drawing)
{
    const int count = int(Module1.nbpoints);
    if (!supportfiles::readDrawing(drawingPath(), count, drawing)) {
        drawingFileProblem();
        return false;
    }
    for (const DrawingRecord& r : drawing.records) {
        if (!r.bezier) {
            drawingFileProblem();
            return false;
        }
    }
    return true;
}

void Form4::tracebezier()
{
    supportfiles::Drawing d;
    if (!readClosedOutline(d))
        return;
    Module1.absappui = d.absappui;
    PictureBox* p = Picture1;
    std::vector<float> dotsX, dotsY; // one curve's dots, drawn in one call
    for (const DrawingRecord& r : d.records) {
        p->DrawWidth = 1;
        p->DrawStyle = Dash;
        // Handle arms and boxes, the start's too (at the top of the plane).
        p->Line(r.px(0), r.py(0), r.px(1), r.py(1), kRed);
        p->Line(r.px(3), r.py(3), r.px(2), r.py(2), kRed);
        p->Box(r.px(1), r.py(1), r.px(1) + 100, r.py(1) + 100, kRed);
        p->Box(r.px(2), r.py(2), r.px(2) + 100, r.py(2) + 100, kRed);
        p->DrawWidth = 3;
        dotsX.clear();
        dotsY.clear();
        for (const PointF& q : curvePoints(r)) {
            dotsX.push_back(q.x);
            dotsY.push_back(q.y);
        }
        p->Points(dotsX.data(), dotsY.data(), dotsX.size(), kBlue);
        p->DrawWidth = 2;
        p->Circle(r.px(0), r.py(0), kPointRadius, kBlue);
        p->Circle(r.px(3), r.py(3), kPointRadius, kBlue);
    }
}
