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

// c = 3·(P1 − P0), b = 3·(P2 − P1) − c, a = P3 − P0 − c − b, d = P0; each
// step in type T.
template <class T> constexpr Coeffs<T> coeffs(T p0, T p1, T p2, T p3)
{
    const T c = T(3) * (p1 - p0);
    const T b = T(3) * (p2 - p1) - c;
    const T a = p3 - p0 - c - b;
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
