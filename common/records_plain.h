#pragma once
// Numbers of a working file laid out as the records writer writes them, read
// at the speed of the number conversion alone: the 3D windows read tens of
// thousands of them at every move of a drag. Only the plain case is taken
// here (numbers apart by blanks and line ends, each read whole, finite and
// in range); whatever else a file holds is left to the records reader,
// whose rules then decide, so both give the same values.
#include "common/records.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace records::plain {

// The whole of a file in one read, without the buffer of a stream; false
// when it cannot be opened. On a POSIX system the file is opened and read
// by the system calls themselves: the calculation reads some eighty files
// at a click, and a file object costs more than the reading of one.
inline bool wholeFile(const QString& path, QByteArray& out)
{
    out.clear();
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    const int fd = name.isEmpty() ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const qint64 size = qint64(st.st_size);
    // Far larger than any file the program writes: nothing is read, and the
    // readers then refuse it as they refuse a short file.
    if (size > 0 && size <= RecordReader::kMaxFileSize) {
        out.resize(qsizetype(size));
        qint64 got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, out.data() + got, size_t(size - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        out.resize(qsizetype(got));
    }
    ::close(fd);
    return true;
#else
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = f.size();
    if (size > RecordReader::kMaxFileSize)
        return true;
    if (size > 0) {
        out.resize(qsizetype(size));
        const qint64 n = f.read(out.data(), size);
        out.resize(qsizetype(std::max<qint64>(0, n)));
    }
    return true;
#endif
}

// The records reader for a file whose plain reading failed: on the bytes
// already read, or, when none were (an empty file, or one too large to be
// read), on the file itself, so that the reader says which.
inline RecordReader fallbackReader(const QString& path, const QByteArray& bytes)
{
    return bytes.isEmpty() ? RecordReader(path) : RecordReader::fromBytes(bytes);
}

inline bool isGap(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A number of few digits, as the writer writes nearly all of them
// ("-12.5", " .000979745", a counter), read exactly without the general
// conversion. False for anything else (more digits, an exponent, a
// text...), left to std::from_chars, as soon as it shows; `stop` is where
// the number ends.
//
// A 4-byte value takes only whole numbers, exact in a float: it gives up
// at a point, so the decimals are scanned once, by std::from_chars: the
// 18,772 numbers of persp.tmp, read back at every 3D step, take 1.8 ms
// rather than 2.4 when they were scanned here first.
inline bool fewDigits(const char* q, const char* end, float& v, const char*& stop)
{
    const bool negative = q < end && *q == '-';
    if (negative)
        ++q;
    const char* const first = q;
    std::uint32_t w = 0;
    while (q < end && unsigned(*q - '0') < 10) {
        w = w * 10 + std::uint32_t(*q++ - '0');
        if (w > (std::uint32_t(1) << 24))
            return false; // not exact in a float
    }
    if (q == first || (q < end && !isGap(*q)))
        return false; // no digit, or a point, an exponent or other text follows
    v = negative ? -float(w) : float(w);
    stop = q;
    return true;
}

// An 8-byte value: the digits as one whole number w and a power of ten 10^k
// (k ≤ 22) are both exact doubles, and one division rounds w / 10^k
// correctly.
inline bool fewDigits(const char* q, const char* end, double& v, const char*& stop)
{
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = q < end && *q == '-';
    if (negative)
        ++q;
    // The digits before the point, then those after it, into one whole
    // number (wrong once past nineteen digits, and then not used).
    const char* const first = q;
    std::uint64_t w = 0;
    while (q < end && unsigned(*q - '0') < 10)
        w = w * 10 + std::uint64_t(*q++ - '0');
    int digits = int(q - first), decimals = 0;
    if (q < end && *q == '.') {
        const char* const fraction = ++q;
        while (q < end && unsigned(*q - '0') < 10)
            w = w * 10 + std::uint64_t(*q++ - '0');
        decimals = int(q - fraction);
        digits += decimals;
    }
    if (digits == 0 || (q < end && !isGap(*q)))
        return false; // no digit, or an exponent or other text follows
    if (digits > 15) {
        // Leading zeros do not count among the digits that must be exact.
        int zeros = 0;
        for (const char* z = first; z < q && (*z == '0' || *z == '.'); ++z)
            zeros += *z == '0';
        if (digits - zeros > 15 || decimals > 22)
            return false;
    }
    const double value = double(w) / kPow10[decimals];
    v = negative ? -value : value;
    stop = q;
    return true;
}

// The next number after blanks and line ends; false, leaving p, when what
// follows is not one plain number.
template <class T> bool number(const char*& p, const char* end, T& v)
{
    const char* q = p;
    while (q < end && isGap(*q))
        ++q;
    if (q >= end || *q == '+')
        return false;
    if (fewDigits(q, end, v, p))
        return true;
    T read{};
    const std::from_chars_result r = std::from_chars(q, end, read);
    if (r.ec != std::errc() || !std::isfinite(read) || (r.ptr < end && !isGap(*r.ptr)))
        return false;
    v = read;
    p = r.ptr;
    return true;
}

// The line at p, whole, as text; p moves past its line end.
inline QString line(const char*& p, const char* end)
{
    const char* q = p;
    while (q < end && *q != '\r' && *q != '\n')
        ++q;
    const QString t = fromWindows1252(QByteArray(p, qsizetype(q - p)));
    if (q < end && *q == '\r')
        ++q;
    if (q < end && *q == '\n')
        ++q;
    p = q;
    return t;
}

} // namespace records::plain
