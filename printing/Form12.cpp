/*
 * Lays out the multi-sheet print window and turns its three lists into print settings. The
 * constructor only places widgets; Form_Load then sizes the window, resets the settings and fills
 * the lists, so it must run before the user can pick anything. The outline width is held both in
 * chosenWidth_ and in Module1, and Commande2_Click copies the window's own value back before it
 * prints.
 */
#include "printing/Form12.h"

#include "common/Module1.h"
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "printing/printwindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using platform::RGB;
using namespace sectionprint;

Form12::Form12()
{
    setWindowTitle(QStringLiteral("Impression format A4 multifeuilles"));
    buildControls();
}

void Form12::buildControls()
{
    QWidget* c = client();
    c->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));

    Etiquette1 = label(c, 120, 360, 2475, 810);
    Etiquette4 = label(c, 2775, 360, 540, 330);
    Etiquette2 = label(c, 3375, 360, 1155, 375);
    Etiquette5 = label(c, 2775, 780, 435, 330);
    Etiquette3 = label(c, 3375, 780, 1170, 375);
    Listeepaisseur = platform::dropDownList(c, QStringLiteral("Epaisseur du trait plein (1 pixel par défaut)"), 615, 1860, 3375, 315);
    copies = platform::dropDownList(c, QStringLiteral("Nombre de copies (1 par défaut)"), 615, 2340, 3375, 315);
    qualite = platform::dropDownList(c, QStringLiteral("Qualité d'impression (Normale par défaut)"), 615, 2820, 3375, 315);
    Image1 = printButtons(this, c, Commande2, 975, 2295, 3435, 3855, 3435);

    // QComboBox sends activated only for a user's pick, so clearing and filling the lists in
    // Form_Load does not run these handlers.
    connect(Listeepaisseur, &QComboBox::activated, this, [this] { Listeepaisseur_Click(); });
    connect(copies, &QComboBox::activated, this, [this] { copies_Click(); });
    connect(qualite, &QComboBox::activated, this, [this] { qualite_Click(); });
}

void Form12::Form_Load()
{
    // Centred on the screen.
    resize(platform::twipsToPixelsX(4665), platform::twipsToPixelsY(4140));
    setFixedSize(size());
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        // The offset stops at 0, so a window larger than the screen area keeps its top left corner
        // in view. With an area 1000 pixels wide and a window of 300 it is 350.
        move(a.x() + std::max(0, (a.width() - width()) / 2), a.y() + std::max(0, (a.height() - height()) / 2));
    }

    Module1.epaisseurtrait = 1;
    Module1.rgbtrait = RGB(0, 0, 0);
    chosenWidth_ = 1;
    // With neither choice made the labels stay blank, and Commande2_Click closes the window
    // without printing.
    if (Module1.choixserie == choixserie::Unique) {
        Etiquette1->setText(QStringLiteral("La section de fuselage à imprimer est :"));
        fileNameLook(Etiquette2);
        Etiquette2->setText(Module1.fichiersection);
        Etiquette3->hide();
        Etiquette4->hide();
        Etiquette5->hide();
    }
    if (Module1.choixserie == choixserie::Serie)
        showSeries(Etiquette1, Etiquette4, Etiquette2, Etiquette5, Etiquette3);

    fillWidths(Listeepaisseur);
    qualiteimpression = -3;
    fillItems(qualite, printsettings::qualityItems());
    nbcopies = 1;
    fillItems(copies, printsettings::copiesItems());
}

void Form12::Listeepaisseur_Click()
{
    const int i = Listeepaisseur->currentIndex();
    // No pick is index -1 and leaves the width alone. Index 2, "3 pixels", gives a width of 3.
    if (i < 0 || i > 9)
        return;
    chosenWidth_ = float(i + 1);
    Module1.epaisseurtrait = chosenWidth_;
}

// A pick sets the number of copies, as in the section print window.
void Form12::copies_Click() { pickCopies(copies->currentIndex()); }

void Form12::qualite_Click() { pickQuality(qualite->currentIndex()); }
