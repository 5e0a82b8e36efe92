#include "common/perspfile.h"

#include "common/records.h"
#include "common/records_plain.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace perspfile {

namespace {

// The 4-byte number item of the records (its text and one blank), written
// fast: persp.tmp is rewritten at every move of a drag. The records write
// the fewest digits, at most 7, whose value correctly rounded reads back as
// the number; here that search is done in exact integer arithmetic for the
// values a drawing holds (.0001 up to 10,000,000, written without exponent).
// Every other value is written by the records themselves.
constexpr std::int64_t kPow10[] = {1,          10,          100,          1000,          10000,
                                   100000,     1000000,     10000000,     100000000,     1000000000,
                                   10000000000};
// 10^-3 to 10^7: the value is at least 10^(x+1) for the next decimal exponent.
constexpr double kNextPow10[] = {1e-3, 1e-2, 1e-1, 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

struct Exact {
    std::int64_t M; // v = M * 2^E, M of 24 bits
    int E;
    int x;          // decimal exponent: 10^x <= v < 10^(x+1)
};

// The value times 10^q rounded to the nearest whole number, a half to the
// even one; `fits` says whether that many digits read back as the float.
// For .0001 <= v < 10^7 the exponent E is at most 0 and -6 <= q <= 10:
// v * 10^q = M * 10^q / 2^-E stays below 2^58, and for q >= 0 (nearly
// every call) the division is a shift.
std::int64_t roundedDigits(const Exact& v, int q, bool& fits)
{
    const int s = -v.E;
    std::uint64_t num = std::uint64_t(v.M), den = std::uint64_t(1) << s;
    std::uint64_t N, r;
    if (q >= 0) {
        num *= std::uint64_t(kPow10[q]);
        N = num >> s;
        r = num & (den - 1);
    } else {
        den *= std::uint64_t(kPow10[-q]);
        N = num / den;
        r = num - N * den;
    }
    // Twice the distance from the rounded value to v, in units of 1 / den.
    std::uint64_t d = 2 * r;
    if (2 * r > den || (2 * r == den && (N & 1))) {
        ++N;
        d = 2 * (den - r);
    }
    // Within half the spacing 2^E of the floats around v.
    const std::uint64_t half = q >= 0 ? std::uint64_t(kPow10[q]) : 1;
    fits = d < half || (d == half && (v.M & 1) == 0);
    return std::int64_t(N);
}

// Writes the item at p, which has room for kItemRoom characters, and
// returns its end.
constexpr int kItemRoom = 24;

char* appendF4(char* p, float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint32_t exponentBits = (bits >> 23) & 0xff;
    const float a = std::fabs(v);
    // Zero, subnormal, infinite and NaN values, significands that are a power
    // of two (with the float below them closer than the one above), and
    // values written with an exponent go the long way.
    if (exponentBits == 0 || exponentBits == 0xff || (bits & 0x7fffff) == 0 || double(a) < 1e-4 || a >= 1e7f) {
        const QByteArray t = records::numberText(v).toLatin1();
        const qsizetype n = std::min<qsizetype>(t.size(), kItemRoom - 1);
        std::memcpy(p, t.constData(), size_t(n));
        p[n] = ' ';
        return p + n + 1;
    }
    // The decimal exponent, from below: 2^(b-127) <= v gives 10^x <= v for
    // x = floor((b - 127) log10 2).
    const int below = int(std::floor((int(exponentBits) - 127) * 0.30102999566398120));
    Exact e{std::int64_t((bits & 0x7fffff) | 0x800000), int(exponentBits) - 150, std::clamp(below, -4, 6)};
    while (e.x < 6 && double(a) >= kNextPow10[e.x + 4])
        ++e.x;

    // The fewest digits that fit; fitting is kept as digits are added, and a
    // computed value seldom fits in fewer than 7.
    bool fits = false;
    int n = 7;
    std::int64_t N = roundedDigits(e, 6 - e.x, fits);
    if (fits) {
        bool fits6 = false;
        const std::int64_t N6 = roundedDigits(e, 5 - e.x, fits6);
        if (fits6) {
            int lo = 1, hi = 6;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                roundedDigits(e, mid - 1 - e.x, fits);
                if (fits) hi = mid; else lo = mid + 1;
            }
            n = lo;
            N = n == 6 ? N6 : roundedDigits(e, n - 1 - e.x, fits);
        }
    }
    int x = e.x;
    int count = n;
    if (N == kPow10[n]) { // rounded up to the next power of ten
        N = 1;
        count = 1;
        ++x;
    }
    char digits[16];
    for (int i = count - 1; i >= 0; --i, N /= 10)
        digits[i] = char('0' + N % 10);
    int m = count;
    while (m > 1 && digits[m - 1] == '0')
        --m;

    char* s = p;
    int k = 0;
    s[k++] = v < 0 ? '-' : ' ';
    if (x >= 7) {
        s[k++] = digits[0];
        if (m > 1) {
            s[k++] = '.';
            for (int i = 1; i < m; ++i)
                s[k++] = digits[i];
        }
        s[k++] = 'E';
        s[k++] = '+';
        s[k++] = char('0' + x / 10);
        s[k++] = char('0' + x % 10);
    } else if (x >= 0) {
        for (int i = 0; i < std::max(m, x + 1); ++i) {
            if (i == x + 1)
                s[k++] = '.';
            s[k++] = i < m ? digits[i] : '0';
        }
    } else {
        s[k++] = '.';
        for (int i = 0; i < -x - 1; ++i)
            s[k++] = '0';
        for (int i = 0; i < m; ++i)
            s[k++] = digits[i];
    }
    s[k++] = ' ';
    return p + k;
}

} // namespace

QString fileName() { return QStringLiteral("persp.tmp"); }

bool write(const QString& path, const Drawing& d)
{
    const size_t count = std::min(d.X.size(), d.Y.size());
    // A value that is not finite is never written: such a drawing leaves
    // the file empty and the write failed.
    const auto isFinite = [](float v) { return std::isfinite(v); };
    const bool finite = std::all_of(d.X.begin(), d.X.begin() + qsizetype(count), isFinite)
                        && std::all_of(d.Y.begin(), d.Y.begin() + qsizetype(count), isFinite);
    QByteArray bytes;
    if (count > 0 && finite) {
        const QByteArray name = records::toWindows1252(d.name);
        bytes.resize(qsizetype(name.size() + 2 + count * (2 * kItemRoom + 2)));
        char* p = bytes.data();
        std::memcpy(p, name.constData(), size_t(name.size()));
        p += name.size();
        *p++ = '\r';
        *p++ = '\n';
        for (size_t j = 0; j < count; ++j) {
            p = appendF4(p, d.X[j]);
            p = appendF4(p, d.Y[j]);
            *p++ = '\r';
            *p++ = '\n';
        }
        bytes.truncate(p - bytes.data());
    }
    // Rewritten in place and cut to its new length: a scratch file written
    // at every drawing needs no safe replacement, and truncating first would
    // make the file system flush it each time.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const bool ok = finite && f.write(bytes) == bytes.size() && f.resize(bytes.size()) && f.flush();
    if (!ok)
        f.resize(0); // never a mixture of two drawings
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

ReadStatus read(const QString& path, int n, Drawing& out)
{
    out = Drawing{};
    QByteArray bytes;
    if (!records::plain::wholeFile(path, bytes))
        return ReadStatus::Missing;
    const size_t count = n > 0 ? size_t(n) * kPointsPerStation : 0;

    // The file as this writer leaves it, read straight.
    if (count > 0 && !bytes.isEmpty()) {
        const char* p = bytes.constData();
        const char* end = p + bytes.size();
        out.name = records::plain::line(p, end);
        out.X.resize(count);
        out.Y.resize(count);
        size_t j = 0;
        while (j < count && records::plain::number(p, end, out.X[j]) && records::plain::number(p, end, out.Y[j]))
            ++j;
        if (j == count)
            return ReadStatus::Ok;
        out = Drawing{};
    }

    records::RecordReader r = records::RecordReader::fromBytes(bytes);
    // The name is taken as the whole line, so a comma cannot split it.
    if (n < 1 || r.atEnd() || !r.line(out.name))
        return ReadStatus::Short;
    out.X.resize(count);
    out.Y.resize(count);
    for (size_t j = 0; j < count; ++j) {
        if (!r.f4(out.X[j]) || !r.f4(out.Y[j])) {
            out.X.resize(j);
            out.Y.resize(j);
            return ReadStatus::Short;
        }
    }
    return ReadStatus::Ok;
}

} // namespace perspfile
