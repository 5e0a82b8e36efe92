// The printout of the 3D drawing last made on screen: persp.tmp and the
// drawing's extent as the 3D windows left them, fitted to the page less
// 20 mm margins, with the logo, the name and the two view angles.
#include "view3d/Form9.h"

#include "common/Module1.h"
#include "common/perspfile.h"
#include "common/records.h"
#include "common/ui/printpage.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "view3d/View3DWindow.h"
#include "view3d/calc/printlayout.h"
#include "view3d/calc/projection.h"

#include <vector>

namespace {

using printlayout::kMmPerTwip;
using projection::kPointsPerStation;
using projection::pointIndex;

// Generator steps of the printout's own: a shaping in the support-section
// editor changes `pasboucle`, which would repeat each line a thousand times.
constexpr float kStepSquelette = 6;
constexpr int kStepCache = 1;

void caption(platform::Printer& pr, const QString& text, const QString& font, float size, bool bold,
             float x, float y)
{
    pr.FontName = font;
    pr.FontSize = size;
    pr.FontBold = bold;
    pr.CurrentX = x;
    pr.CurrentY = y;
    pr.Print(text);
}

struct Colours {
    int outline0, outline, front, back;
};

void drawDrawing(platform::Printer& pr, const perspfile::Drawing& d, const printlayout::Placement& pl,
                 bool cache, const Colours& c)
{
    const int n = d.stationCount();
    std::vector<float> x(d.X.size()), y(d.Y.size());
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < kPointsPerStation; ++k) {
            const size_t j = size_t(pointIndex(i, k));
            Module1.compteur = float(j);
            x[j] = printlayout::pageX(pl, d.X[j]);
            y[j] = printlayout::pageY(pl, d.Y[j]);
            pr.DrawWidth = 1;
            pr.DrawStyle = platform::Solid;
            if (k == 0) {
                pr.CurrentX = x[j];
                pr.CurrentY = y[j];
            }
            pr.LineTo(x[j], y[j], i == 0 ? c.outline0 : c.outline);
        }
    }
    const std::vector<int> degrees =
        cache ? projection::generatorDegrees(float(kStepCache)) : projection::generatorDegrees(kStepSquelette);
    for (int i = 0; i + 1 < n; ++i) {
        for (int k : degrees) {
            Module1.compteur = float(k);
            const bool back = projection::isBackLine(projection::facingProduct(d.X.data(), d.Y.data(), i, k));
            if (cache && back)
                continue; // a line facing away is not printed at all
            const size_t a = size_t(pointIndex(i, k)), b = a + kPointsPerStation;
            pr.Line(x[a], y[a], x[b], y[b], back ? c.back : c.front);
        }
    }
}

} // namespace

bool Form9::print3D()
{
    platform::Printer& pr = platform::printer();
    pr.ScaleLeft = 0;
    pr.ScaleTop = 0;

    // The format this window shows, not the shared key another print window
    // may have changed since.
    const bool larger = typeprinter[1]->isChecked();
    const QString format = chosenFormat();
    const printlayout::Page page = printlayout::pageFor(Option2[0]->isChecked(), larger, format);
    if (page.paper == printlayout::Paper::None) {
        platform::msgBox(QStringLiteral("Le format de l'imprimante n'a pas été défini"),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, QStringLiteral("Format absent"));
        return false;
    }
    const printlayout::Placement pl = printlayout::place(page, Module1.largeurdessin, Module1.hauteurdessin,
                                                         Module1.xmaxdessin, Module1.ymaxdessin);
    Module1.rapport = pl.r;

    // A queue that is stopped, disabled or refusing jobs would keep or drop
    // the page without a word: nothing is sent to it.
    if (!printpage::printerReady())
        return false;

    const bool squelette = Module1.style3d == style3d::Squelette;
    const bool cache = Module1.style3d == style3d::Cache;
    if (!squelette && !cache)
        return true; // nothing to draw: the window ends without printing

    // persp.tmp where the 3D windows write it; a missing or short file, or
    // an extent with no size, is refused rather than printed as captions
    // around an empty drawing.
    perspfile::Drawing d;
    const int n = Module1.nbsections > 0 ? int(Module1.nbsections) : 0;
    const QString path = records::workPath(Module1.repertoire, perspfile::fileName());
    if (perspfile::read(path, n, d) != perspfile::ReadStatus::Ok || !printlayout::placementUsable(pl)) {
        platform::msgBox(QStringLiteral("Le dessin 3D est absent ou incomplet (fichier persp.tmp du dossier de "
                                        "travail) : rien n'est imprimé. Tracer d'abord le dessin dans une fenêtre "
                                        "3D."),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                         QStringLiteral("Pas de données disponibles"));
        return false;
    }

    Image1->show();
    Image1->repaint();
    // The A4 printer's page does not depend on the format key.
    printpage::preparePrinter(larger ? printpage::paperOf(format) : QPageSize::A4, orientation,
                              nbcopies, qualiteimpression, Module1.repertoire);

    const bool colour = Option1[1]->isChecked();
    const Colours c{platform::RGB(0, 0, 0), platform::RGB(100, 100, 100),
                    colour ? platform::RGB(255, 0, 0) : platform::RGB(0, 0, 0),
                    colour ? platform::RGB(0, 0, 100) : platform::RGB(100, 100, 100)};
    drawDrawing(pr, d, pl, cache, c);

    const float F = page.F;
    pr.ForeColor = 0;
    caption(pr, QStringLiteral("TALVO 2.12"), QStringLiteral("USABlack"), 18, true, 100, 100);
    caption(pr, d.name, QStringLiteral("Arial"), 18, false, 1000, (F - 50) / kMmPerTwip);
    caption(pr, QStringLiteral("Angles de perspective"), QStringLiteral("Arial"), 12, false, 1000,
            (F - 37) / kMmPerTwip);
    caption(pr, QStringLiteral("q ="), QStringLiteral("Symbol"), 12, false, 1000, (F - 30) / kMmPerTwip);
    caption(pr, angleText(Module1.theta), QStringLiteral("Arial"), 11, false, 1500, (F - 29) / kMmPerTwip);
    caption(pr, QStringLiteral("j ="), QStringLiteral("symbol"), 12, false, 2550, (F - 30) / kMmPerTwip);
    caption(pr, angleText(Module1.phi), QStringLiteral("Arial"), 11, false, 3050, (F - 29) / kMmPerTwip);
    const bool sent = pr.EndDoc();
    Image1->hide();
    return sent;
}
