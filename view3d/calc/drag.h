#pragma once
// The angles a drag gives: the pointer across the window's outer width turns
// θ from 180 (left edge) through 0 (middle) to -180 (right edge), and down
// its outer height φ from 180 (top) to -180 (bottom). A pointer outside the
// window gives the nearer limit.
namespace view3d {

struct DragAngles {
    int theta = 0;
    int phi = 0;
};

// x, y: pointer in twips of the drawing surface; W, H: `largeurecran` and
// `hauteurecran`. Each angle is rounded to the nearest whole degree, a half
// to the even one.
DragAngles dragAngles(float x, float y, float W, float H);

} // namespace view3d
