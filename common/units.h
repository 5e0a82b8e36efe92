#pragma once
// The program's own constants, each written once.
#include <cmath>

namespace units {

// Millimetres of paper per twip on the printed page: 25.4 / 1440 = 0.017638...
// cut to four decimals, so a printed length comes out 0.2 % long.
inline constexpr float kMmPerTwip = 0.0176f;
// Twips per mm of paper, the inverse of that cut value (56.818..., not
// 1440 / 25.4 = 56.693), as an 8-byte and as a 4-byte value.
inline constexpr double kTwipsPerMm = 1.0 / 0.0176;
inline constexpr float kTwipsPerMmF = 1.0f / 0.0176f;

// The project's pi: 4 arctan 1 stored as a 4-byte value.
inline float pi4() { return float(4.0 * std::atan(1.0)); }

} // namespace units
