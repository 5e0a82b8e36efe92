// "Imprimer" and "Annuler" of the section print window: each section at
// scale 1/N, centred on a sheet of its own with its axes, its outline and
// three lines of text.
#include "printing/Form10.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/ui/printpage.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "printing/calc/scalelayout.h"
#include "printing/printwindow.h"
#include "printing/sectionsource.h"

#include <QLabel>
#include <QRadioButton>
#include <cmath>

using namespace sectionprint;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RGB;

namespace {

// One sheet: axes, outline and texts of one section in the (common) frame.
void drawSheet(platform::Printer& p, const PrintedSection& s, const Frame& frame, const ScaleLayout& l,
               float width, float colour, const QString& scaleText)
{
    const float k0 = kTwipsPerMmF;
    const float k = l.k;
    // Axes, 250 twips beyond the frame at both ends.
    p.DrawWidth = 1;
    p.DrawStyle = platform::DashDotDot;
    p.Line(l.xc - (frame.halfWidth * k + 250), l.yc, l.xc + frame.halfWidth * k + 250, l.yc, RGB(0, 0, 255));
    p.Line(l.xc, l.yc - frame.top * k - 250, l.xc, l.yc - frame.bottom * k + 250, RGB(0, 0, 255));

    outline(
        p, [&](int i) { return PagePoint{pageX(l, s.data.x[i]), pageY(l, s.data.y[i])}; }, width, colour);

    p.FontName = QStringLiteral("USABlack");
    p.FontSize = 18;
    p.FontBold = true;
    p.CurrentX = 100;
    p.CurrentY = 100;
    p.Print(QStringLiteral("TALVO 2.12"));
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 14;
    p.FontBold = false;
    p.CurrentX = 1 * k0;
    p.CurrentY = l.yText;
    p.Print(s.data.header);
    p.CurrentX = 150 * k0;
    p.CurrentY = l.yText;
    p.Print(QStringLiteral("échelle 1/") + scaleText);
}

} // namespace

void Form10::Commande2_Click(int Index)
{
    const std::optional<bool> chosen = printedSeries();
    if (Index == 1 || !chosen)
        return finish();
    const bool series = *chosen;

    // This window's own choices, also when another print window has reset
    // the shared settings since they were made.
    const bool a4Printer = Option1[0]->isChecked();
    Module1.epaisseurtrait = chosenWidth_;
    Module1.rgbtrait = chosenColour_;
    Module1.printformat = chosenFormat();

    platform::Printer& p = platform::printer();
    p.ScaleLeft = 0;
    p.ScaleTop = 0;
    printpage::preparePrinter(printpage::paperOf(Module1.printformat), orientation, nbcopies, qualiteimpression,
                              Module1.repertoire);
    showClock(Image1);

    if (!a4Printer && Module1.printformat == printformat::Absent) {
        Image1->hide();
        platform::msgBox(QStringLiteral("Le format de l'imprimante n'a pas été choisi"), MsgIcon::Exclamation,
                         MsgButtons::Ok, QStringLiteral("Format absent"));
        return;
    }
    const SheetFormat sheet = sheetFormat(a4Printer, Module1.printformat, orientation);

    std::vector<PrintedSection> sections;
    if (!(series ? readSeries(sections) : readSingle(sections)))
        return finish();
    if (printSections(sections, series, sheet, a4Printer) == Outcome::StayOpen)
        return;
    finish();
}

Form10::Outcome Form10::printSections(const std::vector<PrintedSection>& sections, bool series,
                                      const SheetFormat& sheet, bool a4Printer)
{
    Frame frame;
    if (!commonFrame(sections, series, frame))
        return Outcome::Done;

    // N: the number the scale box text begins with; it must be above 0.
    const QString scaleText = Texte1->Text();
    const float N = float(records::leadingNumber(scaleText));
    if (!(N > 0) || !std::isfinite(N)) {
        Image1->hide();
        platform::msgBox(QStringLiteral("L'échelle doit être un nombre supérieur à 0 (par exemple 2 ou 2.5)"),
                         MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Echelle invalide"));
        askForScale();
        return Outcome::StayOpen;
    }
    if (!fitsAtScale(frame, N, sheet)) {
        Image1->hide();
        platform::msgBox(tooLargeMessage(a4Printer, series, sheet), MsgIcon::Exclamation, MsgButtons::Ok,
                         QStringLiteral("Dessin trop grand"));
        askForScale();
        return Outcome::StayOpen;
    }

    // Asked last, right before the sheets go: a queue that is stopped or
    // refuses jobs would keep or drop them without a word.
    if (!printpage::printerReady()) {
        Image1->hide();
        return Outcome::StayOpen;
    }

    const ScaleLayout layout = scaleLayout(frame, N, sheet);
    platform::Printer& p = platform::printer();
    for (size_t j = 0; j < sections.size(); ++j) {
        Module1.fichiersection = sections[j].name;
        drawSheet(p, sections[j], frame, layout, chosenWidth_, chosenColour_, scaleText);
        if (series)
            p.NewPage();
    }
    // A document the print system did not take has been reported: the
    // window stays for another try.
    if (!p.EndDoc()) {
        Image1->hide();
        return Outcome::StayOpen;
    }
    return Outcome::Done;
}

void Form10::askForScale()
{
    Etiquette6->show();
    Texte1->show();
    Texte1->setFocus();
}

void Form10::finish()
{
    Module1.epaisseurtrait = 1;
    Image1->hide();
    forms::unload<Form10>(); // deletes this window: nothing may follow
}
