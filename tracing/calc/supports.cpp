/*
 * Decides whether a clicked support section is accepted, and converts between millimetres and view
 * units to draw or pick one.
 */
#include "tracing/calc/supports.h"

namespace tracing {

SupportRefusal checkSupportClick(double position, double previous, float longueur, float placed)
{
    if (placed >= float(maxClickedSupports))
        return SupportRefusal::TooMany;
    // Strict, so a repeated position is refused; the negation refuses NaN too.
    if (!(position > previous))
        return SupportRefusal::NotAfterPrevious;
    if (!(position < double(longueur)))
        return SupportRefusal::AtOrBeyondTail;
    return SupportRefusal::None;
}

double supportX(double position, float echelle, float xaxe) { return position / double(echelle) + double(xaxe); }

int chooseSupport(const std::vector<tracefiles::SupportPos>& supports, float x, float xaxe, float echelle)
{
    const float m = (x - xaxe) * echelle;
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const double p = supports[i].position;
        // Sections at 100 and 130 both match a click at 115; the first in the list wins.
        if (p - 20 < m && m < p + 20)
            return int(i);
    }
    return -1;
}

} // namespace tracing
