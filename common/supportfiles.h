#pragma once
// The support-section editor's files, one reader and one writer each: the
// drawing file `dessinappui` ("Z 0.dat", ...), the outline file `contourappui`
// (nomgenerique + "_Z 0.dat", ...) that the section calculation reads, and the
// two temporary files of the shaping, temporaire.dat and temporaire1.dat.
// Every number in them is a 4-byte float (the outline file can also be read
// as 8-byte values). Readers return false when the file
// is missing or holds fewer records than asked; writers return false when the
// file could not be written whole.
#include <QString>
#include <vector>

namespace supportfiles {

// Temporary files of the shaping, in the working folder.
inline const char* const sampleFile = "temporaire.dat";  // samples of the curves
inline const char* const pickedFile = "temporaire1.dat"; // one sample per degree

// ---- `dessinappui`: the header `absappui`, then one record per point.

// One record: k, the point as clicked X, Y (mm from the symmetry plane and
// above the fuselage axis) and, for a Bézier record, the segment P0 to P3 in
// twips of the drawing area. A linear record has the first three items only.
struct DrawingRecord {
    float k = 0;
    float X = 0;
    float Y = 0;
    bool bezier = false;
    float p[8] = {}; // P0x, P0y, P1x, P1y, P2x, P2y, P3x, P3y

    float px(int i) const { return p[2 * i]; }
    float py(int i) const { return p[2 * i + 1]; }
    void setPoint(int i, float x, float y)
    {
        p[2 * i] = x;
        p[2 * i + 1] = y;
    }
};

struct Drawing {
    float absappui = 0; // header: the support section's position, mm
    std::vector<DrawingRecord> records;
};

// Creates the file anew with its header and its first record.
bool createDrawing(const QString& path, float absappui, const DrawingRecord& first);
// Adds one record after the existing ones.
bool appendDrawingRecord(const QString& path, const DrawingRecord& record);
// Rewrites the whole file: header, then the records in order.
bool writeDrawing(const QString& path, const Drawing& drawing);
// Reads the header and the first `count` records, each line on its own (a
// line of 11 numbers is a Bézier record, of 3 a linear one). False when the
// file is missing, shorter, or holds a line of neither kind.
bool readDrawing(const QString& path, int count, Drawing& out);

// ---- temporaire.dat and temporaire1.dat: one line of three 4-byte numbers
// per point, a key then X, Y (mm). The key of a sample (temporaire.dat) is
// the record number k of its segment; that of a picked point
// (temporaire1.dat) its degree index A, 0 to 180.
struct KeyedPoint {
    float key = 0;
    float X = 0;
    float Y = 0;
};
using Sample = KeyedPoint;     // key: k
using AnglePoint = KeyedPoint; // key: A

// Writes the points, anew (temporaire.dat) or after whatever the file holds
// (temporaire1.dat, which the shaping empties first).
enum class PointsWrite { Create, Append };
bool writePoints(const QString& path, const std::vector<KeyedPoint>& points, PointsWrite how);
// Reads every point up to the end of the file.
bool readPoints(const QString& path, std::vector<KeyedPoint>& out);

// ---- `contourappui`: line 1 `absappui`, `numappui`; then 361 lines θ, X, Y
// for θ = 0 to 360 (mm; θ counter-clockwise from the right horizontal, 90 the
// top, X negative on the mirrored left half).
constexpr int kOutlineLines = 361;

// `Real` is the type the numbers are read as: float (4-byte) for the editor,
// double (8-byte) for the section calculation, which reads this file's
// numbers as 8-byte values.
template <class Real>
struct BasicOutlineLine {
    Real theta = 0;
    Real X = 0;
    Real Y = 0;
};
template <class Real>
struct BasicSupportOutline {
    Real absappui = 0; // position of the support section, mm from the nose
    Real numappui = 0; // its index
    std::vector<BasicOutlineLine<Real>> lines; // kOutlineLines of them
};
using OutlineLine = BasicOutlineLine<float>;
using SupportOutline = BasicSupportOutline<float>;
using SupportOutline8 = BasicSupportOutline<double>;

// Creates the file anew (an earlier outline of the same support section is replaced).
bool writeOutline(const QString& path, const SupportOutline& outline);
// Reads the header and the 361 lines, every number as a 4-byte or as an
// 8-byte value (within a 4-byte value's range); false when the file is
// missing, short or damaged. The lines are read by their angles: a line
// whose θ is not the one expected there (a line doubled, missing or
// misnumbered), or anything after the line of θ = 360, is damage.
bool readOutline(const QString& path, SupportOutline& out);
bool readOutline(const QString& path, SupportOutline8& out);

} // namespace supportfiles
