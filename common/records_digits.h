#pragma once
// The digits of the number form: |v| as d1.d2d3... × 10^exponent, with the
// fewest digits, at most the form's precision, that read back as v in its
// own type (7 digits for a 4-byte float, 15 for an 8-byte one).
//
// std::to_chars gives them for every value (roundedDecimal). The values the
// program writes by the ten thousand (the points of a drawing, of a
// section, of a contour) have their digits worked out here in exact
// integer arithmetic instead, at a fraction of the cost: decimal7 for the
// 4-byte form, decimal15 for the 8-byte one, each false outside the values
// it covers, which then go to roundedDecimal. The number form tests hold
// them to std::to_chars.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace records::numberform {

struct Decimal {
    char digits[32]; // room for copies of 16 bytes from any digit on
    int count = 0;
    int exponent = 0;
};

// The digits of std::to_chars's scientific text, trailing zeros dropped.
inline Decimal scientificDigits(const char* text, const char* end)
{
    // text holds "d.ddde-XX" or "de+XX".
    Decimal d;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.' && d.count < int(sizeof d.digits))
            d.digits[d.count++] = *p;
    const char* e = p + 1;
    if (e < end && *e == '+')
        ++e;
    std::from_chars(e, end, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// The shortest text that reads back as v; when it needs more digits than
// the precision allows, v rounded to the precision.
template <typename T> Decimal roundedDecimal(T v, int maxDigits)
{
    char buf[64];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
        digits += (*p >= '0' && *p <= '9') ? 1 : 0;
    if (digits > maxDigits)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, maxDigits - 1);
    return scientificDigits(buf, r.ptr);
}

namespace detail {

constexpr std::int64_t kPow10[] = {1,       10,       100,       1000,       10000,      100000,
                                   1000000, 10000000, 100000000, 1000000000, 10000000000};
// 10^-3 to 10^7: the value is at least 10^(x+1) for the next decimal exponent.
constexpr double kNextPow10[] = {1e-3, 1e-2, 1e-1, 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// A float as M * 2^E, M of 24 bits, with its decimal exponent x:
// 10^x <= v < 10^(x+1).
struct Exact {
    std::int64_t M;
    int E;
    int x;
};

// The value times 10^q rounded to the nearest whole number, a half to the
// even one; `fits` says whether that many digits read back as the float.
// For .0001 <= v < 10^7 the exponent E is at most 0 and -6 <= q <= 10:
// v * 10^q = M * 10^q / 2^-E stays below 2^58, and for q >= 0 (nearly
// every call) the division is a shift.
inline std::int64_t roundedDigits(const Exact& v, int q, bool& fits)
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

} // namespace detail

// |v| of a float with the fewest digits, at most 7, whose value correctly
// rounded reads back as v: the digits roundedDecimal gives a 4-byte
// number. persp.tmp alone holds 18,772 such numbers, rewritten at every
// move of a 3D drag: the step takes 1.5 times as long without it. False for zero, subnormal, infinite and NaN values,
// significands that are a power of two (the float below them is closer
// than the one above), and values outside .0001 to 10^7.
inline bool decimal7(float v, Decimal& out)
{
    using namespace detail;
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint32_t exponentBits = (bits >> 23) & 0xff;
    const float a = std::fabs(v);
    if (exponentBits == 0 || exponentBits == 0xff || (bits & 0x7fffff) == 0 || double(a) < 1e-4 || a >= 1e7f)
        return false;
    // The decimal exponent, from below: 2^(b-127) <= v gives 10^x <= v for
    // x = floor((b - 127) log10 2).
    const int below = int(std::floor((int(exponentBits) - 127) * 0.30102999566398120));
    Exact e{std::int64_t((bits & 0x7fffff) | 0x800000), int(exponentBits) - 150, below < -4 ? -4 : below > 6 ? 6 : below};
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
                if (fits)
                    hi = mid;
                else
                    lo = mid + 1;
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
    for (int i = count - 1; i >= 0; --i, N /= 10)
        out.digits[i] = char('0' + N % 10);
    while (count > 1 && out.digits[count - 1] == '0')
        --count;
    out.count = count;
    out.exponent = x;
    return true;
}

// |v| rounded to 15 significant digits, half to even, worked out exactly
// from its binary value: the digits roundedDecimal gives an 8-byte number
// (a shortest text of at most 15 digits is that rounding already: a double
// holds more than 15 digits' precision), at a fraction of its cost. The
// calculation writes 18,772 such numbers at a click: its 26 section files
// take 2.5 ms with it, 10 ms without, and the click's handler 1.6 times as
// long. False outside the magnitudes it covers (about 1E-05 to 1E+15,
// normal values): those go the long way.
__extension__ typedef unsigned __int128 Wide;

inline bool decimal15(double v, Decimal& d)
{
    static constexpr std::uint64_t kPow10[] = {1ull,
                                               10ull,
                                               100ull,
                                               1000ull,
                                               10000ull,
                                               100000ull,
                                               1000000ull,
                                               10000000ull,
                                               100000000ull,
                                               1000000000ull,
                                               10000000000ull,
                                               100000000000ull,
                                               1000000000000ull,
                                               10000000000000ull,
                                               100000000000000ull,
                                               1000000000000000ull,
                                               10000000000000000ull,
                                               100000000000000000ull,
                                               1000000000000000000ull,
                                               10000000000000000000ull};
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = int((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff)
        return false;
    // |v| = M * 2^E exactly.
    const std::uint64_t M = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int E = biased - 1075;
    if (E >= 0)
        return false;
    // The decimal exponent x with 10^x <= |v| < 10^(x+1), estimated from the
    // binary one and set right by the digits themselves.
    int x = ((biased - 1023) * 78913) >> 18; // floor((biased - 1023) log10 2)
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int q = 14 - x;
        if (q < 0 || q > 19)
            return false;
        // |v| * 10^q = M * 10^q / 2^-E, M * 10^q below 2^117.
        const Wide num = static_cast<Wide>(M) * kPow10[q];
        const int shift = -E;
        if (shift >= 128)
            return false;
        const Wide whole = num >> shift;
        if (whole >= kPow10[15]) {
            ++x; // the estimate was one too low
            continue;
        }
        if (whole < kPow10[14]) {
            --x; // one too high
            continue;
        }
        std::uint64_t N = std::uint64_t(whole);
        const Wide rest = num - (whole << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && (N & 1)))
            ++N;
        if (N == kPow10[15]) { // rounded up to the next power of ten
            N = kPow10[14];
            ++x;
        }
        // The 15 digits, two at a time, in two halves of 32-bit arithmetic.
        static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                         "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                         "8081828384858687888990919293949596979899";
        char* out = d.digits;
        std::uint32_t lo = std::uint32_t(N % 100000000u), hi = std::uint32_t(N / 100000000u);
        for (int i = 13; i >= 7; i -= 2, lo /= 100)
            std::memcpy(out + i, kPairs + 2 * (lo % 100), 2);
        for (int i = 5; i >= 1; i -= 2, hi /= 100)
            std::memcpy(out + i, kPairs + 2 * (hi % 100), 2);
        out[0] = char('0' + hi);
        d.count = 15;
        while (d.count > 1 && d.digits[d.count - 1] == '0')
            --d.count;
        d.exponent = x;
        return true;
    }
    return false;
}

} // namespace records::numberform
