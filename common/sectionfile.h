#pragma once
// The section file of one station (".sct"): the main product of the program.
//
//   line 1      header: "§" + comment + "=>>" + the file's own name
//   line 2      station spacing in mm (4-byte number)
//   lines 3..   point i = 0 to 360, one per degree counter-clockwise from the
//               right horizontal: x (half-width side, right positive), y (up)
//
// The calculation writes its points as 8-byte numbers (the nose and tail
// stations: the support outlines' numbers as read); a saved copy rewrites
// them as 4-byte numbers. Line 1 is always read as the whole line, so a
// comment holding a comma or a quote still reads back as one header.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <span>
#include <vector>

namespace sectionfile {

// Points of a section: one per degree, 0 to 360 (point 360 repeats point 0).
inline constexpr int kPointCount = 361;
// The copy and export point lists hold at most this many points.
inline constexpr int kMaxPoints = 400;

// Whether a number lies within the range of a section file: a 4-byte
// number's, whatever type it is read into, since the copies, the DXF export,
// the 3D views and the prints take the points as 4-byte values. Every reader
// takes each number as the decimal written, within this range, and refuses
// the file otherwise (ReadStatus::Short); the writer writes no number beyond
// it, and the calculation checks its results (writesInRange) before writing any.
bool inRange(double v);
// Whether an 8-byte number, written as the writer writes it (rounded to 15
// digits), reads back within range: the test of a point before it is
// written. False for a value that is not finite.
bool writesInRange(double v);

// One section file in memory. T is the type the points are held in: float
// for the copies and the readers that take 4-byte numbers, double for the
// calculation.
template <class T> struct SectionData {
    QString header;      // line 1, whole
    float spacing = 0;   // line 2, `pasmm`
    std::vector<T> x, y; // points in file order
    int count() const { return int(x.size()); }
};
using Section = SectionData<float>;
using Section8 = SectionData<double>;

enum class ReadStatus {
    Ok,
    Missing,  // the file cannot be opened
    Short,    // fewer point pairs than asked, or an item that is no number in range
    TooLong,  // more than kMaxPoints pairs (reading to the end)
};

// How many point pairs a reader takes.
enum class ReadCount {
    Exactly361, // the 361 points; anything after them is ignored
    ToEnd,      // every pair up to the end of the file, at most kMaxPoints
};

// Reads a section file. On any status other than Ok the points read so far
// are kept in `out` (the header and spacing when they were read).
ReadStatus read(const QString& path, Section& out, ReadCount count = ReadCount::Exactly361);
ReadStatus read(const QString& path, Section8& out, ReadCount count = ReadCount::Exactly361);
// The same, from the bytes of a section file already in memory.
ReadStatus readBytes(const QByteArray& bytes, Section& out);
ReadStatus readBytes(const QByteArray& bytes, Section8& out);

// How a write replaces an existing file. Safe: the new file takes the old
// one's place only once it is complete and on the disk, so a failed write
// leaves the old file as it was (the copies the user keeps). InPlace:
// written straight over the old one (the working files, which every
// calculation writes anew); a failed write leaves no file.
enum class Replace { Safe, InPlace };

// Writes a section file anew: the header as given, the spacing, then every
// point of `s`. Section writes the points as 4-byte numbers, Section8 as
// 8-byte numbers. False when the file cannot be written completely; a
// number that would not read back within range is refused before the file
// is touched.
bool write(const QString& path, const Section& s, Replace replace = Replace::Safe);
bool write(const QString& path, const Section8& s, Replace replace = Replace::Safe);
// As a Section8 of these parts, written from where the points are kept.
bool write(const QString& path, const QString& header, float spacing, std::span<const double> x,
           std::span<const double> y, Replace replace = Replace::Safe);

// Line 1 for a comment and the file's own name: §Maquette=>>avion_c.sct.
QString headerLine(const QString& commentaire, const QString& fileName);

// Names of a series: avion_c.sct has the prefix "avion" (the name without
// its last 6 characters) and the letter 'c' (the fifth character from the
// end). Names too short to hold them give an empty prefix and a null letter.
QString seriesPrefix(const QString& sectionName);
QChar seriesLetter(const QString& sectionName);
// prefix + "_" + letter + ".sct"
QString seriesFileName(const QString& prefix, QChar letter);
// The file names of a series: the prefix of the first name with every
// letter from the first name's to the last name's, ascending; empty when a
// name is too short to hold a letter.
std::vector<QString> seriesFiles(const QString& debutserie, const QString& finserie);

// The DXF name of a section file: the name without its last 4 characters,
// then ".dxf" (proto_b.sct gives proto_b.dxf).
QString dxfName(const QString& sectionName);

} // namespace sectionfile
