/*
 * Lets the user choose between the whole series and one section picked from the file list, and
 * previews the destination path. The option buttons switch between seriesMode and singleMode,
 * which fill the same text boxes and labels. A click in the file list stores the single section in
 * Module1, where the DXF dialog and the single print read it too. Répertoire1 drives the file list
 * and the preview, while the hidden Unité2 and Répertoire2 are held on the working drive.
 */
#include "sections/Form8.h"

#include "common/Module1.h"
#include "common/ui/dialogplace.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "sections/destination.h"

using platform::setGeometryTw;

namespace {

QLabel* label(QWidget* parent, const QString& text, float l, float t, float w, float h)
{
    auto* q = new QLabel(text, parent);
    setGeometryTw(q, l, t, w, h);
    return q;
}

} // namespace

Form8::Form8()
{
    setWindowTitle(QStringLiteral("Enregistrer sous..."));
    QWidget* c = client();
    c->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));

    // The two options exclude each other because they share the parent `c`; under separate parents
    // both could be checked at once.
    Option1[0] = new QRadioButton(QStringLiteral("section unique"), c);
    setGeometryTw(Option1[0], 240, 240, 1695, 255);
    Option1[1] = new QRadioButton(QStringLiteral("série de sections"), c);
    setGeometryTw(Option1[1], 240, 600, 1815, 255);
    Etiquette7 = label(c, QStringLiteral("début de série"), 2520, 120, 1815, 255);
    // Index 1 is the start of the series. Index 0 is its end, and in single mode it holds the one
    // section name.
    Texte1[1] = new platform::TextBox(c);
    setGeometryTw(Texte1[1], 2520, 360, 1935, 375);
    Etiquette6 = label(c, QStringLiteral("fin de série"), 2520, 840, 1575, 255);
    Texte1[0] = new platform::TextBox(c);
    setGeometryTw(Texte1[0], 2520, 1080, 1935, 375);
    Commande1[0] = new QPushButton(QStringLiteral("OK"), c);
    setGeometryTw(Commande1[0], 240, 1080, 735, 375);
    Commande1[0]->setDefault(true);
    Commande1[1] = new QPushButton(QStringLiteral("Annuler"), c);
    setGeometryTw(Commande1[1], 1200, 1080, 1095, 375);
    Etiquette1 = label(c, QStringLiteral("Unité"), 240, 1680, 975, 255);
    Unité1 = new platform::DriveListBox(c);
    setGeometryTw(Unité1, 240, 1920, 2055, 315);
    Etiquette3 = label(c, QStringLiteral("Fichiers"), 2520, 1680, 1575, 255);
    Fichier1 = new platform::FileListBox(c);
    Fichier1->setPattern(QStringLiteral("*.sct"));
    setGeometryTw(Fichier1, 2520, 1920, 1935, 3345);
    Etiquette2 = label(c, QStringLiteral("Répertoires"), 240, 2400, 1455, 255);
    Répertoire1 = new platform::DirListBox(c);
    setGeometryTw(Répertoire1, 240, 2640, 2055, 2565);
    Unité2 = new platform::DriveListBox(c);
    setGeometryTw(Unité2, 2520, 5280, 1455, 315);
    Unité2->hide();
    Répertoire2 = new platform::DirListBox(c);
    setGeometryTw(Répertoire2, 2520, 5640, 1695, 765);
    Répertoire2->hide();
    Etiquette4 = label(c, QStringLiteral("Chemin d'enregistrement"), 240, 5640, 2175, 255);
    Etiquette5 = label(c, QString(), 240, 6000, 4095, 255);

    for (int i = 0; i < 2; ++i) {
        // A change of option toggles both buttons, one off and one on. Only the one going on is
        // followed, so the mode is set once per change.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
        connect(Texte1[i], &platform::TextBox::change, this, [this, i] { Texte1_Change(i); });
        connect(Commande1[i], &QPushButton::clicked, this, [this, i] { Commande1_Click(i); });
    }
    connect(Fichier1, &platform::FileListBox::click, this, [this] { Fichier1_Click(); });
    connect(Répertoire1, &platform::DirListBox::change, this, [this] { Répertoire1_Change(); });
    connect(Unité1, &platform::DriveListBox::change, this, [this] { Unité1_Change(); });
    connect(Unité2, &platform::DriveListBox::change, this, [this] { Unité2_Change(); });
    connect(Répertoire2, &platform::DirListBox::change, this, [this] { Répertoire2_Change(); });
}

void Form8::Form_Load()
{
    dialogplace::centre(this, {4770, 6750}, {4590, 6345});
    // Checking the series first makes the later check of Option1[0] a real change, so its signal
    // runs singleMode even if that option was already checked.
    Option1[1]->setChecked(true);
    if (Module1.choixserie == choixserie::Serie) {
        // The signal above does not fire when the series option was already checked, so the mode
        // is also set directly.
        seriesMode();
    } else if (Module1.choixserie == choixserie::Unique) {
        Option1[0]->setChecked(true);
        // This has to follow the check of Option1[0], whose signal runs singleMode and empties
        // both the box and `picked_`. Filled earlier, the section from the previous opening would
        // be lost.
        Texte1[0]->setTextValue(Module1.fichiersection);
        picked_ = Module1.fichiersection; // the section the box shows, picked in an earlier opening
        // Placed as a smaller dialog, though it keeps its size.
        dialogplace::centre(this, {4095, 5400}, {4590, 6345});
        Texte1[1]->hide();
        Etiquette7->hide();
        Etiquette6->setText(QStringLiteral("section"));
        // The preview is written after the text box, because Texte1_Change puts the series text
        // there whenever a box reports a change.
        Etiquette5->setText(destination::pathText(Répertoire1->Path(), Module1.fichiersection));
    }
}

void Form8::Form_Resize() { destination::keepCalculationDrawing(true); }

// Shows again what singleMode hid and takes both names back from Module1, so the user can switch
// between the modes in any order. The preview gives the folder with the first name only, followed
// by " ... " and the last name.
void Form8::seriesMode()
{
    Texte1[1]->show();
    Texte1[0]->show();
    Etiquette7->show();
    Texte1[1]->setTextValue(Module1.debutserie);
    Texte1[0]->setTextValue(Module1.finserie);
    Etiquette6->setText(QStringLiteral("fin de série"));
    Etiquette7->setText(QStringLiteral("début de série"));
    Etiquette5->setText(destination::pathText(Répertoire1->Path(), Module1.debutserie) + QStringLiteral(" ... ") +
                        Module1.finserie);
}

// Starts with an empty box and no pick, even if a section was chosen before. `fichiersection`
// itself is not cleared, and the preview still uses it.
void Form8::singleMode()
{
    Texte1[1]->hide();
    Etiquette7->hide();
    Texte1[0]->setTextValue(QString());
    picked_.clear();
    Etiquette6->setText(QStringLiteral("section unique"));
    Etiquette5->setText(destination::pathText(Répertoire1->Path(), Module1.fichiersection));
}

void Form8::Option1_Click(int)
{
    // The option now selected decides; `choixserie` changes only on a pick.
    if (Option1[0]->isChecked())
        singleMode();
    else if (Option1[1]->isChecked())
        seriesMode();
}

// In series mode a click in the list has no effect, since the names come from the calculation. A
// click that gives no file name leaves the earlier pick as it was.
void Form8::Fichier1_Click()
{
    if (!Option1[0]->isChecked())
        return;
    const QString name = Fichier1->FileName();
    if (name.isEmpty())
        return;
    Texte1[0]->setTextValue(name);
    picked_ = name;
    Module1.fichiersection = name;
    // From here on the DXF dialog also works on this single section, because it branches on
    // `choixserie`. A new successful calculation sets it back to Serie.
    Module1.choixserie = choixserie::Unique;
}

void Form8::Texte1_Change(int)
{
    Etiquette5->setText(destination::pathText(Répertoire1->Path(), Module1.debutserie) + QStringLiteral(" ... ") +
                        Module1.finserie);
}

// The file list moves to the new folder and shows its .sct files. The names in the preview are
// taken from the text boxes as they now read, not from Module1.
void Form8::Répertoire1_Change()
{
    Fichier1->setPath(Répertoire1->Path());
    Etiquette5->setText(destination::pathText(Répertoire1->Path(), Texte1[1]->Text()) + QStringLiteral(" ... ") +
                        Texte1[0]->Text());
}

void Form8::Unité1_Change() { destination::driveChanged(Unité1, Répertoire1); }

// The hidden drive list is put back on the working drive whatever it changed to.
void Form8::Unité2_Change() { Unité2->setDrive(Module1.unitetravail); }

// The hidden folder list likewise returns to the current folder of the working drive, so it does
// not follow the user's choice in Répertoire1.
void Form8::Répertoire2_Change() { Répertoire2->setPath(platform::driveCurrentFolder(Module1.unitetravail)); }
