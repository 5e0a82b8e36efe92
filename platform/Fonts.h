#pragma once
// The program asks for its fonts by their own names; each is mapped to a
// face installed here: the interface faces to a sans-serif face, the logo
// face to a heavy face. Text written in the symbol face becomes the Greek
// letters it stands for.
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// A font of the given name and size in points.
QFont mapFont(const QString& name, double pointSize, bool bold);
// A font of the given name whose glyphs are `pixelSize` device pixels high.
QFont mapFontPixels(const QString& name, int pixelSize, bool bold);
// Letters typed in the symbol face ("q", "f") as the Greek letters they show.
QString symbolToGreek(const QString& text);
bool isSymbolFace(const QString& name);

} // namespace platform
