#pragma once
// The printer settings each print window keeps for itself, whatever another
// print window chooses meanwhile: orientation, copies and quality, the lists
// that choose them, and what a pick in each list sets.
#include <QStringList>
#include <cstdint>

namespace printsettings {

struct Settings {
    std::int16_t orientation = 1;        // 1 portrait, 2 landscape
    std::int16_t nbcopies = 1;           // 1 to 5
    std::int16_t qualiteimpression = -3; // -1 draft, -3 normal, -4 high

    // A pick in the list of the same order below; a pick outside it keeps
    // the setting.
    void pickOrientation(int index);
    void pickCopies(int index);
    void pickQuality(int index);
};

QStringList orientationItems(); // "Portrait", "Paysage"
QStringList copiesItems();      // "1" to "5"
QStringList qualityItems();     // "Brouillon", "Normale", "Supérieure"

} // namespace printsettings
