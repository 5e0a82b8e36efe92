/*
 * Turns list indexes into stored print settings; the order of each item list must match the
 * mapping in its pick method.
 */
#include "common/printsettings.h"

namespace printsettings {

void Settings::pickOrientation(int index)
{
    if (index == 0 || index == 1)
        orientation = std::int16_t(index + 1);
}

void Settings::pickCopies(int index)
{
    if (index >= 0 && index <= 4)
        nbcopies = std::int16_t(index + 1);
}

void Settings::pickQuality(int index)
{
    static const std::int16_t codes[] = {-1, -3, -4}; // draft, normal, high
    // The bounds match the three codes, so index 2 stores -4 while -1 or 3 reads nothing.
    if (index >= 0 && index <= 2)
        qualiteimpression = codes[index];
}

QStringList orientationItems() { return {QStringLiteral("Portrait"), QStringLiteral("Paysage")}; }

QStringList copiesItems() { return {"1", "2", "3", "4", "5"}; }

QStringList qualityItems()
{
    return {QStringLiteral("Brouillon"), QStringLiteral("Normale"), QStringLiteral("Supérieure")};
}

} // namespace printsettings
