// The 8-byte number form is the number rounded to 15 significant digits,
// half to even, trailing zeros dropped; the 4-byte form is the shortest
// decimal that reads back as the float, rounded to 7 digits when longer.
// Both are checked against the standard library's conversions over a wide
// spread of values and the cases at the edges of the rounding (ties,
// powers of ten and of two, the limits of the plain form).
#include "common/records.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

double readBack(const std::string& text)
{
    std::string t = text;
    for (char& c : t)
        if (c == 'E')
            c = 'e';
    const size_t start = t.find_first_not_of(' ');
    double v = 0;
    std::from_chars(t.data() + start, t.data() + t.size(), v);
    return v;
}

// v rounded to 15 significant digits by the standard library, as a value.
double rounded15(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    double back = 0;
    std::from_chars(buf, r.ptr, back);
    return back;
}

// The 4-byte form's decimal by the standard library, as a value: the
// shortest text that reads back as v, or v rounded to 7 digits.
double shortestOrSeven(float v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
        digits += *p >= '0' && *p <= '9';
    if (digits > 7)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    double back = 0;
    std::from_chars(buf, r.ptr, back);
    return back;
}

} // namespace

TEST(RecordsNumber, FloatFormIsTheShortestOfAtMostSevenDigits)
{
    std::vector<float> values = {
        1e-4f, 9.99e-5f, 1.00001e-4f, 1e7f, 9999999.f, 9999999.5f, 1234567.f, 12345678.f, 0.1f, 1.f / 3, 0.000979745f,
        std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
    };
    for (int b = -30; b <= 30; ++b) {
        values.push_back(std::ldexp(1.f, b)); // a power of two: the float below is closer
        values.push_back(std::nextafter(std::ldexp(1.f, b), 0.f));
        values.push_back(std::nextafter(std::ldexp(1.f, b), 1e30f));
        values.push_back(std::pow(10.f, float(b) / 4));
    }
    std::mt19937 rng(7);
    for (int i = 0; i < 300000; ++i) {
        const float v = std::bit_cast<float>(std::uint32_t(rng()));
        if (std::isfinite(v) && v != 0)
            values.push_back(v);
    }
    // Values of a drawing in millimetres, and decimals of six digits, which
    // a float may give back in fewer digits than its 7-digit rounding.
    std::uniform_real_distribution<float> mm(-2000, 2000);
    for (int i = 0; i < 100000; ++i)
        values.push_back(mm(rng));
    for (int i = 0; i < 100000; ++i) {
        char decimal[32];
        std::snprintf(decimal, sizeof decimal, "%.5e", std::ldexp(1 + (i % 2000) * 1e-5, i / 2000 - 25));
        values.push_back(std::strtof(decimal, nullptr));
    }

    int shown = 0;
    for (const float v : values) {
        const std::string text = records::numberText(v).toStdString();
        if (readBack(text) != shortestOrSeven(v) && shown++ < 10)
            ADD_FAILURE() << "value " << std::hexfloat << v << " written " << text;
        const std::string digits = text.substr(0, text.find('E'));
        if (digits.find('.') != std::string::npos && digits.back() == '0' && shown++ < 10)
            ADD_FAILURE() << "value " << v << " written " << text;
    }
}

TEST(RecordsNumber, DoubleFormIsRoundedToFifteenDigits)
{
    std::vector<double> values = {
        100000000000000.5,   100000000000001.5,    1234567890123.125,  1234567890123.375, // ties
        0.99999999999999994, 9.9999999999999995e-5, 99999999999999.99, 999999999999999.9,
        9999999999999999.0,  1e15,                  1e-5,              2.5e-5,
        0.1,                 12.5,                  1234567.0,         123456789012345678.0,
        1e-300,              4.9e-324,              1.7976931348623157e308, 0.30000000000000004,
        2.0 / 3,             -1.0 / 3,              1e21 / 7,          15.000000000000002,
    };
    std::mt19937_64 rng(12);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-8, 17);
    for (int i = 0; i < 200000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        values.push_back(i % 2 ? v : -v);
    }
    // Values of a calculation in millimetres, with all their binary digits.
    std::uniform_real_distribution<double> mm(-2000, 2000);
    for (int i = 0; i < 100000; ++i)
        values.push_back(mm(rng));

    int shown = 0;
    for (const double v : values) {
        const std::string text = records::numberText(v).toStdString();
        const double expected = rounded15(v);
        if (readBack(text) != expected && shown++ < 10)
            ADD_FAILURE() << "value " << std::scientific << v << " written " << text << ", rounded "
                          << expected;
        // No trailing zero in the digits.
        const size_t e = text.find('E');
        const std::string digits = text.substr(0, e);
        if (digits.find('.') != std::string::npos && digits.back() == '0' && shown++ < 10)
            ADD_FAILURE() << "value " << v << " written " << text;
    }
}
