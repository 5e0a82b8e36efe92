// Placing the support sections on the profile view: Command7 starts, each
// left click adds one, the key f or u adds the tail and closes the list.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/readout.h"
#include "common/records.h"
#include "common/tracefiles.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "tracing/calc/stations.h"
#include "tracing/calc/supports.h"

using namespace platform;

namespace {
constexpr int red = RGB(255, 0, 0);

// The number is the section's index in the support file, 0 for the nose.
QString supportLabel(float n) { return QStringLiteral("Z") + records::numberText(n); }

void printAt(PictureBox* view, float x, float y, const QString& text)
{
    view->CurrentX = x;
    view->CurrentY = y;
    view->Print(text);
}

void refuseSupport(const QString& text)
{
    msgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Section d'appui inappropriée"));
}
} // namespace

// Opens a new placing by resetting what supportClick and Picture1_KeyPress rely on: the count, the
// file and the last position. Both return early while the state is Appui, so it is emptied too,
// and the key also needs the mode Y0 set here.
void Form1::Command7_Click()
{
    Module1Vars& m = Module1;
    m.modetrace = modetrace::Y0;
    setAutoSizeCaption(Label12, QStringLiteral(" Appuyer sur la touche f lorsque le positionnement des section "
                                               "d'appui est terminé"));
    Label12->show();
    Label12->raise();
    m.nappui = 0;
    Picture1->setMousePointer(SizeNSPointer);

    // A fresh list: appui.dat holds the support sections of this placing only.
    records::deleteFile(workFile(tracefiles::supportFile));
    m.etatappui.clear();
    // Position 0 is the nose, so the first click must lie to the right of it: 0.00 is refused,
    // 0.01 gets past that test.
    lastSupportPosition_ = 0;

    Picture1->DrawWidth = 3;
    Picture1->Line(m.xnez, 0, m.xnez, m.hauteurvue, red);
    Picture1->Line(m.xqueue, 0, m.xqueue, m.hauteurvue, red);
    Picture2->Line(m.xnez, 0, m.xnez, m.hauteurvue, red);
    Picture2->Line(m.xqueue, 0, m.xqueue, m.hauteurvue, red);

    Picture1->ForeColor = red;
    Picture1->FontBold = true;
    printAt(Picture1, m.xnez + 10, m.yaxe + 70, QStringLiteral("0.00"));
    printAt(Picture1, m.xaxe + 10, m.yaxe - 150, supportLabel(0));
    Picture2->ForeColor = red;
    Picture2->FontBold = true;
    printAt(Picture2, m.xaxedessus + 10, m.yaxedessus + 70, QStringLiteral("0.00"));
    printAt(Picture2, m.xaxedessus + 10, m.yaxedessus - 150, supportLabel(0));

    // Stays disabled until Picture1_KeyPress has written the tail, so the button cannot be used
    // while the list is open.
    Command1[1]->setEnabled(false);
}

// Turns a left click into one support section: position in mm, check, file, count, then drawing. A
// refusal or a failed write returns before the count, the last position or the drawing changes.
void Form1::supportClick(int Button, float X)
{
    Module1Vars& m = Module1;
    Picture1->setMousePointer(SizeNSPointer);
    if (Button != 1 || m.etatappui == etatappui::Appui)
        return; // closed with the key: nothing more is added until Command7

    // The position is the abscissa read-out under the pointer; brought up to
    // date here, so a click that no mouse move preceded takes its own place.
    Label10->setText(readout::twoDecimals(tracing::readoutMm(X, m.xaxe, m.echelle)));
    const QString readout = Label10->text();
    // The number is read back from the displayed text, so the file is given the two-decimal value
    // the user sees: X - xaxe = 1000 with echelle = 0.1234 gives 123.4. Two clicks that round to
    // the same hundredth count as equal, and the second is refused.
    const double position = records::leadingNumber(readout);
    switch (tracing::checkSupportClick(position, lastSupportPosition_, m.longueur, m.nappui)) {
    case tracing::SupportRefusal::TooMany:
        refuseSupport(QStringLiteral("Au plus %1 sections d'appui peuvent être placées entre le nez et la queue : "
                                     "appuyez sur la touche f pour terminer.")
                          .arg(tracing::maxClickedSupports));
        return;
    case tracing::SupportRefusal::NotAfterPrevious:
        refuseSupport(QStringLiteral("Une section d'appui doit être placée à droite de la précédente (ou du nez "
                                     "pour la première) : cliquez plus loin vers la queue."));
        return;
    case tracing::SupportRefusal::AtOrBeyondTail:
        refuseSupport(QStringLiteral("Une section d'appui doit être placée avant la queue du fuselage : "
                                     "appuyez sur la touche f pour terminer."));
        return;
    case tracing::SupportRefusal::None: break;
    }

    const QString appui = workFile(tracefiles::supportFile);
    if (m.nappui == 0 && !tracefiles::appendSupportNose(appui)) {
        reportWriteFailure(tracefiles::supportFile);
        return;
    }
    if (!tracefiles::appendSupport(appui, m.nappui + 1, position)) {
        reportWriteFailure(tracefiles::supportFile);
        return;
    }
    // Advanced only after a successful write; after a failure the next click takes the same index
    // and is compared with the same previous position.
    m.nappui += 1;
    lastSupportPosition_ = position;

    for (PictureBox* view : {Picture1, Picture2}) {
        const float axisY = view == Picture1 ? m.yaxe : m.yaxedessus;
        view->DrawWidth = 2;
        view->Line(X, 0, X, m.hauteurvue, red);
        view->ForeColor = red;
        view->FontBold = true;
        printAt(view, X + 10, axisY + 70, readout);
        printAt(view, X + 10, axisY - 150, supportLabel(m.nappui));
    }
    // Index of the last section; readers add 1 for the nose, so three clicks give 3 here and four
    // records to read.
    m.dernierappui = m.nappui;
}

void Form1::Picture1_KeyPress(int KeyAscii)
{
    Module1Vars& m = Module1;
    // These are the codes of the small letters f and u; capitals are ignored.
    if (KeyAscii != 102 && KeyAscii != 117)
        return;
    // The list closes once, while it is being placed.
    if (m.modetrace != modetrace::Y0 || m.etatappui == etatappui::Appui)
        return;

    const QString appui = workFile(tracefiles::supportFile);
    // The tail takes the index after the last click: 4 after three clicks, 1 when there were none.
    const float last = m.nappui + 1;
    // The nose is appended here only when no click has been accepted, and the tail is not tried if
    // the nose failed.
    const bool written = (m.nappui != 0 || tracefiles::appendSupportNose(appui))
                         && tracefiles::appendSupportTail(appui, last, m.longueur);
    if (!written) {
        reportWriteFailure(tracefiles::supportFile);
        return;
    }

    Label12->hide();
    m.dernierappui = last;
    const QString length = readout::twoDecimals(m.longueur);
    for (PictureBox* view : {Picture1, Picture2}) {
        const float axisY = view == Picture1 ? m.yaxe : m.yaxedessus;
        view->ForeColor = red;
        view->FontBold = true;
        printAt(view, m.xqueue + 10, axisY + 70, length);
        printAt(view, m.xqueue + 10, axisY - 150, supportLabel(m.dernierappui));
    }
    Picture1->setMousePointer(CustomPointer);
    Command7->setEnabled(false);
    Command1[1]->setEnabled(true);
    // Set last, once the tail is in the file: from here on clicks and this key do nothing until
    // the state is cleared.
    m.etatappui = etatappui::Appui;
}

// The support sections as the repaints draw them: a thick red line each,
// its label above the axis and its position in mm below.
void Form1::drawSupports(PictureBox* view, float axisY, const std::vector<tracefiles::SupportPos>& supports)
{
    const Module1Vars& m = Module1;
    for (const tracefiles::SupportPos& s : supports) {
        // Inverse of the read-out: 100 mm at echelle 0.1 with xaxe 500 is drawn at 1500.
        const float xs = float(tracing::supportX(s.position, m.echelle, m.xaxe));
        view->DrawWidth = 3;
        view->ForeColor = red;
        view->FontBold = true;
        view->Line(xs, 0, xs, m.hauteurvue, red);
        printAt(view, xs + 10, axisY - 150, supportLabel(s.index));
        printAt(view, xs + 10, axisY + 70, readout::twoDecimals(s.position));
    }
    // Here the count takes in the nose and the tail: a list closed after three clicks has
    // dernierappui 4 and gives 5. The write goes through Module1 because m is const.
    Module1.nappui = m.dernierappui + 1;
}

// Asks for one record more than dernierappui, for the nose, and reports a failure itself, so
// callers need only return.
bool Form1::readSupportFile(std::vector<tracefiles::SupportPos>& out)
{
    if (tracefiles::readSupports(workFile(tracefiles::supportFile), int(Module1.dernierappui) + 1, out))
        return true;
    reportMissingFile(tracefiles::supportFile);
    return false;
}
