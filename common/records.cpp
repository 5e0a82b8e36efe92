// The number form and the record writer and reader.
#include "common/records.h"

#include "common/records_digits.h"

#include <QFile>
#include <QSaveFile>
#include <utility>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace records {
namespace {

// Significant digits of the written form: 4-byte float, 8-byte float.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// The digits of the two forms worked out exactly, where they can be.
bool exactDigits(float v, int precision, numberform::Decimal& d)
{
    return precision == kFloatDigits && numberform::decimal7(v, d);
}
bool exactDigits(double v, int precision, numberform::Decimal& d)
{
    return precision == kDoubleDigits && numberform::decimal15(v, d);
}

// Copies `count` digits (at most 16) as 16 bytes of fixed size, which the
// compiler moves at once rather than through a call: the characters past
// the digits are written over next or lie past the number's end, within
// the 48 chars of the output and the 32 of the digits.
inline void copyDigits(char* out, const char* digits, int count)
{
    if (count <= 16)
        std::memcpy(out, digits, 16);
    else
        std::memcpy(out, digits, size_t(count));
}

// The written form without its trailing blank, into out (at least 48
// chars); returns its length. The exponent form is used when the decimal
// exponent is below -4 or reaches the precision, as BASIC prints numbers:
// 1E+07 for a float, 1E+15 for a double, 2.5E-05, while .0001 and 1234567
// stay plain. Non-finite values have a form for labels only: the writer
// refuses them and the reader takes them for damage.
template <typename T>
int numberChars(T v, int precision, char* out)
{
    auto put = [out](const char* text) {
        int n = 0;
        for (; text[n]; ++n)
            out[n] = text[n];
        return n;
    };
    if (std::isnan(v))
        return put(" NaN");
    if (std::isinf(v))
        return put(v < 0 ? "-Inf" : " Inf");
    if (v == 0)
        return put(" 0"); // negative zero too
    numberform::Decimal d;
    if (!exactDigits(std::fabs(v), precision, d))
        d = numberform::roundedDecimal(std::fabs(v), precision);
    const int x = d.exponent;
    const int n = d.count;
    int k = 0;
    out[k++] = v < 0 ? '-' : ' ';
    if (x < -4 || x >= precision) {
        out[k++] = d.digits[0];
        if (n > 1) {
            out[k++] = '.';
            for (int i = 1; i < n; ++i)
                out[k++] = d.digits[i];
        }
        out[k++] = 'E';
        out[k++] = x < 0 ? '-' : '+';
        const int ax = std::abs(x);
        if (ax >= 100)
            out[k++] = char('0' + ax / 100);
        out[k++] = char('0' + (ax / 10) % 10);
        out[k++] = char('0' + ax % 10);
    } else if (x >= 0) {
        // The whole part, then the point and the rest of the digits, if any.
        const int whole = std::min(n, x + 1);
        copyDigits(out + k, d.digits, whole);
        k += whole;
        for (int i = n; i <= x; ++i)
            out[k++] = '0';
        if (n > x + 1) {
            out[k++] = '.';
            copyDigits(out + k, d.digits + x + 1, n - x - 1);
            k += n - x - 1;
        }
    } else {
        out[k++] = '.';
        for (int i = 0; i < -x - 1; ++i)
            out[k++] = '0';
        copyDigits(out + k, d.digits, n);
        k += n;
    }
    return k;
}

template <typename T>
QString formatNumber(T v, int precision)
{
    char buf[48];
    return QString::fromLatin1(buf, numberChars(v, precision, buf));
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
    std::string_view t = prefix.substr(prefix[0] == '+' ? 1 : 0);
    T v{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    std::string copy;
    if (r.ptr != t.data() + t.size() && (*r.ptr == 'd' || *r.ptr == 'D')) {
        // BASIC's D exponent: read as E.
        copy.assign(t);
        copy[std::size_t(r.ptr - t.data())] = 'e';
        t = copy;
        r = std::from_chars(t.data(), t.data() + t.size(), v);
    }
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

char* appendNumberItem(char* out, float value)
{
    const int n = numberChars(value, kFloatDigits, out);
    out[n] = ' ';
    return out + n + 1;
}
QString numberText(double value) { return formatNumber(value, kDoubleDigits); }

// A 16-bit integer is a whole number, exact in the 4-byte form.
QString numberText(std::int16_t value) { return formatNumber(float(value), kFloatDigits); }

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
    // Working files are scratch data rewritten at every step (at every mouse
    // move while shaping): they are written straight, without waiting for
    // the disk; a write that fails removes the file rather than leave half
    // of it. Write mode writes over the old content and cuts the file to its
    // new length at the close: emptying it at the opening makes the file
    // system (ext4) flush it to the disk at the close, 10 ms or more for the
    // calculation's 26 files against 1 ms. A saved copy is the user's: the
    // old file stays until the new one is whole on the disk. The records are
    // gathered here and written unbuffered, so that a write cut short (a
    // full disk) is seen by the write itself: the device's own buffer lets a
    // short write at its flush pass unnoticed.
    if (mode == OpenMode::SaveCopy) {
        auto f = std::make_unique<QSaveFile>(path);
        ok_ = f->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        saveCopy_ = true;
        file_ = std::move(f);
    } else if (mode == OpenMode::Write || mode == OpenMode::Append) {
        auto f = std::make_unique<QFile>(path);
        // ReadWrite, since WriteOnly alone would empty the file.
        const auto flags = (mode == OpenMode::Write ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Append)
                           | QIODevice::Unbuffered;
        ok_ = f->open(flags);
        inPlace_ = mode == OpenMode::Write;
        file_ = std::move(f);
    }
    if (!ok_)
        file_.reset(); // a writer opened for reading stays closed too
}

RecordWriter::~RecordWriter() { close(); }

bool RecordWriter::isOpen() const { return file_ != nullptr; }
bool RecordWriter::ok() const { return ok_; }
QString RecordWriter::path() const { return path_; }

char* RecordWriter::room(std::size_t bytes)
{
    if (pendingSize_ + bytes > pendingCapacity_) {
        const std::size_t capacity = std::max({2 * pendingCapacity_, pendingSize_ + bytes, std::size_t(16384)});
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (pendingSize_ > 0)
            std::memcpy(grown.get(), pending_.get(), pendingSize_);
        pending_ = std::move(grown);
        pendingCapacity_ = capacity;
    }
    return pending_.get() + pendingSize_;
}

void RecordWriter::append(const std::string& bytes)
{
    if (!bytes.empty())
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    pendingSize_ += bytes.size();
}

template <typename T> RecordWriter& RecordWriter::number(T v, int precision)
{
    recordOpen_ = true;
    if (!std::isfinite(v)) {
        ok_ = false; // nothing more is written; the file goes at the close
        return *this;
    }
    // Formatted in place at the end of the records: no copy of the number.
    char* out = room(48);
    const int n = numberChars(v, precision, out);
    out[n] = ' ';
    pendingSize_ += std::size_t(n) + 1;
    return *this;
}

RecordWriter& RecordWriter::f4(float v) { return number(v, kFloatDigits); }
RecordWriter& RecordWriter::f8(double v) { return number(v, kDoubleDigits); }

RecordWriter& RecordWriter::i16(std::int16_t v) { return number(float(v), kFloatDigits); }

RecordWriter& RecordWriter::text(const QString& t)
{
    append(toWindows1252(t).toStdString());
    recordOpen_ = true;
    return *this;
}

void RecordWriter::endRecord()
{
    char* out = room(2);
    out[0] = '\r';
    out[1] = '\n';
    pendingSize_ += 2;
    recordOpen_ = false;
    if (pendingSize_ >= (1u << 20))
        writePending();
}

void RecordWriter::writePending()
{
    if (file_ && ok_ && pendingSize_ > 0) {
        if (file_->write(pending_.get(), qint64(pendingSize_)) == qint64(pendingSize_))
            written_ += qint64(pendingSize_);
        else
            ok_ = false;
    }
    pendingSize_ = 0;
}

bool RecordWriter::close()
{
    if (!file_)
        return ok_;
    if (recordOpen_)
        endRecord();
    writePending();
    if (saveCopy_) {
        // The temporary file is flushed to the disk and renamed over the
        // old one, or removed.
        auto* f = static_cast<QSaveFile*>(file_.get());
        if (ok_)
            ok_ = f->commit();
        else
            f->cancelWriting();
        file_.reset();
        return ok_;
    }
    ok_ = file_->flush() && ok_;
    if (inPlace_)
        ok_ = ok_ && file_->resize(written_); // what is left of the old content goes
    file_->close();
    ok_ = ok_ && file_->error() == QFileDevice::NoError;
    file_.reset();
    if (!ok_ && inPlace_)
        QFile::remove(path_);
    return ok_;
}

// ---------------------------------------------------------------- reader

RecordReader::RecordReader(const QString& path)
{
    QFile f(path);
    open_ = f.open(QIODevice::ReadOnly);
    ok_ = open_ && f.size() <= kMaxFileSize;
    if (ok_)
        data_ = f.readAll();
    bytesRead_ = data_.size();
    if (data_.size() > kMaxFileSize) { // grown since its size was taken
        data_.clear();
        ok_ = false;
    }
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
    qsizetype p = pos_;
    while (p < data_.size() && (isBlank(std::as_const(data_)[p]) || isLineEnd(std::as_const(data_)[p])))
        ++p;
    return p >= data_.size();
}

void RecordReader::skipSeparatorAfterItem()
{
    while (pos_ < data_.size() && isBlank(std::as_const(data_)[pos_]))
        ++pos_;
    if (pos_ >= data_.size())
        return;
    if (std::as_const(data_)[pos_] == ',') {
        ++pos_;
    } else if (std::as_const(data_)[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && std::as_const(data_)[pos_] == '\n')
            ++pos_;
    } else if (std::as_const(data_)[pos_] == '\n') {
        ++pos_;
    }
}

bool RecordReader::numberToken(std::string_view& token)
{
    // A line left with no item sends the number to the next line.
    while (pos_ < data_.size() && (isBlank(std::as_const(data_)[pos_]) || isLineEnd(std::as_const(data_)[pos_])))
        ++pos_;
    if (pos_ >= data_.size()) {
        ok_ = false; // read past the end
        return false;
    }
    const qsizetype start = pos_;
    while (pos_ < data_.size() && !isBlank(std::as_const(data_)[pos_]) && !isLineEnd(std::as_const(data_)[pos_])
           && std::as_const(data_)[pos_] != ',')
        ++pos_;
    token = std::string_view(data_.constData() + start, std::size_t(pos_ - start));
    skipSeparatorAfterItem();
    return true;
}

namespace {

// The number of a token: its leading number; false (with 0) when it holds
// none, or one out of T's range. "NaN", "Inf" and their like hold none.
template <typename T>
bool tokenValue(std::string_view s, T& v)
{
    // Most tokens are one whole number as the writer writes them.
    if (!s.empty() && s[0] != '+') {
        T quick{};
        const auto r = std::from_chars(s.data(), s.data() + s.size(), quick);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(quick)) {
            v = quick;
            return true;
        }
    }
    const std::size_t n = numberPrefix(s);
    if (n == 0) {
        v = 0;
        return false;
    }
    if (parseNumber(s.substr(0, n), v) && std::isfinite(v))
        return true;
    v = 0;
    return false;
}

} // namespace

template <typename T> bool RecordReader::number(T& v, T limit)
{
    std::string_view token;
    if (!numberToken(token)) {
        v = 0;
        return false;
    }
    if (tokenValue(token, v) && std::fabs(v) <= limit)
        return true;
    v = 0;
    ok_ = false;
    return false;
}

bool RecordReader::f4(float& v) { return number(v, std::numeric_limits<float>::max()); }
bool RecordReader::f8(double& v) { return number(v, std::numeric_limits<double>::max()); }
bool RecordReader::f4as8(double& v) { return number(v, double(std::numeric_limits<float>::max())); }

bool RecordReader::i16(std::int16_t& v)
{
    std::string_view token;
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
    while (pos_ < data_.size() && isBlank(std::as_const(data_)[pos_]))
        ++pos_;
    if (pos_ >= data_.size()) {
        ok_ = false;
        return false;
    }
    qsizetype start = pos_;
    qsizetype end = pos_;
    if (std::as_const(data_)[pos_] == '"') {
        // A quoted text runs to its closing quote (or, lacking one, the line end).
        start = ++pos_;
        while (pos_ < data_.size() && std::as_const(data_)[pos_] != '"' && !isLineEnd(std::as_const(data_)[pos_]))
            ++pos_;
        end = pos_;
        if (pos_ < data_.size() && std::as_const(data_)[pos_] == '"')
            ++pos_;
    } else {
        while (pos_ < data_.size() && std::as_const(data_)[pos_] != ',' && !isLineEnd(std::as_const(data_)[pos_]))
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
    const qsizetype start = pos_;
    while (pos_ < data_.size() && !isLineEnd(std::as_const(data_)[pos_]))
        ++pos_;
    t = fromWindows1252(data_.mid(start, pos_ - start));
    if (pos_ < data_.size() && std::as_const(data_)[pos_] == '\r')
        ++pos_;
    if (pos_ < data_.size() && std::as_const(data_)[pos_] == '\n')
        ++pos_;
    return true;
}

} // namespace records
