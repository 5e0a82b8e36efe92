// The tracing buttons, the dispatch of a mouse-down in either view, the
// profile axis with its stations and the top-view axis.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/readout.h"
#include "common/records.h"
#include "common/tracefiles.h"
#include "platform/MessageBox.h"
#include "tracing/calc/stations.h"

#include <QFile>

using namespace platform;

namespace {
// Turns clicks in the two views into the frame that the rest of the tracing is measured in. A
// button sets a mode in Module1, and the view's mouse-down handler reads that mode to choose the
// step that takes the click. Two clicks in the profile view give the nose and the tail, from which
// come the scale and the station spacing, kept in Module1, and the station positions, written to
// the trace file. The top-view axis reads that file back, so the profile axis has to come first. A
// completed profile axis locks the length and the number of sections until releaseTracingState.
constexpr int red = RGB(255, 0, 0);
constexpr int stationColour = RGB(0, 100, 150);

void missingBox(const QString& text)
{
    msgBox(text, MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Donnée manquante"));
}
} // namespace

// To be called once: each connect adds a connection, so a second call would run every handler
// twice per signal.
void Form1::connectTracing()
{
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { Command1_Click(2); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Picture1, &PictureBox::mouseDown, this,
            [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
    connect(Picture1, &PictureBox::mouseMove, this,
            [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); });
    connect(Picture1, &PictureBox::keyPress, this, [this](int k) { Picture1_KeyPress(k); });
    connect(Picture2, &PictureBox::mouseDown, this,
            [this](int b, int s, float x, float y) { Picture2_MouseDown(b, s, x, y); });
    connect(Picture2, &PictureBox::mouseMove, this,
            [this](int b, int s, float x, float y) { Picture2_MouseMove(b, s, x, y); });
}

// The folder is read from Module1 at each call, so the paths follow a change of working folder.
QString Form1::workFile(const QString& name) const { return records::workPath(Module1.repertoire, name); }

// Called after a failed read. The file's existence alone chooses between the two messages, damaged
// or missing.
void Form1::reportMissingFile(const QString& name)
{
    if (QFile::exists(workFile(name))) { // there, but not as the program writes it
        msgBox(QStringLiteral("Le fichier de travail « %1 » est incomplet ou endommagé dans le dossier de travail : "
                              "rien n'a été modifié.")
                   .arg(name),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Fichier de travail endommagé"));
        return;
    }
    msgBox(QStringLiteral("Le fichier de travail « %1 » est absent ou incomplet dans le dossier de travail : "
                          "rien n'a été modifié.")
               .arg(name),
           MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Fichier de travail manquant"));
}

void Form1::reportWriteFailure(const QString& name)
{
    msgBox(QStringLiteral("Le fichier de travail « %1 » n'a pas pu être écrit dans le dossier de travail.")
               .arg(name),
           MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Écriture impossible"));
}

void Form1::Command1_Click(int Index)
{
    // Index 1 and 2 go to the contours; only index 0 goes on to arm the axis.
    if (Index != 0) {
        startContour(Index == 1 ? Contour::Sup : Contour::Inf);
        return;
    }
    // The axis is armed before the boxes are checked, and an empty box only brings a message. The
    // user can fill it in and click in the view without pressing the button again; axisClick
    // checks the numbers at the tail click.
    Module1.modetrace = modetrace::Axe;
    Module1.clicaxe = 0;
    if (Text1->text().isEmpty())
        missingBox(QStringLiteral("La longueur du fuselage n'est pas indiquée"));
    else if (Text2->text().isEmpty())
        missingBox(QStringLiteral("Le nombre de sections du fuselage n'est pas indiqué"));
    else if (Text4->text().isEmpty())
        missingBox(QStringLiteral("Le nom générique du fichier fuselage n'est pas indiqué"));
}

void Form1::Command2_Click(int Index)
{
    if (Index != 0) {
        startContour(Contour::Cote);
        return;
    }
    // Counting from zero makes the next click in the top view the nose end of its axis.
    Module1.clicaxedessus = 0;
    Module1.modedessus = modedessus::Topaxe;
    Command1[0]->setEnabled(false);
}

void Form1::Picture1_MouseDown(int Button, int /*Shift*/, float X, float Y)
{
    // The tests below are separate ifs, and each reads the state as the step before it left it.
    // The click that completes the axis or a contour clears modetrace, so no later mode test
    // matches during that same click.
    Module1Vars& m = Module1;
    if (m.modetrace == modetrace::Axe && Button == 1)
        axisClick(X, Y);
    if (m.modetrace == modetrace::Sup && Button == 1)
        contourClick(Contour::Sup, Y);
    if (m.modetrace == modetrace::Inf && Button == 1)
        contourClick(Contour::Inf, Y);
    // The button is passed on instead of being tested here, so supportClick receives clicks of
    // every button.
    if (m.modetrace == modetrace::Y0)
        supportClick(Button, X);
    // This test looks at neither modetrace nor the button. A contour counts as Fait from
    // startContour on, not from its last click.
    if (m.etatsup == etatsup::Fait && m.etatinf == etatinf::Fait
        && m.etatcote == etatcote::Fait && m.etatappui == etatappui::Appui)
        chooseSupportClick(X);
}

// X is not used: the top-view axis takes its x from the trace file and the side contour from the
// support positions.
void Form1::Picture2_MouseDown(int Button, int /*Shift*/, float /*X*/, float Y)
{
    if (Module1.modedessus == modedessus::Topaxe && Button == 1)
        topAxisClick(Y);
    if (Module1.modedessus == modedessus::Cote && Button == 1)
        contourClick(Contour::Cote, Y);
}

// The stations in a view: a line each, its mm from the nose and its letter.
void Form1::drawStations(PictureBox* view, float mmDx, float letterDx, bool stationColours)
{
    const Module1Vars& m = Module1;
    view->DrawWidth = 2;
    view->DrawStyle = Solid;
    // With false, the view keeps its own font and text colour. The lines are in stationColour
    // either way, because Line is given the colour.
    if (stationColours) {
        view->FontBold = false;
        view->ForeColor = stationColour;
    }
    // Reads xaxe, pas and echelle from Module1, so axisClick has to store them before it calls
    // this.
    for (int i = 1; i <= int(m.nbsections); ++i) {
        const float x = tracing::stationX(m.xaxe, m.pas, i);
        view->Line(x, 0, x, m.hauteurvue, stationColour);
        view->CurrentX = x + mmDx;
        view->CurrentY = 50;
        view->Print(readout::twoDecimals(tracing::readoutMm(x, m.xaxe, m.echelle)));
        view->CurrentX = x + letterDx;
        view->CurrentY = m.hauteurvue - 250;
        view->Print(records::stationLetter(i, true));
    }
}

// Both ends come from Module1, so xaxe and xqueue must be set first. The view is left with a thin
// dash-dot pen, and whatever is drawn next has to set its own.
void Form1::drawAxisLine(PictureBox* view, float axisY)
{
    view->DrawWidth = 1;
    view->DrawStyle = DashDot;
    view->Line(Module1.xaxe, axisY, Module1.xqueue, axisY, red);
}

// The first click stores the nose and returns. The second is checked, then the trace file is
// written, and only then are the scale, the drawing and the buttons changed.
void Form1::axisClick(float X, float Y)
{
    Module1Vars& m = Module1;
    m.rayon = 75;
    m.clicaxe += 1;
    Picture1->DrawWidth = 1;
    if (m.clicaxe == 1) {
        Picture1->DrawWidth = 2;
        Picture1->Circle(X, Y, m.rayon, red);
        m.xaxe = X;
        m.yaxe = Y;
        m.xnez = m.xaxe;
        return;
    }
    if (m.clicaxe != 2)
        return;

    // An axis that cannot give a scale is refused; the nose stays placed and
    // the next click places the tail again.
    const tracing::AxisRefusal refusal = tracing::checkAxis(m.longueur, m.nbsections, m.xaxe, X);
    if (refusal != tracing::AxisRefusal::None) {
        m.clicaxe = 1;
        const QString again = QStringLiteral(" : corrigez puis cliquez de nouveau sur la queue du fuselage");
        switch (refusal) {
        case tracing::AxisRefusal::Sections:
            msgBox(QStringLiteral("Le nombre de sections du fuselage doit être un nombre entier de 2 à 26") + again,
                   MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Nombre de sections de fuselage inapproprié"));
            break;
        case tracing::AxisRefusal::Length:
            msgBox(QStringLiteral("La longueur du fuselage doit être supérieure à 0 mm") + again,
                   MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Longueur du fuselage inappropriée"));
            break;
        default:
            msgBox(QStringLiteral("La queue du fuselage doit se trouver à droite du nez : cliquez de nouveau sur "
                                  "la queue du fuselage"),
                   MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Axe du fuselage inapproprié"));
            break;
        }
        return;
    }

    const tracing::AxisScale s = tracing::axisScale(m.longueur, m.nbsections, m.xaxe, X);
    std::vector<float> xs;
    // The spacing comes from s because Module1.pas is not set yet. Writing the file before storing
    // the scale means that a failed write leaves the former scale in place.
    for (int i = 1; i <= int(m.nbsections); ++i)
        xs.push_back(tracing::stationX(m.xaxe, s.pas, i));
    if (!tracefiles::writeTrace(workFile(tracefiles::traceFile), xs)) {
        // Same step back as for a refused axis: the next click counts as the second one and tries
        // the tail again.
        m.clicaxe = 1;
        reportWriteFailure(tracefiles::traceFile);
        return;
    }

    Picture1->DrawWidth = 2;
    // Only the X of the tail click counts, which keeps the axis horizontal. With the nose at
    // (1000, 2000) and a tail click at (9000, 2100), the tail is drawn at (9000, 2000).
    Picture1->Circle(X, m.yaxe, m.rayon, red);
    m.xqueue = X; // the axis line runs to this tail, not to an earlier one
    drawAxisLine(Picture1, m.yaxe);
    m.echelle = s.echelle;
    m.pas = s.pas;
    m.pasmm = s.pasmm;
    drawStations(Picture1, 10, 10, false);
    drawStations(Picture2, 10, 30, false);

    // The stations, the scale and trace.dat now hold these two parameters.
    parametersLocked_ = true;
    lockedLength_ = Text1->text();
    lockedSections_ = Text2->text();

    Command5->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(true);
    m.modetrace.clear();
}

// Once the lock is on, the answer is true even for an unchanged text, so the handler never stores
// a new value. With "1200" locked, typing a further 0 gives "12000", which differs: a message is
// shown and "1200" is put back.
bool Form1::refuseLockedParameter(TextBox* box, const QString& locked)
{
    if (!parametersLocked_)
        return false;
    if (restoringParameter_ || box->text() == locked)
        return true;
    msgBox(QStringLiteral("La longueur et le nombre de sections du fuselage ne peuvent plus être modifiés une "
                          "fois l'axe du fuselage tracé : utilisez « Effacer tout » pour recommencer."),
           MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Modification impossible"));
    // setText runs the change handler again, which comes back here; the flag ends that nested call
    // without a second message.
    restoringParameter_ = true;
    box->setText(locked);
    restoringParameter_ = false;
    return true;
}

// Has to run before the boxes are emptied, as Command3_Click does: with the lock still on, the
// emptied length would be refused and put back.
void Form1::releaseTracingState()
{
    parametersLocked_ = false;
    lockedLength_.clear();
    lockedSections_.clear();
    lastSupportPosition_ = 0;
    shapingWarned_ = false;
    contoursValidated_ = false;
}

void Form1::topAxisClick(float Y)
{
    Module1Vars& m = Module1;
    m.rayon = 75;
    std::vector<float> xs;
    // Reading before counting leaves the click number as it was when the file cannot be used, so
    // the same click can be made again. The test for an empty list protects front() and back()
    // below.
    if (!tracefiles::readTrace(workFile(tracefiles::traceFile), int(m.nbsections), xs) || xs.empty()) {
        reportMissingFile(tracefiles::traceFile);
        return;
    }
    m.clicaxedessus += 1;
    Picture2->DrawWidth = 1;
    const QString topaxe = workFile(tracefiles::topAxisFile);
    bool written = true;
    if (m.clicaxedessus == 1) {
        Picture2->DrawWidth = 2;
        Picture2->Circle(xs.front(), Y, m.rayon, red);
        m.xaxedessus = xs.front();
        m.yaxedessus = Y;
        written = tracefiles::appendTopAxisPoint(
            topaxe, 1, xs.front(), readout::twoDecimals(tracing::readoutMm(m.yaxedessus, Y, m.echelle)));
    } else if (m.clicaxedessus == 2) {
        // The second click only confirms the tail: its Y is ignored, and the end lies on the last
        // station at the height of the first click.
        Picture2->DrawWidth = 2;
        Picture2->Circle(xs.back(), m.yaxedessus, m.rayon, red);
        Picture2->DrawWidth = 1;
        Picture2->DrawStyle = DashDot;
        Picture2->Line(m.xaxedessus, m.yaxedessus, xs.back(), m.yaxedessus, red);
        written = tracefiles::appendTopAxisPoint(
            topaxe, 2, xs.back(), readout::twoDecimals(tracing::readoutMm(m.yaxedessus, m.yaxedessus, m.echelle)));
    }
    if (!written)
        reportWriteFailure(tracefiles::topAxisFile);
    Picture2->DrawWidth = 2;
    Picture2->DrawStyle = Solid;
    // Reached from the first click on. The mode stays Topaxe here, so the second click still
    // arrives; a third matches neither branch and draws nothing.
    Command2[0]->setEnabled(false);
    Command7->setEnabled(true);
}
