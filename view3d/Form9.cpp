/*
 * Collects the settings for printing the last 3D drawing and starts the printout. The constructor
 * builds the controls, then the load sets the defaults and checks Module1.style3d for a style it
 * can print. Picks in the lists go to the inherited settings or to Module1, while the radio
 * buttons for drawing type and orientation are read only when print3D runs. Both buttons end in
 * Commande2_Click, which unloads the window unless the printout was refused.
 */
#include "view3d/Form9.h"

#include "common/Module1.h"
#include "common/ui/dialogplace.h"
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "platform/Icons.h"

#include <QPixmap>

#include <QApplication>
#include <QPointer>

using platform::label;
using platform::setGeometryTw;

namespace {

// The keys of the larger printer's formats, in the order of its list.
const QLatin1String formatKeys[] = {printformat::A4, printformat::A3, printformat::A2, printformat::A1,
                                     printformat::A0};

// The selection is cleared after the items go in, because filling an empty list can select its
// first entry.
QComboBox* dropDown(QWidget* parent, const QString& prompt, const QStringList& items, float l, float t,
                    float w, float h)
{
    QComboBox* x = platform::dropDownList(parent, prompt, l, t, w, h);
    x->addItems(items);
    x->setCurrentIndex(-1); // the prompt shows until an item is picked
    return x;
}

} // namespace

Form9::Form9()
{
    setWindowTitle(QStringLiteral("Préparation de l'impression du dessin 3D"));
    surface()->BackColor = platform::RGB(192, 220, 192);
    surface()->Cls();
    createControls();
}

void Form9::createControls()
{
    QWidget* c = client();
    c->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    Etiquette1 = label(c, QStringLiteral("La représentation 3D concerne le fuselage désigné:"), 720, 120, 1815, 615);
    Etiquette2 = label(c, QString(), 2760, 360, 1455, 375);
    platform::setTextColour(Etiquette2, 192, 0, 0);
    Etiquette3 = label(c, QStringLiteral("Dans le style:"), 1320, 960, 1215, 255);
    Etiquette4 = label(c, QString(), 2640, 960, 2295, 255);

    // Radio buttons exclude each other within one parent, so each pair gets its own group box;
    // with a shared parent, picking a colour would clear the orientation.
    Cadre1 = new QGroupBox(QStringLiteral("Type de dessin"), c);
    setGeometryTw(Cadre1, 120, 1320, 2295, 975);
    Option1[0] = platform::optionButton(Cadre1, QStringLiteral("Dessin monochrome"), 0, 240, 2055, 255);
    Option1[1] = platform::optionButton(Cadre1, QStringLiteral("Dessin couleur"), 0, 600, 2055, 255);
    Cadre2 = new QGroupBox(QStringLiteral("Orientation du dessin"), c);
    setGeometryTw(Cadre2, 2760, 1320, 2175, 975);
    Option2[0] = platform::optionButton(Cadre2, QStringLiteral("Vertical"), 0, 240, 2055, 255);
    Option2[1] = platform::optionButton(Cadre2, QStringLiteral("Horizontal"), 0, 600, 2055, 255);
    Cadre3 = new QGroupBox(QStringLiteral("Type d'imprimante"), c);
    setGeometryTw(Cadre3, 960, 2400, 3135, 1095);
    typeprinter[0] = platform::optionButton(Cadre3, QStringLiteral("Imprimante A4"), 120, 360, 2775, 255);
    typeprinter[1] = platform::optionButton(Cadre3, QStringLiteral("Imprimante de format supérieur"), 120, 720, 2895, 255);
    // The items must stay in the order of formatKeys: the index picked here is used directly to
    // look up the key.
    formatprinter = dropDown(c, QStringLiteral("Format d'imprimante"),
                             {QStringLiteral("A4 papier en continu"), QStringLiteral("A3"), QStringLiteral("A2"),
                              QStringLiteral("A1"), QStringLiteral("A0")},
                             960, 3480, 3135, 315);
    Line1 = platform::separator(c, 3960, 5040);
    Label1 = label(c,
                   QStringLiteral("Penser à configurer l'orientation de l'imprimante en accord avec l'aspect du "
                                  "dessin : dessin vertical => imprimante en mode \"portrait\" ; dessin "
                                  "horizontal => imprimante en mode \"paysage\"."),
                   120, 4080, 4815, 615);
    platform::setTextColour(Label1, 0, 0, 192);
    // For these three lists the settings receive only the index of the picked item, so the order
    // of the items carries the meaning.
    mode = dropDown(c, QStringLiteral("Orientation de l'imprimante"), printsettings::orientationItems(), 840, 4800,
                    3375, 315);
    copies = dropDown(c, QStringLiteral("Nombre de copies (1 par défaut)"), printsettings::copiesItems(), 840, 5280,
                      3375, 315);
    qualite = dropDown(c, QStringLiteral("Qualité d'impression ( Normale par défaut)"), printsettings::qualityItems(),
                       840, 5760, 3375, 315);
    Line2 = platform::separator(c, 6240, 5040);
    Commande2[0] = new QPushButton(QStringLiteral("Imprimer"), c);
    setGeometryTw(Commande2[0], 1320, 6600, 975, 375);
    Commande2[0]->setDefault(true);
    Commande2[1] = new QPushButton(QStringLiteral("Annuler"), c);
    setGeometryTw(Commande2[1], 2520, 6600, 975, 375);
    Image1 = new QLabel(c);
    Image1->setPixmap(QPixmap::fromImage(platform::clockPicture()));
    setGeometryTw(Image1, 4560, 6600, 495, 495);

    // `activated` fires when the user picks an item, not when code changes the index, so clearing
    // a list to its prompt does not run its handler.
    connect(copies, &QComboBox::activated, this, [this] { copies_Click(); });
    connect(formatprinter, &QComboBox::activated, this, [this] { formatprinter_Click(); });
    connect(mode, &QComboBox::activated, this, [this] { mode_Click(); });
    connect(qualite, &QComboBox::activated, this, [this] { qualite_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(typeprinter[i], &QRadioButton::clicked, this, [this, i] { typeprinter_Click(i); });
    // The buttons run once the click is over, since both can unload the window.
    QPointer<Form9> self(this);
    // The connection's context is qApp, which outlives the window, so the QPointer is what stops a
    // queued click from reaching a window already gone.
    for (int i = 0; i < 2; ++i)
        connect(Commande2[i], &QPushButton::clicked, qApp, [self, i] { if (self) self->Commande2_Click(i); },
                Qt::QueuedConnection);
}

void Form9::showFor3DWindow()
{
    // nothingToPrint is asked straight after the window is obtained, so its load must have run by
    // then. Unloading on refusal lets the next request load afresh and test the style again.
    Form9* f = forms::get<Form9>();
    if (f->nothingToPrint()) {
        forms::unload<Form9>();
        return;
    }
    f->Show();
}

void Form9::Form_Load()
{
    dialogplace::centre(this, {5145, 5460}, {5025, 7095});

    // These values stand for any list left on its prompt; print3D passes them to the printer
    // set-up.
    orientation = 2;
    nbcopies = 1;
    qualiteimpression = -3;
    // setChecked does not emit `clicked`, so the handler is called by hand to hide the format
    // list.
    typeprinter[0]->setChecked(true);
    typeprinter_Click(0);
    Image1->hide();
    Etiquette2->setText(Module1.nomgenerique);
    Etiquette2->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 14, false));
    Option1[0]->setChecked(true);
    Option2[1]->setChecked(true);
    // The 3D windows write this style when they load and draw; any other value means there is no
    // drawing to offer.
    if (Module1.style3d == style3d::Squelette) {
        Etiquette4->setText(QStringLiteral("Squelette"));
    } else if (Module1.style3d == style3d::Cache) {
        Etiquette4->setText(QStringLiteral("Parties invisibles cachées"));
    } else {
        platform::msgBox(QStringLiteral("Aucun dessin n'est disponible pour l'impression"),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                         QStringLiteral("Pas de données disponibles"));
        nothingToPrint_ = true; // the window that asked for it unloads it
    }
}

void Form9::copies_Click() { pickCopies(copies->currentIndex()); }

QString Form9::chosenFormat() const
{
    // The index is -1 while the prompt shows, which gives Absent; index 1 gives A3. print3D asks
    // here instead of reading the shared key.
    const int i = formatprinter->currentIndex();
    return i >= 0 && i <= 4 ? formatKeys[i] : printformat::Absent;
}

void Form9::formatprinter_Click()
{
    const int i = formatprinter->currentIndex();
    if (i < 0 || i > 4)
        return;
    // Stores the pick for shared use, as an index and as a key; index 2 stores 2 and A2.
    Module1.indexliste = float(i);
    Module1.printformat = formatKeys[i];
}

void Form9::mode_Click() { pickOrientation(mode->currentIndex()); }

void Form9::qualite_Click() { pickQuality(qualite->currentIndex()); }

// The argument is ignored: the state of the buttons decides, which also lets the load call this
// directly.
void Form9::typeprinter_Click(int)
{
    if (typeprinter[0]->isChecked())
        formatprinter->hide();
    if (typeprinter[1]->isChecked()) {
        formatprinter->show();
        // No format until one is picked: the list shows its prompt again.
        formatprinter->setCurrentIndex(-1);
        // Clearing the list by code does not run formatprinter_Click, so the shared key is reset
        // here to match the prompt.
        Module1.printformat = printformat::Absent;
    }
}

void Form9::Commande2_Click(int index)
{
    // The order of the test matters: print3D runs only for index 0, so "Annuler" (1) goes straight
    // on to the unload.
    if (index == 0 && !print3D())
        return; // refused: the window stays open with its settings
    if (index != 0 && index != 1)
        return;
    Image1->hide();
    forms::unload<Form9>(); // last: the window is gone
}
