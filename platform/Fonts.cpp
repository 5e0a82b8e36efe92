/*
 * Maps the program's font names to installed families, sized in points or pixels, and converts
 * symbol-face text to Unicode Greek. The two halves go together: the font mapped for a symbol face
 * shows Latin letters as Latin, so such text must also pass through symbolToGreek.
 */
#include "platform/Fonts.h"

namespace platform {

namespace {
void applyFace(QFont& f, const QString& name, bool bold)
{
    // Names match regardless of case and surrounding spaces.
    const QString n = name.trimmed().toLower();
    // This face is bold whatever `bold` says, hence the early return.
    if (n == "usablack") {
        f.setFamilies(QStringList() << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans"));
        f.setWeight(QFont::Black);
        f.setBold(true);
        return;
    }
    if (n == "arial")
        f.setFamilies(QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    else if (n == "times new roman")
        f.setFamilies(QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif"));
    else if (n == "courier new")
        f.setFamilies(QStringList() << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono"));
    else if (isSymbolFace(name)) // its Greek letters are in DejaVu
        f.setFamilies(QStringList() << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans"));
    else // "MS Sans Serif" and the rest: a narrow sans-serif face, close to the original metrics
        f.setFamilies(QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
}
} // namespace

QFont mapFont(const QString& name, double pointSize, bool bold)
{
    QFont f;
    applyFace(f, name, bold);
    // Qt rejects a size of 0 or less, so 8.25 points stands in.
    f.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
    return f;
}

QFont mapFontPixels(const QString& name, int pixelSize, bool bold)
{
    QFont f;
    applyFace(f, name, bold);
    // Qt needs at least one pixel, which a strongly reduced drawing could fall below.
    f.setPixelSize(std::max(1, pixelSize));
    return f;
}

bool isSymbolFace(const QString& name) { return name.trimmed().compare("Symbol", Qt::CaseInsensitive) == 0; }

QString symbolToGreek(const QString& text)
{
    // The symbol face puts the Greek alphabet on the Latin keys.
    static const QString latin = QStringLiteral("abgdezhqiklmnxoprstufcywjvABGDEZHQIKLMNXOPRSTUFCYWJV");
    // Runs parallel to `latin`, position by position, so a change to one string needs the same
    // change in the other.
    static const QString greek = QString::fromUtf8("αβγδεζηθικλμνξοπρστυφχψωφϖΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩϑς");
    QString out = text;
    for (QChar& c : out) {
        // "D" is at index 29 and becomes "Δ"; digits, spaces and other characters not found stay
        // as they are.
        const int i = latin.indexOf(c);
        if (i >= 0 && i < greek.size())
            c = greek.at(i);
    }
    return out;
}

} // namespace platform
