// The project parameters, the working folder and the main commands.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/workfiles.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Programs.h"

#include <QDir>
#include <algorithm>
#include <cfloat>
#include <cmath>

// Takes the project's parameters from the text boxes into Module1, keeps the folder and drive
// lists in step and runs the main commands. A refused number or name is emptied from its box, and
// setting a box runs its handler again, so Module1 follows the emptied box. The length and the
// number of sections first pass refuseLockedParameter. The folder and drive handlers set each
// other's lists under revertingFolder_, so that one change does not set off another.
class Form2; // the calculation window, shown through the window registry

using namespace platform;

namespace {

// A value that a 4-byte float cannot hold is refused where it is typed.
bool fitsFloat(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

void refuseOutOfRange(const QString& title)
{
    msgBox(QStringLiteral("Ce nombre est trop grand pour être pris en compte : saisissez une valeur plus "
                          "petite."),
           MsgIcon::Exclamation, MsgButtons::Ok, title);
}

// A line break or other control character of the comment: it would split
// the one-line header of every section file.
bool breaksLine(QChar c)
{
    // Other_Control takes in the tab as well as carriage return and line feed, so a tab becomes a
    // blank too.
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

// The comment with every run of such characters made one blank.
QString oneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!breaksLine(text[i]))
            out += text[i];
        else if (i == 0 || !breaksLine(text[i - 1]))
            out += QLatin1Char(' ');
    }
    return out;
}

} // namespace

// Accepts the digits, codes 48 to 57, and backspace, code 8. The key code itself is left
// unchanged: a refusal is passed on through mauvaisefrappe, which makes Text1_Change empty the
// box.
void Form1::Text1_KeyPress(int& KeyAscii)
{
    Module1.mauvaisefrappe = mauvaisefrappe::Non;
    Module1.touche = QString(QChar(KeyAscii));
    const bool digit = KeyAscii >= 48 && KeyAscii <= 57;
    if (!digit && KeyAscii != 8) {
        msgBox(QStringLiteral("La longueur du fuselage est un nombre entier"), MsgIcon::Exclamation,
               MsgButtons::Ok, QStringLiteral("Frappe incorecte"));
        Module1.mauvaisefrappe = mauvaisefrappe::Oui;
    }
}

void Form1::Text1_Change()
{
    if (refuseLockedParameter(Text1, lockedLength_))
        return;
    if (Module1.mauvaisefrappe == mauvaisefrappe::Oui)
        Text1->setText(QString());
    // Read after the box may have been emptied, so a refused key does not leave its text to be
    // converted.
    const double v = records::leadingNumber(Text1->text());
    // Checked before the conversion, since converting a double beyond the range of float is
    // undefined; 1e39 is refused, the limit being about 3.4e38.
    if (!fitsFloat(v)) {
        refuseOutOfRange(QStringLiteral("Longueur du fuselage inappropriée"));
        Text1->setText(QString());
        return;
    }
    Module1.longueur = float(v);
}

void Form1::Text2_Change()
{
    if (refuseLockedParameter(Text2, lockedSections_))
        return;
    const double v = records::leadingNumber(Text2->text());
    if (!fitsFloat(v)) {
        refuseOutOfRange(QStringLiteral("Nombre de sections de fuselage inapproprié"));
        Text2->setText(QString());
        return;
    }
    Module1.nbsections = float(v);
    // Only the upper limit is checked while typing, because 12 passes through 1 on the way. The
    // lower limit waits for the tail click in axisClick.
    if (Module1.nbsections > 26) {
        msgBox(QStringLiteral("le nombre de sections du fuselage doit être au maximum de 26"),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Nombre de sections de fuselage inapproprié"));
        Text2->setText(QString());
    }
}

void Form1::Text3_Change()
{
    const QString typed = Text3->text();
    const QString line = oneLine(typed);
    // The cursor goes to the cleaned length of the text before it, worked out before the box is
    // changed. With the cursor at 4, after "ab\r\n", it goes to 3, after "ab" and one blank.
    if (line != typed) {
        // Setting the box runs this handler again with the clean text.
        const int cursor = int(oneLine(typed.left(Text3->cursorPosition())).size());
        Text3->setText(line);
        Text3->setCursorPosition(cursor);
        return;
    }
    Module1.commentaire = line;
}

void Form1::Text4_Change()
{
    const QString t = Text4->text();
    // Stored before the checks, even when the name is then refused: each refusal empties the box,
    // and the handler's new run stores the empty name.
    Module1.nomgenerique = t;
    if (t.size() > 6) {
        msgBox(QStringLiteral("le nom du fichier fuselage ne doit pas comporter plus de 6 caractères"),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Nom inapproprié"));
        Text4->setText(QString());
        return;
    }
    if (records::hidesFiles(t)) {
        msgBox(QStringLiteral("le nom du fichier fuselage ne doit pas commencer par un point : les fichiers "
                              "qu'il nomme seraient cachés"),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Nom inapproprié"));
        Text4->setText(QString());
        return;
    }
    if (std::any_of(t.begin(), t.end(), records::badFileNameChar)) {
        msgBox(QStringLiteral("le nom du fichier fuselage ne doit comporter aucun des caractères "
                              "/ \\ : * ? \" < > | : il sert à nommer les fichiers"),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Nom inapproprié"));
        Text4->setText(QString());
    }
}

void Form1::Dir1_Change()
{
    if (revertingFolder_)
        return;
    const QString path = Dir1->Path();
    if (!isWritableFolder(path)) {
        msgBox(QStringLiteral("Le dossier « %1 » ne peut pas recevoir les fichiers de travail : choisissez un "
                              "dossier où l'écriture est permise.")
                   .arg(QDir::toNativeSeparators(path)),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Dossier de travail inapproprié"));
        // repertoire still holds the last accepted folder, so both lists go back to it. The flag
        // keeps these two settings from running the handlers' checks again.
        revertingFolder_ = true;
        Dir1->setPath(Module1.repertoire);
        Drive1->setDrive(driveOf(Module1.repertoire));
        revertingFolder_ = false;
        return;
    }
    // Without the flag, Drive1_Change would move the list to the drive's current folder and lose
    // the folder just chosen.
    revertingFolder_ = true;
    Drive1->setDrive(driveOf(path));
    revertingFolder_ = false;
    Module1.repertoire = path;
    showWorkingFolder();
}

void Form1::Drive1_Change()
{
    if (revertingFolder_)
        return;
    const QString folder = driveCurrentFolder(Drive1->Drive());
    // setPath is tried only if the folder is readable. This handler stores no folder itself;
    // repertoire is set in Dir1_Change.
    if (checkReadable(folder) != FsOk || Dir1->setPath(folder) != FsOk) {
        msgBox(QStringLiteral("Périphérique non prêt ou lecteur de disquette vide "), MsgIcon::Critical);
        revertingFolder_ = true;
        Drive1->setDrive(driveOf(Module1.repertoire));
        revertingFolder_ = false;
    }
}

void Form1::Command3_Click()
{
    // Comes first, as the lock would otherwise put the length and the number of sections back when
    // their boxes are emptied.
    releaseTracingState();
    // The file names are built from nomgenerique, which emptying Text4 clears, so the deletion has
    // to come before that.
    workfiles::deleteAll(Module1.repertoire, workfiles::programFiles(Module1.nomgenerique, Module1.dernierappui));
    Picture1->Cls();
    Picture2->Cls();
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    Module1.nsup = 0;
    Module1.clicaxe = 0;
    Module1.nappui = 0;
    Module1.clicaxedessus = 0;
    Module1.ncote = 0;
    Module1.nbsections = 0;
    setFirstTracingState();
    Command7->setEnabled(false);
    Module1.etatappui.clear();
    // The modes' working files are gone: a click in a view now starts nothing.
    Module1.modetrace.clear();
    Module1.modedessus.clear();
    Module1.modeforme.clear();
}

void Form1::Command4_Click()
{
    // Deletes the same set of files as "Effacer tout", but leaves the boxes and the tracing state
    // as they are.
    workfiles::deleteAll(Module1.repertoire, workfiles::programFiles(Module1.nomgenerique, Module1.dernierappui));
    QDir::setCurrent(Module1.repertoire);
    close(); // unloads the main window only; other windows stay open
}

void Form1::Command6_Click()
{
    Module1.calculfait = calculfait::Non;
    // Only the drawing files go here, before the calculation window is shown; this list is built
    // without the generic name.
    workfiles::deleteAll(Module1.repertoire, workfiles::drawingFiles(Module1.dernierappui));
    forms::show<Form2>();
}

void Form1::loop_Click() { startProgram(ProgramKind::Magnifier); }

void Form1::paint_Click()
{
    startProgram(ProgramKind::Paint);
    Picture1->AutoRedraw = true;
    Picture2->AutoRedraw = true;
}
