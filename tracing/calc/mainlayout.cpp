#include "tracing/calc/mainlayout.h"

#include <algorithm>
#include <cmath>

namespace tracing {

namespace {

float right(const Rect& r) { return r.left + r.width; }
float bottom(const Rect& r) { return r.top + r.height; }

// The parameter row: each caption, then its box 50 twips right of it and
// 50 above, the next caption 300 twips after the box.
void layOutParameters(MainLayout& l, const MainCaptions& c)
{
    const float top = l.Picture1.top - 1000;
    const float boxTop = top - 50;
    l.Label2 = {l.Picture1.left, top};
    l.Text1 = {l.Label2.left + c.Label2 + 50, boxTop, 750, 300};
    l.Label3 = {right(l.Text1) + 300, top};
    l.Text2 = {l.Label3.left + c.Label3 + 50, boxTop, 500, 300};
    l.Label6 = {right(l.Text2) + 300, top};
    l.Text3 = {l.Label6.left + c.Label6 + 50, boxTop, 1750, 300};
    l.Label7 = {right(l.Text3) + 300, top};
    l.Text4 = {l.Label7.left + c.Label7 + 50, boxTop, 1000, 300};
}

// The two frames right of the views, the drive and folder lists under the
// first, and the buttons, centred in their frame's column.
void layOutFramesAndButtons(MainLayout& l, float H)
{
    const float h = kButtonHeight;
    const float gap = kButtonGap;
    l.Frame1 = {right(l.Picture1) + 800, l.Picture1.top, 2500, 2400};
    // The lists keep their tops and sizes; they follow the frame's left so
    // they never lie over the profile view.
    l.Drive1 = {l.Frame1.left + (l.Frame1.width - 2175) / 2, 4440, 2175, 315};
    l.Dir1 = {l.Drive1.left + 120, 4920, 2175, 765};
    l.Frame2 = {l.Picture2.left + l.Picture1.width + 800, l.Picture2.top, 2500, 1700};

    const float w1 = l.Frame1.width - 400;
    const float w2 = l.Frame2.width - 400;
    const float x1 = l.Frame1.left + (l.Frame1.width - w1) / 2;
    const float x2 = l.Frame2.left + (l.Frame2.width - w2) / 2;
    l.Command1[0] = {x1, l.Picture1.top + 350, w1, h};
    l.Command2[0] = {x2, l.Picture2.top + 350, w2, h};
    l.Command1[1] = {x1, bottom(l.Command1[0]) + gap, w1, h};
    l.Command2[1] = {x2, bottom(l.Command2[0]) + gap, w2, h};
    l.Command1[2] = {x1, bottom(l.Command1[1]) + gap, w1, h};
    l.Command6 = {l.Picture2.left + l.Picture2.width / 2 - w2 / 2, bottom(l.Picture2) + gap, w2, h};
    l.Command7 = {x1, bottom(l.Picture1) + 250, w1, h};
    l.Command5 = {x2, bottom(l.Command7) + gap, w2, h};
    l.Command4 = {x1, H - h - 1000, w1, h};
    l.Command3 = {x2, l.Command4.top - h - gap, w2, h};
}

} // namespace

MainLayout mainLayout(float windowWidth, float windowHeight, const MainCaptions& captions)
{
    const float W = windowWidth;
    const float H = windowHeight;
    MainLayout l;
    l.Picture1 = {150, 2000, 0.8f * W, 0.3f * H};
    l.Label8 = {150, 2000.0f * 4 / 3 + l.Picture1.height};
    l.Picture2 = {l.Picture1.left, l.Picture1.height + 4000, 0.8f * W, 0.3f * H};

    // The title starts at W − 1500 and is shown whole: it moves left as far
    // as its text needs.
    l.Label1 = {W - 1500, 50};
    if (l.Label1.left + captions.Label1 > W - 300)
        l.Label1.left = std::max(0.0f, W - 300 - captions.Label1);

    layOutParameters(l, captions);
    layOutFramesAndButtons(l, H);

    l.label4Left = right(l.Picture1) + 50;
    l.label5Left = right(l.Picture2) + 50;
    l.label9Top = bottom(l.Picture2);
    l.Label12 = {l.Picture1.left, bottom(l.Picture1) + 250};
    return l;
}

double viewProportion(const Rect& view)
{
    return std::round(double(view.width) / double(view.height) * 100.0) / 100.0;
}

} // namespace tracing
