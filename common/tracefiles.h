#pragma once
// The tracing files of the main window, one reader and one writer each:
// trace.dat (station x), topaxe.dat (top-view axis points), appui.dat
// (`posappui`), the contour files SUP/INF/COTE.tmp in view units and
// ZSUP/ZINF/ZCOTE.tmp in mm (`segment`), lgnsup/lgninf/lgncote.dat
// (`pointtrace`). Every reader returns false when the file is missing or
// holds fewer records than asked; every writer returns false when the file
// could not be written.
#include <QString>
#include <cstdint>
#include <vector>

namespace tracefiles {

// File names in the working folder.
inline const char* const traceFile = "trace.dat";
inline const char* const topAxisFile = "topaxe.dat";
inline const char* const supportFile = "appui.dat";

// ---- trace.dat: one line per station, its x (4-byte).
bool writeTrace(const QString& path, const std::vector<float>& stationX);
bool readTrace(const QString& path, int count, std::vector<float>& stationX);

// ---- topaxe.dat: click number (4-byte), x (4-byte), height in mm as a
// two-decimal text. Appended.
bool appendTopAxisPoint(const QString& path, float click, float x, const QString& heightText);

// ---- appui.dat (`posappui`): index and position in mm from the nose.
struct SupportPos {
    float index = 0;
    double position = 0;
};
// The nose line: 0 and 0 as two 16-bit integers.
bool appendSupportNose(const QString& path);
// A clicked support section: index (4-byte), position (8-byte).
bool appendSupport(const QString& path, float index, double position);
// The tail: index (4-byte), `longueur` (4-byte).
bool appendSupportTail(const QString& path, float index, float longueur);
// False also for a file that is not such a list: a record that is not the
// support section of its line (a doubled or lost line), a position below 0
// or beyond a 4-byte value, a nose that is not at 0.
bool readSupports(const QString& path, int count, std::vector<SupportPos>& out);

// ---- `segment`: k, then P0 to P3 (x, y). The coordinates are held as
// 8-byte values; `fourByte` marks, bit i for item p[i], those written as
// 4-byte numbers, so a value keeps the form it was given.
struct Segment {
    float k = 0;
    double p[8] = {}; // P0x, P0y, P1x, P1y, P2x, P2y, P3x, P3y
    std::uint8_t fourByte = 0;

    double x(int i) const { return p[2 * i]; }
    double y(int i) const { return p[2 * i + 1]; }
    // Sets point i from 4-byte values (a click, a drag).
    void setPoint(int i, float px, float py)
    {
        p[2 * i] = px;
        p[2 * i + 1] = py;
        fourByte |= std::uint8_t(3u << (2 * i));
    }
    // Sets one item as an 8-byte value.
    void setItem(int item, double v)
    {
        p[item] = v;
        fourByte &= std::uint8_t(~(1u << item));
    }
    // Sets one item as a 4-byte value.
    void setItem4(int item, float v)
    {
        p[item] = v;
        fourByte |= std::uint8_t(1u << item);
    }
};
bool appendSegment(const QString& path, const Segment& s);
// Rewrites the file with these records, the record number of the i-th (from
// 0) written as i + 1; fast enough for every move of a drag. A failed write
// removes the file (its reader then finds it missing).
bool writeSegments(const QString& path, const std::vector<Segment>& segments);
// Reads the first `count` records; the items come back as 8-byte values.
bool readSegments(const QString& path, int count, std::vector<Segment>& out);

// ---- `pointtrace`: k (4-byte), x of the support section (8-byte), the
// clicked y (4-byte). Appended.
struct TracedPoint {
    float k = 0;
    double x = 0;
    float y = 0;
};
bool appendTracedPoint(const QString& path, const TracedPoint& point);
bool readTracedPoints(const QString& path, int count, std::vector<TracedPoint>& out);

} // namespace tracefiles
