#pragma once
// The profile axis and its stations: the refusals of an axis that cannot
// give a scale, the scale and spacing (4-byte values), the x of each
// station and the two-decimal mm texts of the read-outs and labels.
#include <QString>

namespace tracing {

enum class AxisRefusal {
    None,
    Sections, // the number of sections is not a whole number from 2 to 26
    Length,   // the length is not above 0
    Tail,     // the tail is at or left of the nose
};

AxisRefusal checkAxis(float longueur, float nbsections, float xaxe, float xqueue);

struct AxisScale {
    float echelle = 0; // mm per view unit
    float pas = 0;     // station spacing, view units
    float pasmm = 0;   // station spacing, mm
};
// Computed in 8-byte floating point and stored as 4-byte values.
AxisScale axisScale(float longueur, float nbsections, float xaxe, float xqueue);

// x of station i (1 = the nose), a 4-byte value.
float stationX(float xaxe, float pas, int i);

// Distance in mm from a reference, (a - b) · echelle, as a 4-byte product.
float readoutMm(float a, float b, float echelle);

} // namespace tracing
