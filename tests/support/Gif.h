#pragma once
// Writes a small GIF file (Qt reads GIF but cannot write it): a white image
// with a black first row, stored as uncompressed LZW codes.
#include <QByteArray>
#include <QFile>
#include <QString>

inline bool writeTestGif(const QString& path, int width, int height)
{
    QByteArray b("GIF89a");
    auto u16 = [&b](int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    u16(width);
    u16(height);
    b.append(char(0xF6)).append(char(0)).append(char(0)); // global table of 128 colours
    for (int i = 0; i < 128; ++i) {
        const char c = i == 0 ? char(255) : char(0);
        b.append(c).append(c).append(c);
    }
    b.append(',');
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    b.append(char(0));
    b.append(char(7)); // LZW minimum code size: 8-bit codes, clear = 128, end = 129
    QByteArray codes;
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 126 == 0)
            codes.append(char(128));
        codes.append(char(i < width ? 1 : 0));
    }
    codes.append(char(129));
    for (int i = 0; i < codes.size(); i += 255) {
        const QByteArray chunk = codes.mid(i, 255);
        b.append(char(chunk.size())).append(chunk);
    }
    b.append(char(0)).append(';');
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}
