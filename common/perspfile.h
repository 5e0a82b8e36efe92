#pragma once
// The projected 3D drawing persp.tmp, left in the working folder by the 3D
// windows and printed by the 3D print window:
//
//   line 1               the generic name (one text item)
//   lines 2..361*n+1     one projected point X, Y (4-byte numbers, mm, Y up):
//                        station 0 points 0 to 360, then station 1, ...
//
// The file holds no count: a reader takes the number of stations n from
// `nbsections`. With no station the file is empty (no name line).
#include <QString>
#include <vector>

namespace perspfile {

inline constexpr int kPointsPerStation = 361;

// "persp.tmp"
QString fileName();

// A drawing in memory: the point of degree k of station i at 361 * i + k.
struct Drawing {
    QString name;
    std::vector<float> X, Y;
    int stationCount() const { return int(X.size()) / kPointsPerStation; }
};

// Writes the file anew. A drawing with no point gives an empty file. False
// when the file cannot be written completely, or a point is not finite
// (the file is then left empty).
bool write(const QString& path, const Drawing& d);

enum class ReadStatus {
    Ok,
    Missing, // the file cannot be opened
    Short,   // no name line, fewer than 361 * n points, or an item that is no number
};

// Reads the name and the 361 * n points of n stations. Lines after them are
// not read. n below 1 reads nothing and gives Short.
ReadStatus read(const QString& path, int n, Drawing& out);

} // namespace perspfile
