// The 8-byte number form is the number rounded to 15 significant digits,
// half to even, trailing zeros dropped: checked against the standard
// library's rounding over a wide spread of values and the cases at the
// edges of the rounding (ties, powers of ten, the limits of the plain form).
#include "common/records.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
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

} // namespace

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
