#pragma once
// Cubic Bézier segments in power form, shared by the main window, the
// support-section editor, the outline shaping and the section calculation.
// Each caller picks the types: T for the coefficients (the program keeps
// them as 4-byte or 8-byte values), E for the evaluation, S for the
// parameter and its step.

namespace bezier {

// One coordinate as a·t³ + b·t² + c·t + d.
template <class T> struct Coeffs {
    T a, b, c, d;
};

// c = 3·(P1 − P0), b = 3·(P2 − P1) − c, a = P3 − P0 − c − b, d = P0. Each
// coefficient is computed in type W from its operands as held (the points
// and the coefficients before it, type T) and held in type T: with W wider
// than T it is rounded once, when it is held, as the support-section editor
// keeps its 4-byte coefficients.
template <class T, class W = T> constexpr Coeffs<T> coeffs(T p0, T p1, T p2, T p3)
{
    const T c = T(W(3) * (W(p1) - W(p0)));
    const T b = T(W(3) * (W(p2) - W(p1)) - W(c));
    const T a = T(W(p3) - W(p0) - W(c) - W(b));
    return {a, b, c, p0};
}

// a·t³ + b·t² + c·t + d computed in type E.
template <class E, class T, class S> constexpr E eval(const Coeffs<T>& k, S t)
{
    const E te = E(t);
    return E(k.a) * (te * te * te) + E(k.b) * (te * te) + E(k.c) * te + E(k.d);
}

// Calls f(t) for t = 0, step, 2·step, ... while t ≤ last, the sum kept in
// type S as the program keeps it (so a 4-byte step of 0.001 gives 1001
// values up to about 0.99999 when last is 1). Returns the number of calls.
template <class S, class F> int sampleParameter(S step, S last, F&& f)
{
    int n = 0;
    for (S t = S(0); t <= last; t = S(t + step)) {
        f(t);
        ++n;
    }
    return n;
}

} // namespace bezier
