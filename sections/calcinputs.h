#pragma once
// The inputs of the section calculation, read from the working folder: the
// three contours in mm (ZSUP.tmp, ZINF.tmp, ZCOTE.tmp) and the outline file
// of every support section. Every number is taken as an 8-byte value.
#include "sections/calc/interpolation.h"

#include <QString>
#include <vector>

namespace calcinputs {

// Reads the contours and outlines of support sections 0 to `dernierappui`
// for the generic name. Returns an empty text on success, otherwise the
// French message that names the missing or short file (nothing is read
// further then).
QString read(const QString& folder, const QString& nomgenerique, float dernierappui,
             interpolation::Inputs& in);

// Whether the inputs keep the calculation within finite numbers: an empty
// text when they do, otherwise the French message that names the contour
// or the support section giving a value out of bounds.
QString checkFinite(const interpolation::Inputs& in, const QString& nomgenerique);

// Whether every point of the stations lies within what a section file
// holds (the section file's own rule): an empty text when they do,
// otherwise the same refusal as checkFinite's.
QString checkWritable(const interpolation::Inputs& in, const std::vector<interpolation::StationPoints>& stations,
                      const QString& nomgenerique);

// Reads one outline file: line 1 the position and the index, then 361
// lines angle, x, y. False when it is missing, short or damaged (a line
// that does not carry the angle expected there among them).
bool readOutline(const QString& path, interpolation::SupportOutline& out);

} // namespace calcinputs
