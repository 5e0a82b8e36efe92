#include "common/perspfile.h"

#include "common/records.h"
#include "common/records_plain.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace perspfile {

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
        // A line takes at most 30 bytes (two items of at most 14, CR LF); an
        // item's writing may touch kNumberItemRoom bytes from its start.
        bytes.resize(qsizetype(name.size() + 2 + count * 30 + records::kNumberItemRoom));
        char* p = bytes.data();
        std::memcpy(p, name.constData(), size_t(name.size()));
        p += name.size();
        *p++ = '\r';
        *p++ = '\n';
        for (size_t j = 0; j < count; ++j) {
            p = records::appendNumberItem(p, d.X[j]);
            p = records::appendNumberItem(p, d.Y[j]);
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
