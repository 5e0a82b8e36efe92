// Windows-1252 text, working paths, names built from numbers, deletion.
#include "common/records.h"

#include <QDir>
#include <QFile>

namespace records {
namespace {

// Bytes 0x80-0x9F of Windows-1252; the five bytes the code page leaves
// undefined stand for the control character of the same number.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encode1252(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == u)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character beyond the code page: one '?'
        out += c.isSurrogate() ? '?' : encode1252(c.unicode());
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b < 0xA0) ? QChar(kHigh1252[b - 0x80]) : QChar(b);
    }
    return out;
}

QString workPath(const QString& folder, const QString& name)
{
    // No folder yet: the bare name, in the current folder, never the root.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString stationLetter(int k, bool upperCase)
{
    if (k < 1 || k > 26)
        return {};
    return QChar((upperCase ? 'A' : 'a') + k - 1);
}

QString drawingFileName(float n)
{
    return QStringLiteral("Z") + numberText(n) + QStringLiteral(".dat");
}

QString outlineFileName(const QString& generic, float n)
{
    return generic + QStringLiteral("_Z") + numberText(n) + QStringLiteral(".dat");
}

QString sectionFileName(const QString& generic, int station)
{
    return generic + QLatin1Char('_') + stationLetter(station, false) + QStringLiteral(".sct");
}

bool badFileNameChar(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("/\\:*?\"<>|").contains(c);
}

bool hidesFiles(const QString& name) { return name.startsWith(QLatin1Char('.')); }

void deleteFile(const QString& path)
{
    // QFile::remove takes the name literally: "*" is an ordinary character.
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace records
