#pragma once
// The sections a print works on: the single section chosen in the save
// dialog, or every station of the last calculation. Both are read from the
// working folder `repertoire`.
#include "common/sectionfile.h"

#include <QString>
#include <vector>

namespace sectionprint {

struct PrintedSection {
    QString name;              // file name, without folder
    sectionfile::Section data; // header line, spacing, 361 points (mm)
};

// Reads `fichiersection`. When the working folder is not known yet, or the
// file is missing or unreadable, shows a French message and returns false.
bool readSingle(std::vector<PrintedSection>& out);

// Reads the stations a, b, ... of the series (`nomgenerique`, `nbsections`),
// writing each name into `fichiersection` in turn. A missing or unreadable
// station file: a French message, false.
bool readSeries(std::vector<PrintedSection>& out);

} // namespace sectionprint
