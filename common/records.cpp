// The number form and the record writer and reader.
#include "common/records.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace records {
namespace {

// Significant digits of the written form: 4-byte float, 8-byte float.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// |v| = d1.d2d3... × 10^exponent, with the fewest digits (at most maxDigits)
// that read back as v in its own type.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <typename T>
Decimal shortestDecimal(T v, int maxDigits)
{
    char buf[64];
    // The shortest text that reads back as v; when it needs more digits than
    // the precision allows, v rounded to the precision.
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
        digits += (*p >= '0' && *p <= '9') ? 1 : 0;
    if (digits > maxDigits)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, maxDigits - 1);
    // buf holds "d.ddde-XX" or "de+XX".
    Decimal d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            d.digits += *p;
    const char* e = p + 1;
    if (e < r.ptr && *e == '+')
        ++e;
    std::from_chars(e, r.ptr, d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The written form without its trailing blank. The exponent form is used
// when the decimal exponent is below -4 or reaches the precision, as BASIC
// prints numbers: 1E+07 for a float, 1E+15 for a double, 2.5E-05, while
// .0001 and 1234567 stay plain. Non-finite values (never written by a sound
// calculation) are written so that the reader gives them back.
template <typename T>
QString formatNumber(T v, int precision)
{
    if (std::isnan(v))
        return QStringLiteral(" NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral(" Inf");
    if (v == 0)
        return QStringLiteral(" 0"); // negative zero too
    const Decimal d = shortestDecimal(std::fabs(v), precision);
    const int x = d.exponent;
    const int n = int(d.digits.size());
    std::string s(1, v < 0 ? '-' : ' ');
    if (x < -4 || x >= precision) {
        s += d.digits[0];
        if (n > 1)
            s += '.' + d.digits.substr(1);
        s += x < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(x));
        if (e.size() < 2)
            e.insert(0, 1, '0');
        s += e;
    } else if (x >= 0) {
        if (n <= x + 1)
            s += d.digits + std::string(std::size_t(x + 1 - n), '0');
        else
            s += d.digits.substr(0, std::size_t(x + 1)) + '.' + d.digits.substr(std::size_t(x + 1));
    } else {
        s += '.' + std::string(std::size_t(-x - 1), '0') + d.digits;
    }
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Length of the longest leading part of s that reads as a number: sign,
// digits with one point, then an exponent (E or D, sign, digits) when it is
// complete. 0 when no digit starts it.
std::size_t numberPrefix(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(s[i]); ++i)
        ++digits;
    if (i < n && s[i] == '.')
        for (++i; i < n && isDigit(s[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        std::size_t k = j;
        while (k < n && isDigit(s[k]))
            ++k;
        if (k > j)
            i = k;
    }
    return i;
}

// Whether a number text (a full numberPrefix) lies below 1 in magnitude:
// decides between zero and infinity when it is out of range.
bool belowOne(std::string_view s)
{
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    long long mag = -1; // decimal exponent of the first nonzero digit
    bool found = false;
    long long intDigits = 0;
    long long zerosAfterPoint = 0;
    bool afterPoint = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            afterPoint = true;
        } else if (!found) {
            if (s[i] != '0') {
                found = true;
                mag = afterPoint ? -(zerosAfterPoint + 1) : 0;
            } else if (afterPoint) {
                ++zerosAfterPoint;
            }
        } else if (!afterPoint) {
            ++intDigits;
        }
    }
    if (!found)
        return true;
    if (mag == 0)
        mag = intDigits;
    long long exp = 0;
    if (i < s.size()) { // exponent letter
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        for (; i < s.size(); ++i)
            exp = std::min(exp * 10 + (s[i] - '0'), 1000000000LL);
        if (negative)
            exp = -exp;
    }
    return mag + exp < 0;
}

// Reads a full numberPrefix into T; out of range gives a signed zero or
// infinity and false.
template <typename T>
bool parseNumber(std::string_view prefix, T& out)
{
    std::string t(prefix.substr(prefix[0] == '+' ? 1 : 0));
    for (char& c : t)
        if (c == 'd' || c == 'D')
            c = 'e';
    T v{};
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc()) {
        out = v;
        return true;
    }
    const T sign = t[0] == '-' ? T(-1) : T(1);
    out = belowOne(t) ? sign * T(0) : sign * std::numeric_limits<T>::infinity();
    return false;
}

} // namespace

QString numberText(float value) { return formatNumber(value, kFloatDigits); }
QString numberText(double value) { return formatNumber(value, kDoubleDigits); }

QString numberText(std::int16_t value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

double leadingNumber(const QString& text)
{
    QString packed = text;
    packed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    const QByteArray bytes = packed.toLatin1();
    const std::string_view s(bytes.constData(), std::size_t(bytes.size()));
    const std::size_t n = numberPrefix(s);
    if (n == 0)
        return 0;
    double v = 0;
    parseNumber(s.substr(0, n), v);
    return v;
}

// ---------------------------------------------------------------- writer

RecordWriter::RecordWriter(const QString& path, OpenMode mode)
    : path_(path)
{
    if (mode == OpenMode::Write) {
        auto f = std::make_unique<QSaveFile>(path);
        f->setDirectWriteFallback(true); // a writable file in a read-only folder
        ok_ = f->open(QIODevice::WriteOnly);
        file_ = std::move(f);
    } else if (mode == OpenMode::Append) {
        auto f = std::make_unique<QFile>(path);
        ok_ = f->open(QIODevice::WriteOnly | QIODevice::Append);
        file_ = std::move(f);
    }
    if (!ok_)
        file_.reset(); // a writer opened for reading stays closed too
}

RecordWriter::~RecordWriter() { close(); }

bool RecordWriter::isOpen() const { return file_ != nullptr; }
bool RecordWriter::ok() const { return ok_; }
QString RecordWriter::path() const { return path_; }

RecordWriter& RecordWriter::f4(float v)
{
    line_ += numberText(v).toLatin1() + ' ';
    return *this;
}

RecordWriter& RecordWriter::f8(double v)
{
    line_ += numberText(v).toLatin1() + ' ';
    return *this;
}

RecordWriter& RecordWriter::i16(std::int16_t v)
{
    line_ += numberText(v).toLatin1() + ' ';
    return *this;
}

RecordWriter& RecordWriter::text(const QString& t)
{
    line_ += toWindows1252(t);
    return *this;
}

void RecordWriter::endRecord()
{
    line_ += "\r\n";
    if (file_ && ok_ && file_->write(line_) != line_.size())
        ok_ = false;
    line_.clear();
}

bool RecordWriter::close()
{
    if (!file_)
        return ok_;
    if (!line_.isEmpty())
        endRecord();
    if (auto* save = qobject_cast<QSaveFile*>(file_.get())) {
        if (!ok_)
            save->cancelWriting(); // keep the earlier file
        ok_ = save->commit() && ok_;
    } else {
        ok_ = file_->flush() && ok_;
        file_->close();
        ok_ = ok_ && file_->error() == QFileDevice::NoError;
    }
    file_.reset();
    return ok_;
}

// ---------------------------------------------------------------- reader

RecordReader::RecordReader(const QString& path)
{
    QFile f(path);
    open_ = f.open(QIODevice::ReadOnly);
    if (open_)
        data_ = f.readAll();
    ok_ = open_;
}

RecordReader RecordReader::fromBytes(const QByteArray& bytes)
{
    RecordReader r;
    r.data_ = bytes;
    r.open_ = true;
    return r;
}

bool RecordReader::isOpen() const { return open_; }
bool RecordReader::ok() const { return ok_; }

bool RecordReader::atEnd() const
{
    int p = pos_;
    while (p < data_.size() && (isBlank(data_[p]) || isLineEnd(data_[p])))
        ++p;
    return p >= data_.size();
}

void RecordReader::skipSeparatorAfterItem()
{
    while (pos_ < data_.size() && isBlank(data_[pos_]))
        ++pos_;
    if (pos_ >= data_.size())
        return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n')
            ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
}

bool RecordReader::numberToken(QByteArray& token)
{
    // A line left with no item sends the number to the next line.
    while (pos_ < data_.size() && (isBlank(data_[pos_]) || isLineEnd(data_[pos_])))
        ++pos_;
    if (pos_ >= data_.size()) {
        ok_ = false; // read past the end
        return false;
    }
    const int start = pos_;
    while (pos_ < data_.size() && !isBlank(data_[pos_]) && !isLineEnd(data_[pos_])
           && data_[pos_] != ',')
        ++pos_;
    token = data_.mid(start, pos_ - start);
    skipSeparatorAfterItem();
    return true;
}

namespace {

// The number of a token: its leading number, or the non-finite forms the
// writer uses; false (with 0) when it holds none or one out of range.
template <typename T>
bool tokenValue(const QByteArray& token, T& v)
{
    const std::string_view s(token.constData(), std::size_t(token.size()));
    const std::size_t n = numberPrefix(s);
    if (n == 0) {
        const QByteArray t = token.toLower();
        if (t == "nan" || t == "-nan") {
            v = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (t == "inf" || t == "-inf") {
            v = t[0] == '-' ? -std::numeric_limits<T>::infinity()
                            : std::numeric_limits<T>::infinity();
            return true;
        }
        v = 0;
        return false;
    }
    if (parseNumber(s.substr(0, n), v))
        return true;
    v = 0;
    return false;
}

} // namespace

bool RecordReader::f4(float& v)
{
    QByteArray token;
    if (!numberToken(token)) {
        v = 0;
        return false;
    }
    if (tokenValue(token, v))
        return true;
    ok_ = false;
    return false;
}

bool RecordReader::f8(double& v)
{
    QByteArray token;
    if (!numberToken(token)) {
        v = 0;
        return false;
    }
    if (tokenValue(token, v))
        return true;
    ok_ = false;
    return false;
}

bool RecordReader::i16(std::int16_t& v)
{
    QByteArray token;
    double d = 0;
    v = 0;
    if (!numberToken(token))
        return false;
    // Rounded to the nearest, halves to even, as an integer variable takes it.
    if (!tokenValue(token, d) || !(d >= -32768.5 && d < 32767.5)) {
        ok_ = false;
        return false;
    }
    v = static_cast<std::int16_t>(std::nearbyint(d));
    return true;
}

bool RecordReader::text(QString& t)
{
    t.clear();
    while (pos_ < data_.size() && isBlank(data_[pos_]))
        ++pos_;
    if (pos_ >= data_.size()) {
        ok_ = false;
        return false;
    }
    int start = pos_;
    int end = pos_;
    if (data_[pos_] == '"') {
        // A quoted text runs to its closing quote (or, lacking one, the line end).
        start = ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"' && !isLineEnd(data_[pos_]))
            ++pos_;
        end = pos_;
        if (pos_ < data_.size() && data_[pos_] == '"')
            ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
            ++pos_;
        end = pos_;
    }
    t = fromWindows1252(data_.mid(start, end - start));
    skipSeparatorAfterItem();
    return true;
}

bool RecordReader::line(QString& t)
{
    t.clear();
    if (pos_ >= data_.size()) {
        ok_ = false;
        return false;
    }
    const int start = pos_;
    while (pos_ < data_.size() && !isLineEnd(data_[pos_]))
        ++pos_;
    t = fromWindows1252(data_.mid(start, pos_ - start));
    if (pos_ < data_.size() && data_[pos_] == '\r')
        ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n')
        ++pos_;
    return true;
}

} // namespace records
