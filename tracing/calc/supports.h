#pragma once
// Support sections along the profile axis: which click may add one, where
// a support section lies in view units, and which one a click picks.
#include "common/tracefiles.h"

#include <vector>

namespace tracing {

// Indexes run from 0 (the nose) to 30 (the tail at the latest), so at most
// 29 support sections are placed by clicks.
constexpr int maxClickedSupports = 29;

enum class SupportRefusal {
    None,
    NotAfterPrevious, // at or before the previous support section (the nose first)
    AtOrBeyondTail,   // at or beyond the tail
    TooMany,          // the 29 clicked support sections are already placed
};

// `placed` is the number of support sections clicked so far, `previous` the
// position of the last of them (0, the nose, before the first).
SupportRefusal checkSupportClick(double position, double previous, float longueur, float placed);

// x in view units of a support section at `position` mm: position / echelle + xaxe,
// in 8-byte floating point.
double supportX(double position, float echelle, float xaxe);

// The first support section lying less than 20 mm from the click at x (the
// click's distance from the nose is (x - xaxe) · echelle, a 4-byte product);
// its place in `supports`, or -1 when none does.
int chooseSupport(const std::vector<tracefiles::SupportPos>& supports, float x, float xaxe, float echelle);

} // namespace tracing
