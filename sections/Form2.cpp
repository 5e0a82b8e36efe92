/*
 * Builds the calculation window, lays it out and guards its closing. The output menus stay
 * disabled until Command2_Click has written every station file, and they then open the save, DXF,
 * 3D and print windows. The dialogs report the sections they wrote through noteSaved, which
 * derives `enregistrement` from the set `savedFiles`. Command1_Click reads that state to decide
 * whether closing needs a confirmation, then deletes the station files from the working folder.
 */
#include "sections/Form2.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "sections/Feuille1.h"
#include "sections/Form8.h"

#include <QDir>
#include <QMenuBar>

// The 3D and print windows, shown through the window registry.
class Form6;
class Form7;
class Form10;
class Form12;

using platform::msgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// The controls get no position here; Form_Resize places them. Label2 stays hidden until
// Command2_Click shows it as the busy text.
Form2::Form2()
{
    setWindowTitle(QStringLiteral("Calcul des sections"));
    QWidget* c = client();

    Picture1 = new platform::PictureBox(c);
    Command1 = new QPushButton(QStringLiteral("Fermer"), c);
    Command2 = new QPushButton(QStringLiteral("Calculer les sections"), c);
    Label1 = new QLabel(c);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = new QLabel(c);
    Label2->hide();

    record = menuBar()->addMenu(QStringLiteral("Enregistrer les sections"));
    sct = record->addAction(QStringLiteral("Enregistrer les sections au format Talvo"));
    dxf = record->addAction(QStringLiteral("Enregistrer les sections au format DXF"));
    visu3D = menuBar()->addMenu(QStringLiteral("Visualisation 3D"));
    squel = visu3D->addAction(QStringLiteral("Squelette"));
    cache = visu3D->addAction(QStringLiteral("Parties invisibles cachées"));
    printsection = menuBar()->addMenu(QStringLiteral("Imprimer les sections"));
    multiform = printsection->addAction(QStringLiteral("Impression multiformats"));
    multifeuil = printsection->addAction(QStringLiteral("Impression multifeuilles"));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(sct, &QAction::triggered, this, [this] { sct_Click(); });
    connect(dxf, &QAction::triggered, this, [this] { dxf_Click(); });
    connect(squel, &QAction::triggered, this, [this] { squel_Click(); });
    connect(cache, &QAction::triggered, this, [this] { cache_Click(); });
    connect(multiform, &QAction::triggered, this, [this] { multiform_Click(); });
    connect(multifeuil, &QAction::triggered, this, [this] { multifeuil_Click(); });
}

void Form2::Form_Load() { maximize(); }

// Disables or enables the six actions, not the menus holding them, which can still be opened. A
// refused calculation does not call this, so the actions keep the state they had.
void Form2::setOutputMenusEnabled(bool on)
{
    for (QAction* a : {sct, dxf, squel, cache, multiform, multifeuil})
        a->setEnabled(on);
}

void Form2::Form_Resize()
{
    using namespace platform;
    const float W = Width();
    const float H = Height();
    surface()->AutoRedraw = true;
    Picture1->AutoRedraw = true;

    // The drawing takes 80 % of each dimension and is centred in height. With W = 15000 and H =
    // 10000 it is 12000 by 8000 at top 1000, and the buttons start at 500 + 12000 + 300 = 12800.
    // Command1 then sits at 1000 + 8000 - 375 = 8625, level with the bottom of the drawing, and
    // Command2 above it at 7950.
    const float pw = 0.8f * W;
    const float ph = 0.8f * H;
    setGeometryTw(Picture1, 500, (H - ph) / 2, pw, ph);
    const float buttonsLeft = leftTw(Picture1) + widthTw(Picture1) + 300;
    setGeometryTw(Command1, buttonsLeft, topTw(Picture1) + heightTw(Picture1) - 375, 1695, 375);
    setGeometryTw(Command2, buttonsLeft, topTw(Command1) - heightTw(Command1) - 300, 1695, 375);

    // Only the disabling happens here. Once a calculation has succeeded `calculfait` is Oui, and a
    // later resize leaves the actions enabled.
    if (Module1.calculfait == calculfait::Non)
        setOutputMenusEnabled(false);

    setAutoSizeCaption(Label1, QStringLiteral("Calcul des sections du fuselage"));
    // The left edge comes from the width the caption has just given the label, so the caption must
    // be set first: at W = 15000 a label 3000 wide starts at 11700.
    setLeftTw(Label1, W - widthTw(Label1) - 300);

    QFont f = Label2->font();
    f.setBold(true);
    f.setPointSizeF(12);
    Label2->setFont(f);
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    setLeftTw(Label2, leftTw(Picture1));
    setTopTw(Label2, topTw(Picture1) - 300);
    // The same text is set again so that the label is sized for the bold 12 point font given
    // above.
    setAutoSizeCaption(Label2, Label2->text());
    Label2->hide();
}

// The station files are deleted whether the series was saved or given up, so the question has to
// come before the loop.
void Form2::Command1_Click()
{
    QDir::setCurrent(Module1.repertoire);
    if (Module1.enregistrement != enregistrement::Enregistre) {
        const int answer =
            msgBox(QStringLiteral("Les sections calculées n'ont pas été enregistrées. Cliquer sur OUI pour "
                                  "enregistrer les sections maintenant. Cliquer sur NON pour quitter sans "
                                  "enregistrer, le travail sera alors perdu"),
                   MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("Travail non enregistré"));
        // OUI saves nothing by itself: it leaves the window open so that the user can go to the
        // save menu. Any answer other than NON also keeps the files.
        if (answer != platform::vbNo)
            return;
    }
    // Only the files of the series: other .sct files of the folder stay.
    for (const QString& name : sectionfile::seriesFiles(Module1.debutserie, Module1.finserie))
        records::deleteFile(records::workPath(Module1.repertoire, name));
    forms::unloadLater<Form2>(); // from inside its own handler
}

bool Form2::seriesSaved() const
{
    const std::vector<QString> names = sectionfile::seriesFiles(Module1.debutserie, Module1.finserie);
    // Without this test an empty series would pass the loop below and count as saved.
    if (names.empty())
        return false;
    for (const QString& name : names)
        if (!savedFiles.contains(name))
            return false;
    return true;
}

// The names add up over several saves, and repeats do no harm. For a series a, b, c, saving a and
// b leaves PasEnregistre, and saving c later gives Enregistre. They must be the section file names
// as seriesFiles gives them, since a DXF name would match nothing. Command2_Click empties the set,
// so a new calculation starts unsaved.
void Form2::noteSaved(const std::vector<QString>& sectionNames)
{
    for (const QString& name : sectionNames)
        savedFiles.insert(name);
    Module1.enregistrement = seriesSaved() ? enregistrement::Enregistre : enregistrement::PasEnregistre;
}

void Form2::sct_Click() { forms::get<Form8>()->Show(); }

void Form2::dxf_Click() { forms::get<Feuille1>()->Show(); }

// Form6, Form7, Form10 and Form12 are only declared in this file, so no member such as Show can be
// called on them; the registry opens them by type.
void Form2::squel_Click() { forms::show<Form6>(); }

void Form2::cache_Click() { forms::show<Form7>(); }

void Form2::multiform_Click() { forms::show<Form10>(); }

void Form2::multifeuil_Click() { forms::show<Form12>(); }
