#pragma once
// The values the mode and state texts of Module1 take, one namespace per
// variable. They are compared for exact, case-sensitive equality; an empty
// text means none or not yet, so it has no name of its own.
#include <QLatin1String>

// "oui" after a refused key in the length box, "non" otherwise.
namespace mauvaisefrappe {
inline constexpr QLatin1String Oui{"oui"};
inline constexpr QLatin1String Non{"non"};
} // namespace mauvaisefrappe

// "non" while the calculation window waits for its first calculation.
namespace calculfait {
inline constexpr QLatin1String Oui{"oui"};
inline constexpr QLatin1String Non{"non"};
} // namespace calculfait

// Empty until the calculated sections are saved or the saving is cancelled.
namespace enregistrement {
inline constexpr QLatin1String Enregistre{"enregistre"};
inline constexpr QLatin1String PasEnregistre{"pas enregistre"};
} // namespace enregistrement

// The output windows work on the whole series or on `fichiersection` alone.
namespace choixserie {
inline constexpr QLatin1String Serie{"serie"};
inline constexpr QLatin1String Unique{"unique"};
} // namespace choixserie

// Mode of the profile view; empty when idle.
namespace modetrace {
inline constexpr QLatin1String Axe{"axe"};
inline constexpr QLatin1String Y0{"y0"};
inline constexpr QLatin1String Sup{"sup"};
inline constexpr QLatin1String Inf{"inf"};
} // namespace modetrace

// Mode of the top view; empty when idle.
namespace modedessus {
inline constexpr QLatin1String Topaxe{"topaxe"};
inline constexpr QLatin1String Cote{"cote"};
} // namespace modedessus

// The contour whose handles can be dragged.
namespace modeforme {
inline constexpr QLatin1String MFSUP{"MFSUP"};
inline constexpr QLatin1String MFINF{"MFINF"};
inline constexpr QLatin1String MFCOTE{"MFCOTE"};
} // namespace modeforme

// The tracing of the upper, lower or side contour was started.
namespace etatsup {
inline constexpr QLatin1String Fait{"fait"};
} // namespace etatsup
namespace etatinf {
using etatsup::Fait;
} // namespace etatinf
namespace etatcote {
using etatsup::Fait;
} // namespace etatcote

// The placing of support sections was closed.
namespace etatappui {
inline constexpr QLatin1String Appui{"appui"};
} // namespace etatappui

// An import of the profile image was started.
namespace vueprofil {
inline constexpr QLatin1String Profil{"profil"};
} // namespace vueprofil

// Drawing mode of the support-section editor.
namespace interpolation {
inline constexpr QLatin1String Bezier{"bezier"};
inline constexpr QLatin1String Lineaire{"lineaire"};
} // namespace interpolation

// A Bézier outline, shaped into the outline file on validation.
namespace etatforme {
inline constexpr QLatin1String Misenforme{"misenforme"};
} // namespace etatforme

// Kind of the 3D window opened last: hidden lines or wireframe.
namespace style3d {
inline constexpr QLatin1String Cache{"cache"};
inline constexpr QLatin1String Squelette{"squelette"};
} // namespace style3d

// Paper-format key: the 3D print names its formats A4 to A0, the section
// print keys the same five papers by numbers of its own.
namespace printformat {
inline constexpr QLatin1String A4{"A4"};
inline constexpr QLatin1String A3{"A3"};
inline constexpr QLatin1String A2{"A2"};
inline constexpr QLatin1String A1{"A1"};
inline constexpr QLatin1String A0{"A0"};
inline constexpr QLatin1String SectionA4{"105"};
inline constexpr QLatin1String SectionA3{"150"};
inline constexpr QLatin1String SectionA2{"210"};
inline constexpr QLatin1String SectionA1{"300"};
inline constexpr QLatin1String SectionA0{"410"};
// The larger printer is chosen and no format was picked yet.
inline constexpr QLatin1String Absent{"absent"};
} // namespace printformat
