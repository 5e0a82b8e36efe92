#pragma once
// What tells the three traced contours apart: their files, counters, view,
// shaping mode and the parameter step of their chain drawing.
#include "common/Module1.h"
#include "tracing/Form1.h"

struct ContourSpec {
    const char* segmentFile;          // view units
    const char* pointFile;            // points as clicked
    const char* mmFile;               // written by the validation
    float Module1Vars::*counter;      // clicks, then the drawing's record counter
    float Module1Vars::*xprec;        // last point clicked
    float Module1Vars::*yprec;
    QLatin1String shapingMode;        // `modeforme` once the contour is complete
    double step;                      // Bézier parameter step of the drawing
    bool topView;                     // drawn in Picture2, measured from yaxedessus
};

const ContourSpec& contourSpec(Form1::Contour c);
