/*
 * Reads, checks and writes section files, and builds the header line and file names that go with
 * them. A read of exactly 361 points first tries a direct parse of the bytes and starts again with
 * the records reader if that fails; a read to the end goes straight to the records reader. Points
 * and spacing are parsed as doubles and narrowed to their stored type after a range check. Writing
 * tests the numbers before opening the file, so a refused section leaves the existing one alone.
 */
#include "common/sectionfile.h"

#include "common/records.h"
#include "common/records_plain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sectionfile {

bool inRange(double v) { return std::fabs(v) <= double(std::numeric_limits<float>::max()); } // false for a NaN

bool writesInRange(double v)
{
    if (!std::isfinite(v))
        return false;
    // Twice the value still within: the rounding of the written form,
    // some 1E-15 of it, cannot take it out.
    if (inRange(2 * v))
        return true;
    // Values above half the limit are judged by their written form. The largest float,
    // 3.4028234663852886E38, becomes 3.40282346638529E38 at 15 digits, just above the limit, so it
    // is refused here although inRange accepts it.
    const QByteArray text = records::numberText(v).toLatin1().trimmed();
    double back = 0;
    const std::from_chars_result r = std::from_chars(text.constData(), text.constData() + text.size(), back);
    return r.ec == std::errc() && r.ptr == text.constData() + text.size() && inRange(back);
}

namespace {

// One number as the decimal written, kept in T once it lies within range.
template <class T> bool readNumber(records::RecordReader& in, T& v)
{
    double d = 0;
    // The range is tested on the double, since a value beyond a float's range must not reach the
    // cast below. On failure v keeps its old value.
    if (!in.f8(d) || !inRange(d))
        return false;
    v = T(d);
    return true;
}

template <class T> bool plainNumber(const char*& p, const char* end, T& v)
{
    double d = 0;
    if (!records::plain::number(p, end, d) || !inRange(d))
        return false;
    v = T(d);
    return true;
}

void writePair(records::RecordWriter& out, float x, float y) { out.f4(x).f4(y); }
void writePair(records::RecordWriter& out, double x, double y) { out.f8(x).f8(y); }

template <class T> ReadStatus readSection(records::RecordReader& in, SectionData<T>& out, ReadCount count)
{
    out = SectionData<T>{};
    if (!in.isOpen())
        return ReadStatus::Missing;
    if (!in.line(out.header) || !readNumber(in, out.spacing))
        return ReadStatus::Short;

    const int wanted = count == ReadCount::Exactly361 ? kPointCount : kMaxPoints;
    while (out.count() < wanted) {
        // The end is accepted between pairs; a file that stops after an x fails at its y and gives
        // Short.
        if (in.atEnd())
            break;
        T x{}, y{};
        if (!readNumber(in, x) || !readNumber(in, y))
            return ReadStatus::Short;
        out.x.push_back(x);
        out.y.push_back(y);
    }
    if (count == ReadCount::Exactly361)
        return out.count() == kPointCount ? ReadStatus::Ok : ReadStatus::Short;
    // The loop stops at 400 pairs or at the end of the file, so exactly 400 pairs pass and
    // anything after them gives TooLong.
    if (!in.atEnd())
        return ReadStatus::TooLong;
    return out.count() >= 2 ? ReadStatus::Ok : ReadStatus::Short;
}

// The 361 points of a file as the writer leaves it, read straight; false
// (with `out` emptied) for anything else, which the records reader reads.
template <class T> bool readPlain(const QByteArray& bytes, SectionData<T>& out)
{
    out = SectionData<T>{};
    if (bytes.isEmpty())
        return false;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    out.header = records::plain::line(p, end);
    // Both vectors get their full size first so the numbers can be parsed in place. The reset
    // further down keeps a half-filled set, which would still count 361 points, from reaching the
    // caller.
    out.x.resize(kPointCount);
    out.y.resize(kPointCount);
    bool ok = plainNumber(p, end, out.spacing);
    for (size_t i = 0; ok && i < size_t(kPointCount); ++i)
        ok = plainNumber(p, end, out.x[i]) && plainNumber(p, end, out.y[i]);
    if (!ok)
        out = SectionData<T>{};
    return ok;
}

template <class T> ReadStatus readBytesAs(const QByteArray& bytes, SectionData<T>& out, ReadCount count)
{
    // The direct parse does not look beyond point 360, so it suits Exactly361 alone. When it
    // fails, the status comes from the records reader.
    if (count == ReadCount::Exactly361 && readPlain(bytes, out))
        return ReadStatus::Ok;
    records::RecordReader in = records::RecordReader::fromBytes(bytes);
    return readSection(in, out, count);
}

template <class T> ReadStatus readSection(const QString& path, SectionData<T>& out, ReadCount count)
{
    QByteArray bytes;
    if (!records::plain::wholeFile(path, bytes)) {
        out = SectionData<T>{};
        return ReadStatus::Missing;
    }
    return readBytesAs(bytes, out, count);
}

// Whether a point reads back within range as the writer writes it: a
// 4-byte number's shortest form always does.
bool writable(float v) { return inRange(double(v)); }
bool writable(double v) { return writesInRange(v); }

template <class T>
bool writeSection(const QString& path, const QString& header, float spacing, std::span<const T> x,
                  std::span<const T> y, Replace replace)
{
    // Points pair up by index; surplus values in the longer span are neither checked nor written.
    const size_t n = std::min(x.size(), y.size());
    // What no reader would take is never written, and the old file stays.
    auto writableT = [](T v) { return writable(v); };
    if (!writable(spacing) || !std::all_of(x.begin(), x.begin() + std::ptrdiff_t(n), writableT)
        || !std::all_of(y.begin(), y.begin() + std::ptrdiff_t(n), writableT))
        return false;
    records::RecordWriter out(path, replace == Replace::Safe ? records::OpenMode::SaveCopy : records::OpenMode::Write);
    if (!out.isOpen())
        return false;
    out.text(header);
    out.endRecord();
    out.f4(spacing);
    out.endRecord();
    for (size_t i = 0; i < n; ++i) {
        writePair(out, x[i], y[i]);
        out.endRecord();
    }
    return out.close();
}

template <class T> bool writeSection(const QString& path, const SectionData<T>& s, Replace replace)
{
    // T is spelled out because the compiler cannot deduce the T of a std::span parameter from a
    // std::vector.
    return writeSection<T>(path, s.header, s.spacing, s.x, s.y, replace);
}

} // namespace

ReadStatus read(const QString& path, Section& out, ReadCount count) { return readSection(path, out, count); }
ReadStatus read(const QString& path, Section8& out, ReadCount count) { return readSection(path, out, count); }
ReadStatus readBytes(const QByteArray& bytes, Section& out) { return readBytesAs(bytes, out, ReadCount::Exactly361); }
ReadStatus readBytes(const QByteArray& bytes, Section8& out) { return readBytesAs(bytes, out, ReadCount::Exactly361); }

bool write(const QString& path, const Section& s, Replace replace) { return writeSection(path, s, replace); }
bool write(const QString& path, const Section8& s, Replace replace) { return writeSection(path, s, replace); }
bool write(const QString& path, const QString& header, float spacing, std::span<const double> x,
           std::span<const double> y, Replace replace)
{
    return writeSection(path, header, spacing, x, y, replace);
}

QString headerLine(const QString& commentaire, const QString& fileName)
{
    return QStringLiteral("§") + commentaire + QStringLiteral("=>>") + fileName;
}

QString seriesPrefix(const QString& sectionName)
{
    return sectionName.size() >= 6 ? sectionName.left(sectionName.size() - 6) : QString();
}

QChar seriesLetter(const QString& sectionName)
{
    // Five characters suffice here while the prefix needs six, so c.sct gives the letter c with an
    // empty prefix.
    return sectionName.size() >= 5 ? sectionName.at(sectionName.size() - 5) : QChar();
}

QString seriesFileName(const QString& prefix, QChar letter)
{
    return prefix + QStringLiteral("_") + letter + QStringLiteral(".sct");
}

// avion_a.sct and avion_c.sct give the names for a, b and c. The prefix of finserie is not
// compared, and a last letter below the first gives an empty list.
std::vector<QString> seriesFiles(const QString& debutserie, const QString& finserie)
{
    std::vector<QString> names;
    const QChar first = seriesLetter(debutserie);
    const QChar last = seriesLetter(finserie);
    if (first.isNull() || last.isNull())
        return names;
    const QString prefix = seriesPrefix(debutserie);
    for (int c = first.unicode(); c <= int(last.unicode()); ++c)
        names.push_back(seriesFileName(prefix, QChar(char16_t(c))));
    return names;
}

QString dxfName(const QString& sectionName)
{
    // The clamp matters for names under 4 characters: QString::left returns the whole string for a
    // negative length, whereas 0 leaves just .dxf.
    return sectionName.left(std::max<qsizetype>(0, sectionName.size() - 4)) + QStringLiteral(".dxf");
}

} // namespace sectionfile
