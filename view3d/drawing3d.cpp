/*
 * Runs one 3D drawing from the section files to the surface, stopping at the first step that fails
 * and naming it in the TraceResult. traceperspective has project turn the stations, sends the
 * points through persp.tmp and draws what it reads back, so the screen shows what the file holds.
 * Input and results travel in Module1: the angles, the station count and the window size must be
 * set before the call, and the extent, the scale and the last section file name are left there for
 * later readers.
 */
#include "view3d/drawing3d.h"

#include "common/Module1.h"
#include "common/perspfile.h"
#include "common/records.h"
#include "common/records_plain.h"
#include "common/sectionfile.h"
#include "platform/Surface.h"
#include "view3d/calc/projection.h"

#include <QFile>

#include <cmath>
#include <map>
#include <vector>

namespace view3d {

namespace {

using projection::kPointsPerStation;
using projection::pointIndex;

constexpr int kFrontCache = platform::RGB(255, 0, 0);
constexpr int kFrontSquelette = platform::RGB(250, 0, 0);
constexpr int kBackSquelette = platform::RGB(0, 0, 100);
// A station past this count gets an empty file name in project, which ends the run as
// MissingSection.
constexpr int kMaxStations = 26;

// A section file parsed again only when its bytes changed: a drag redraws
// every station many times a second from files that stay the same
// meanwhile, and comparing the bytes costs far less than reading numbers.
const sectionfile::Section* readStation(const QString& path)
{
    struct Entry {
        QByteArray bytes;
        sectionfile::Section section;
    };
    // Kept for the life of the program, by full path. A std::map does not move its entries when
    // others are added, so a returned pointer holds until its own path is read again.
    static std::map<QString, Entry> cache;
    QByteArray bytes;
    if (!records::plain::wholeFile(path, bytes)) {
        // Forgotten, so a file that comes back is parsed anew.
        cache.erase(path);
        return nullptr;
    }
    Entry& e = cache[path];
    // Null bytes mark an entry just created by the lookup. The null test is needed because a null
    // QByteArray equals an empty one: an empty file would otherwise pass as already parsed.
    if (e.bytes.isNull() || e.bytes != bytes) {
        if (sectionfile::readBytes(bytes, e.section) != sectionfile::ReadStatus::Ok) {
            // The failed parse may have left the section half filled, so the entry goes; `e` must
            // not be used after this.
            cache.erase(path);
            return nullptr;
        }
        // Stored only after a good parse, so the bytes and the section of an entry match.
        e.bytes = std::move(bytes);
    }
    return &e.section;
}

// Step 1: every station read and projected into `d`. The name line is the
// generic name as the run found it.
TraceResult project(int n, perspfile::Drawing& d)
{
    d.name = Module1.nomgenerique;
    d.X.assign(size_t(n) * kPointsPerStation, 0.f);
    d.Y.assign(size_t(n) * kPointsPerStation, 0.f);
    for (int i = 0; i < n; ++i) {
        // Stations count from 0 here and file names from 1. The name stays in Module1 when the run
        // stops, and traceMessage puts it in its text.
        Module1.fichiersection = i < kMaxStations ? records::sectionFileName(Module1.nomgenerique, i + 1)
                                                  : QString();
        if (Module1.fichiersection.isEmpty())
            return TraceResult::MissingSection;
        const QString path = records::workPath(Module1.repertoire, Module1.fichiersection);
        const sectionfile::Section* s = readStation(path);
        if (!s)
            return TraceResult::MissingSection;
        // Depth uses the spacing in this station's own file: index 3 with spacing 500 lies at
        // 1500. The nose station is at 0 whatever its spacing.
        const float z = float(i) * s->spacing;
        projection::projectStation(s->x.data(), s->y.data(), z, Module1.thetarad, Module1.phirad,
                                   d.X.data() + pointIndex(i, 0), d.Y.data() + pointIndex(i, 0));
    }
    return TraceResult::Drawn;
}

void drawOutlines(platform::Surface& surface, int n, const std::vector<float>& XS,
                  const std::vector<float>& YS)
{
    for (int i = 0; i < n; ++i) {
        const int colour = projection::outlineColour(i, n, Module1.thetarad, Module1.pi);
        for (int k = 0; k < kPointsPerStation; ++k) {
            const int j = pointIndex(i, k);
            surface.DrawWidth = 1;
            surface.DrawStyle = platform::Solid;
            // Moves the pen to the start of this outline, so no line joins it to the previous
            // station. Point 360 repeats point 0, which closes the outline.
            if (k == 0) {
                surface.CurrentX = XS[size_t(j)];
                surface.CurrentY = YS[size_t(j)];
            }
            surface.LineTo(XS[size_t(j)], YS[size_t(j)], colour);
        }
    }
    // Left at the number of points drawn: 3 stations give 1083.
    Module1.compteur = float(kPointsPerStation * n);
}

void drawGenerators(platform::Surface& surface, int n, const perspfile::Drawing& d,
                    const std::vector<float>& XS, const std::vector<float>& YS, bool cache, float step)
{
    const std::vector<int> degrees = projection::generatorDegrees(step);
    // Stops one short, as each line and its facing test reach into the next station. A single
    // station gets an outline and no generator lines.
    for (int i = 0; i + 1 < n; ++i) {
        for (int k : degrees) {
            const int j = pointIndex(i, k);
            // Judged on the millimetre points with Y up; on the screen points, where y runs down,
            // the sign would be reversed and front and back would swap.
            const bool back = projection::isBackLine(projection::facingProduct(d.X.data(), d.Y.data(), i, k));
            int colour = back ? kBackSquelette : kFrontSquelette;
            surface.DrawStyle = platform::Solid;
            if (cache) {
                colour = kFrontCache;
                // A hidden line goes through the surface unseen, as the program draws it.
                surface.DrawStyle = back ? platform::Invisible : platform::Solid;
            }
            const size_t a = size_t(j), b = size_t(j + kPointsPerStation);
            surface.Line(XS[a], YS[a], XS[b], YS[b], colour);
            Module1.compteur = float(k);
        }
    }
    // The last line may have been an invisible one, and the style would stay on the surface for
    // later drawing.
    surface.DrawStyle = platform::Solid;
}

} // namespace

TraceResult traceperspective(platform::Surface& surface, const QString& style, float step)
{
    const QString perspPath = records::workPath(Module1.repertoire, perspfile::fileName());
    // Zero, negative or NaN counts become 0, and a fraction is cut off, so 0.5 also ends as
    // NoStation.
    const int n = Module1.nbsections > 0 ? int(Module1.nbsections) : 0;

    // 1. Projection, then persp.tmp written anew. A run that cannot read
    // every station leaves the file empty, so no older drawing is taken for
    // this one by the printout.
    perspfile::Drawing projected;
    TraceResult r = n < 1 ? TraceResult::NoStation : project(n, projected);
    if (r != TraceResult::Drawn) {
        perspfile::write(perspPath, perspfile::Drawing{});
        // The extent is cleared along with the file, so the two agree that there is no drawing;
        // `rapport` keeps its earlier value.
        Module1.xmaxdessin = Module1.ymaxdessin = Module1.largeurdessin = Module1.hauteurdessin = 0;
        return r;
    }
    if (!perspfile::write(perspPath, projected))
        return TraceResult::PerspUnusable;

    // 2. The drawing as read back from the file, and its extent.
    perspfile::Drawing d;
    if (perspfile::read(perspPath, n, d) != perspfile::ReadStatus::Ok)
        return TraceResult::PerspUnusable;
    const int count = n * kPointsPerStation;
    const projection::Extent e = projection::measureExtent(d.X.data(), d.Y.data(), count);
    // Stored before the fit is tested: a run that fails further down leaves the new extent beside
    // the earlier `rapport`.
    Module1.xmaxdessin = e.xmax;
    Module1.ymaxdessin = e.ymax;
    Module1.largeurdessin = e.width();
    Module1.hauteurdessin = e.height();

    // 3. Fit.
    if (!projection::windowFitsDrawing(Module1.largeurecran, Module1.hauteurecran))
        return TraceResult::WindowTooSmall;
    const projection::Fit fit =
        projection::fitToWindow(Module1.largeurdessin, Module1.hauteurdessin, Module1.xmaxdessin,
                                Module1.ymaxdessin, Module1.largeurecran, Module1.hauteurecran);
    // Two causes end here. An extent of 0 both ways makes the scale infinite and is EmptyDrawing;
    // an extent that overflowed to infinity makes it 0 or NaN and is HugeDrawing. The finite test
    // on the extent tells them apart.
    if (!projection::fitUsable(fit))
        return std::isfinite(Module1.largeurdessin) && std::isfinite(Module1.hauteurdessin) ? TraceResult::EmptyDrawing
                                                                                            : TraceResult::HugeDrawing;
    Module1.rapport = fit.rapport;

    // 4. Outlines, 5. generator lines over them.
    std::vector<float> XS(static_cast<size_t>(count)), YS(static_cast<size_t>(count));
    // Worked out once for both passes, since generator lines join the very points the outlines go
    // through.
    for (size_t j = 0; j < size_t(count); ++j) {
        XS[j] = projection::screenX(fit, d.X[j]);
        YS[j] = projection::screenY(fit, d.Y[j]);
    }
    drawOutlines(surface, n, XS, YS);
    drawGenerators(surface, n, d, XS, YS, style == style3d::Cache, step);
    return TraceResult::Drawn;
}

// Call it before another run starts: the MissingSection text takes the file name from Module1,
// which the next run overwrites. The name is empty when the station had none. Drawn gives an empty
// text.
QString traceMessage(TraceResult r)
{
    switch (r) {
    case TraceResult::Drawn: return {};
    case TraceResult::NoStation:
        return QStringLiteral("Aucune section n'est définie : le dessin 3D est impossible. "
                              "Calculer d'abord les sections du fuselage.");
    case TraceResult::MissingSection:
        return QStringLiteral("Le fichier de section %1 est absent, incomplet ou illisible dans le dossier de "
                              "travail : le dessin 3D est impossible. Calculer à nouveau les sections.")
            .arg(Module1.fichiersection);
    case TraceResult::PerspUnusable:
        return QStringLiteral("Le fichier persp.tmp ne peut pas être écrit ou relu dans le dossier de "
                              "travail : le dessin 3D est impossible.");
    case TraceResult::WindowTooSmall:
        return QStringLiteral("La fenêtre est trop petite pour le dessin 3D. Agrandir la fenêtre.");
    case TraceResult::EmptyDrawing:
        return QStringLiteral("Les sections sont réduites à un point : le dessin 3D est impossible.");
    case TraceResult::HugeDrawing:
        return QStringLiteral("Les sections sont trop grandes pour être dessinées : le dessin 3D est impossible. "
                              "Vérifier les fichiers de section.");
    }
    return {};
}

// Only the window case has a title of its own, as enlarging the window cures it; the other
// failures share one, and Drawn has none.
QString traceTitle(TraceResult r)
{
    switch (r) {
    case TraceResult::WindowTooSmall: return QStringLiteral("Fenêtre trop petite");
    case TraceResult::Drawn: return {};
    default: return QStringLiteral("Dessin 3D impossible");
    }
}

} // namespace view3d
