#pragma once
// One drawing of the turned fuselage on a 3D window: every station's section
// file projected with `thetarad` and `phirad`, written to persp.tmp, read
// back, measured, fitted to the window and drawn (outlines, then the
// generator lines between neighbouring stations in the style).
#include <QString>

namespace platform { class Surface; }

namespace view3d {

enum class TraceResult {
    Drawn,
    NoStation,      // `nbsections` below 1: persp.tmp left empty
    MissingSection, // a section file missing or short: persp.tmp left empty
    PerspUnusable,  // persp.tmp could not be written or read back
    WindowTooSmall, // the outer size leaves no room for the fit
    EmptyDrawing,   // the extent is a point: no scale can fit it
    HugeDrawing,    // the extent is beyond a 4-byte value: no scale can fit it either
};

// Style "cache" (back lines invisible) or "squelette" (back lines dark blue);
// step: degrees between generator lines. Reads and writes the project
// variables as a drawing does (`fichiersection`, `compteur`, the extent,
// `rapport`). Nothing is drawn unless the result is Drawn.
TraceResult traceperspective(platform::Surface& surface, const QString& style, float step);

// The French message for a failed drawing, and its title.
QString traceMessage(TraceResult r);
QString traceTitle(TraceResult r);

} // namespace view3d
