/*
 * Loads what the section calculation needs from the working folder and turns each fault into a
 * French message, an empty text meaning success. read fills the contours first, then the support
 * outlines, and stops at the first file it cannot take, so the caller must not use the inputs
 * after a non-empty answer. The two checks work on inputs already in memory: checkFinite needs the
 * inputs alone, checkWritable also needs the computed stations. Both put their result into words
 * through the same helper.
 */
#include "sections/calcinputs.h"

#include "common/records.h"
#include "common/sectionfile.h"
#include "common/supportfiles.h"
#include "common/tracefiles.h"
#include "sections/calc/finiteness.h"

namespace calcinputs {

namespace {

QString missingContour(const QString& name, int records)
{
    return QStringLiteral("Le fichier de contour %1 est absent ou incomplet : il doit contenir %2 "
                          "enregistrements, un par section d'appui. Valider les contours avant de "
                          "calculer les sections.")
        .arg(name)
        .arg(records);
}

QString missingOutline(float m, const QString& fileName)
{
    // Both texts go in through one arg call, so a percent sign inside the file name is not taken
    // for a placeholder.
    return QStringLiteral("Le contour de la section d'appui Z%1 est absent ou incomplet (fichier %2). "
                          "Dessiner et valider cette section d'appui avant de calculer les sections.")
        .arg(records::numberText(m), fileName);
}

// Leaves `out` as it was when the file is refused; the old records are cleared only after a
// complete read.
bool readContour(const QString& folder, const QString& name, int count,
                 std::vector<interpolation::ContourRecord>& out)
{
    std::vector<tracefiles::Segment> segments;
    if (!tracefiles::readSegments(records::workPath(folder, name), count, segments))
        return false;
    out.clear();
    // The station number k becomes a double and leads each record, followed by the eight values in
    // file order.
    for (const tracefiles::Segment& s : segments)
        out.push_back({double(s.k), s.p[0], s.p[1], s.p[2], s.p[3], s.p[4], s.p[5], s.p[6], s.p[7]});
    return true;
}

} // namespace

// Fills `out` only once the whole file has been accepted, so a refused file changes nothing in it.
bool readOutline(const QString& path, interpolation::SupportOutline& out)
{
    supportfiles::SupportOutline8 file;
    if (!supportfiles::readOutline(path, file))
        return false;
    out.position = file.absappui;
    for (size_t j = 0; j < file.lines.size(); ++j) {
        out.x[j] = file.lines[j].X;
        out.y[j] = file.lines[j].Y;
    }
    return true;
}

QString read(const QString& folder, const QString& nomgenerique, float dernierappui, interpolation::Inputs& in)
{
    // Sections count from 0, so a last section of 4 means 5 records per contour and outlines Z0 to
    // Z4.
    const int n = int(dernierappui) + 1;
    // The files in the order the calculation reads them.
    if (!readContour(folder, QStringLiteral("ZINF.tmp"), n, in.inf))
        return missingContour(QStringLiteral("ZINF.tmp"), n);
    if (!readContour(folder, QStringLiteral("ZSUP.tmp"), n, in.sup))
        return missingContour(QStringLiteral("ZSUP.tmp"), n);
    if (!readContour(folder, QStringLiteral("ZCOTE.tmp"), n, in.cote))
        return missingContour(QStringLiteral("ZCOTE.tmp"), n);

    // Sized before the loop because each outline is read straight into its own slot; this also
    // drops outlines of an earlier read.
    in.supports.assign(size_t(n), {});
    for (int m = 0; m < n; ++m) {
        const QString name = records::outlineFileName(nomgenerique, float(m));
        if (!readOutline(records::workPath(folder, name), in.supports[size_t(m)]))
            return missingOutline(float(m), name);
    }
    return {};
}

namespace {

// The refusal of a value out of bounds, naming the input that gives it.
QString outOfBounds(const interpolation::Overflow& o, const QString& nomgenerique)
{
    using Source = interpolation::Overflow::Source;
    const QString none = QStringLiteral(" : aucune section n'a été calculée.");
    if (o.source == Source::Contour) {
        // Both tables are indexed by the contour number of the overflow, 0 upper, 1 lower, 2 top
        // view, so their order must stay in step.
        static const char* const names[3] = {"supérieur", "inférieur", "de la vue de dessus"};
        static const char* const files[3] = {"ZSUP.tmp", "ZINF.tmp", "ZCOTE.tmp"};
        // An interval is numbered by its far end: interval 3 is reported as lying between Z2 and
        // Z3.
        return QStringLiteral("Le contour %1 (fichier %2) donne au calcul des valeurs hors limites entre les "
                              "sections d'appui Z%3 et Z%4")
                   .arg(QString::fromUtf8(names[o.contour]), QString::fromLatin1(files[o.contour]),
                        records::numberText(float(o.interval - 1)), records::numberText(float(o.interval)))
               + none + QStringLiteral(" Reprendre ce contour et valider les contours avant de relancer le calcul.");
    }
    if (o.source == Source::Support) {
        const float m = float(o.support);
        return QStringLiteral("Le contour de la section d'appui Z%1 (fichier %2) donne au calcul des valeurs hors "
                              "limites")
                   .arg(records::numberText(m), records::outlineFileName(nomgenerique, m))
               + none + QStringLiteral(" Dessiner à nouveau cette section d'appui avant de relancer le calcul.");
    }
    // Neither source was set, so nothing is out of bounds and the empty text tells the caller to
    // go on.
    return {};
}

} // namespace

QString checkFinite(const interpolation::Inputs& in, const QString& nomgenerique)
{
    return outOfBounds(interpolation::findOverflow(in), nomgenerique);
}

// The range rule is handed over as a function, so the limit stays defined with the section file
// and not here.
QString checkWritable(const interpolation::Inputs& in, const std::vector<interpolation::StationPoints>& stations,
                      const QString& nomgenerique)
{
    return outOfBounds(interpolation::findOutOfRange(in, stations, sectionfile::writesInRange), nomgenerique);
}

} // namespace calcinputs
