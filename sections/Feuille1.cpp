/*
 * Builds the dialog that asks for a folder and shows which DXF drawings will go there. Form_Load
 * fills the labels for the series or the single section, as `choixserie` in Module1 says, and each
 * change of folder rewrites the path preview in Etiquette5. The labels are for display: OK exports
 * from the names in Module1 and the folder in Répertoire1, not from the label texts.
 */
#include "sections/Feuille1.h"

#include "common/Module1.h"
#include "common/sectionfile.h"
#include "common/ui/dialogplace.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "sections/destination.h"

using platform::setGeometryTw;

namespace {

// Position and size are in twips (1440 to the inch). The parent widget owns the label, so nothing
// here deletes it.
QLabel* label(QWidget* parent, const QString& text, float l, float t, float w, float h, const char* colour)
{
    auto* q = new QLabel(text, parent);
    setGeometryTw(q, l, t, w, h);
    q->setStyleSheet(QString::fromLatin1("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return q;
}

const char* const kWhite = "rgb(255, 255, 255)";
const char* const kGreen = "rgb(0, 255, 0)";

} // namespace

// The signals are connected last, once every control exists, because the handlers use Fichier1,
// Etiquette1 and Etiquette5.
Feuille1::Feuille1()
{
    setWindowTitle(QStringLiteral("Enregistrer en format DXF"));
    surface()->BackColor = platform::RGB(0, 128, 128);
    surface()->Cls();
    QWidget* c = client();
    c->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));

    Etiquette7 = label(c, QString(), 2640, 240, 1575, 255, kWhite);
    // The indexes run against the screen order: [1], placed above, is the first name of the
    // series, and [0], below, is the last or the only one.
    Etiquette1[1] = label(c, QString(), 2640, 480, 1815, 375, kGreen);
    Etiquette6 = label(c, QString(), 2640, 960, 1815, 255, kWhite);
    Etiquette1[0] = label(c, QString(), 2640, 1200, 1815, 375, kGreen);
    Commande1[0] = new QPushButton(QStringLiteral("OK"), c);
    setGeometryTw(Commande1[0], 240, 1080, 735, 375);
    Commande1[1] = new QPushButton(QStringLiteral("Annuler"), c);
    setGeometryTw(Commande1[1], 1200, 1080, 1095, 375);
    unité1 = new platform::DriveListBox(c);
    setGeometryTw(unité1, 240, 1800, 2055, 315);
    Répertoire1 = new platform::DirListBox(c);
    setGeometryTw(Répertoire1, 240, 2640, 2055, 2340);
    Fichier1 = new platform::FileListBox(c);
    Fichier1->setPattern(QStringLiteral("*.dxf"));
    setGeometryTw(Fichier1, 2520, 1800, 1935, 3345);
    // This hidden folder list and the hidden drive list below it are handed to `destination` by
    // Commande1_Click and the exports, to go back to the working folder after the user has browsed
    // elsewhere.
    Répertoire2 = new platform::DirListBox(c);
    setGeometryTw(Répertoire2, 2400, 4320, 2175, 480);
    Répertoire2->hide();
    unité2 = new platform::DriveListBox(c);
    setGeometryTw(unité2, 2400, 5040, 2055, 315);
    unité2->hide();
    Etiquette2 = label(c, QStringLiteral("Chemin d'enregistrement"), 120, 5520, 2655, 255, kWhite);
    Etiquette5 = label(c, QString(), 120, 5880, 4575, 495, kWhite);
    Etiquette5->setWordWrap(true);

    for (int i = 0; i < 2; ++i)
        connect(Commande1[i], &QPushButton::clicked, this, [this, i] { Commande1_Click(i); });
    connect(Répertoire1, &platform::DirListBox::change, this, [this] { Répertoire1_Change(); });
    connect(unité1, &platform::DriveListBox::change, this, [this] { unité1_Change(); });
    connect(unité2, &platform::DriveListBox::change, this, [this] { unité2_Change(); });
}

// With any other value of `choixserie` the name labels stay blank, and OK then only closes the
// dialog.
void Feuille1::Form_Load()
{
    dialogplace::centre(this, {4770, 6750}, {4680, 6390});
    if (Module1.choixserie == choixserie::Serie) {
        seriesLabels();
    } else if (Module1.choixserie == choixserie::Unique) {
        Etiquette1[0]->setText(sectionfile::dxfName(Module1.fichiersection));
        dialogplace::centre(this, {4095, 5400}, {4680, 6390});
        Etiquette1[1]->hide();
        Etiquette7->hide();
        Etiquette6->setText(QStringLiteral("section"));
        singleLabels();
    }
}

// The preview gives the folder with the first name only, then " ... " and the last name.
// Répertoire1_Change builds the same text, so a change of format has to be made in both.
void Feuille1::seriesLabels()
{
    Etiquette1[1]->setText(sectionfile::dxfName(Module1.debutserie));
    Etiquette1[0]->setText(sectionfile::dxfName(Module1.finserie));
    Etiquette6->setText(QStringLiteral("fin de série"));
    Etiquette7->setText(QStringLiteral("début de série"));
    Etiquette5->setText(destination::pathText(Répertoire1->Path(), Etiquette1[1]->text()) + QStringLiteral(" ... ") +
                        Etiquette1[0]->text());
}

void Feuille1::singleLabels()
{
    Etiquette5->setText(destination::pathText(Répertoire1->Path(), Etiquette1[0]->text()));
}

void Feuille1::Form_Resize() { destination::keepCalculationDrawing(false); }

// The file list follows the folder in either mode, so the user sees the drawings already there;
// the export replaces one of the same name.
void Feuille1::Répertoire1_Change()
{
    Fichier1->setPath(Répertoire1->Path());
    if (Module1.choixserie == choixserie::Serie)
        Etiquette5->setText(destination::pathText(Répertoire1->Path(), Etiquette1[1]->text()) +
                            QStringLiteral(" ... ") + Etiquette1[0]->text());
    else if (Module1.choixserie == choixserie::Unique)
        singleLabels();
}

void Feuille1::unité1_Change() { destination::driveChanged(unité1, Répertoire1); }

// Whatever drive the hidden list changes to, it is put back on the working drive.
void Feuille1::unité2_Change() { unité2->setDrive(Module1.unitetravail); }
