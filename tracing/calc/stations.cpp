/*
 * Checks the axis data and derives the scale and station spacing from them; axisScale divides
 * without testing, so checkAxis must have returned None first.
 */
#include "tracing/calc/stations.h"

#include <cmath>

namespace tracing {

AxisRefusal checkAxis(float longueur, float nbsections, float xaxe, float xqueue)
{
    // The negated test also refuses NaN.
    if (!(nbsections >= 2 && nbsections <= 26) || std::floor(nbsections) != nbsections)
        return AxisRefusal::Sections;
    if (!(longueur > 0) || !std::isfinite(longueur))
        return AxisRefusal::Length;
    if (!(xqueue > xaxe))
        return AxisRefusal::Tail;
    return AxisRefusal::None;
}

AxisScale axisScale(float longueur, float nbsections, float xaxe, float xqueue)
{
    const double span = double(xqueue) - double(xaxe);
    AxisScale s;
    s.echelle = float(double(longueur) / span);
    // Stations at both ends leave one gap fewer than sections: 11 sections over a span of 5000
    // give 500.
    s.pas = float(span / (double(nbsections) - 1.0));
    s.pasmm = float(double(s.pas) * double(s.echelle));
    return s;
}

float stationX(float xaxe, float pas, int i) { return float(double(xaxe) + double(i - 1) * double(pas)); }

float readoutMm(float a, float b, float echelle) { return (a - b) * echelle; }


} // namespace tracing
