/*
 * Lets the user choose paper, orientation, copies, quality, line width and line colour for a
 * section print. The constructor builds the controls and connects them; Form_Load then fills the
 * lists and sets the starting values. After that, each list handler turns the picked index into a
 * setting. Width, colour and format are kept twice, in the shared Module1 and in this window's own
 * state, and Commande2_Click writes the window's choices back to Module1 before printing. The
 * scale box filters its keys and stays hidden until a print needs another scale.
 */
#include "printing/Form10.h"

#include "common/Module1.h"
#include "common/ui/dialogplace.h"
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "printing/printwindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using platform::RGB;
using platform::separator;
using platform::setGeometryTw;
using platform::setTextColour;
using namespace sectionprint;


Form10::Form10()
{
    setWindowTitle(QStringLiteral("Impression des sections"));
    buildControls();
}

void Form10::buildControls()
{
    QWidget* c = client();
    c->setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    surface()->BackColor = RGB(192, 220, 192);
    surface()->Cls();

    Etiquette1 = label(c, 105, 105, 2355, 810);
    Etiquette4 = label(c, 2520, 105, 540, 330);
    Etiquette2 = label(c, 3150, 105, 1155, 375);
    Etiquette5 = label(c, 2520, 525, 435, 330);
    Etiquette3 = label(c, 3150, 525, 1170, 375);
    Etiquette7 = label(c, 840, 1365, 2955, 225);
    Etiquette7->setText(QStringLiteral("Orientation portrait recommandée"));
    setTextColour(Etiquette7, 128, 128, 128);

    // Both radio buttons have the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    Cadre1 = new QGroupBox(QStringLiteral("Format d'imprimante"), c);
    setGeometryTw(Cadre1, 600, 1560, 3270, 960);
    Option1[0] = new QRadioButton(QStringLiteral("Imprimante A4"), Cadre1);
    setGeometryTw(Option1[0], 105, 315, 2430, 225);
    Option1[1] = new QRadioButton(QStringLiteral("Imprimante de format supérieur"), Cadre1);
    setGeometryTw(Option1[1], 105, 630, 3060, 225);
    Option1[0]->setChecked(true);

    typeprinter = platform::dropDownList(c, QStringLiteral("Format d'imprimante"), 600, 2640, 3255, 315);
    Etiquette8 = label(c, 600, 3000, 2955, 225);
    Etiquette8->setText(QStringLiteral("Epaisseur par défaut : 1pixel"));
    setTextColour(Etiquette8, 128, 128, 128);
    Liste1 = platform::dropDownList(c, QStringLiteral("Epaisseur des traits pleins"), 600, 3240, 3270, 315);
    Etiquette9 = label(c, 600, 3600, 2895, 255);
    Etiquette9->setText(QStringLiteral("Couleur par défaut : noir"));
    setTextColour(Etiquette9, 128, 128, 128);
    couleurtrait = platform::dropDownList(c, QStringLiteral("Couleur des traits pleins"), 600, 3840, 3255, 315);

    Etiquette6 = label(c, 1260, 4395, 1065, 330);
    Etiquette6->setText(QStringLiteral("Echelle = 1/"));
    // The scale label and its box start hidden. Form_Load puts 1 in the box, so a print first
    // tries scale 1/1, and askForScale shows both when a scale is refused.
    Etiquette6->hide();
    Texte1 = new platform::TextBox(c);
    setGeometryTw(Texte1, 2415, 4395, 540, 330);
    Texte1->hide();

    Line1 = separator(c, 4800, 4440);
    Label1 = label(c, 120, 4920, 4215, 735);
    Label1->setText(QStringLiteral("Penser à orienter l'imprimante dans un mode qui soit en rapport avec l'aspect du "
                                   "dessin. Le mode \"portrait\" est l'orientation par défaut"));
    setTextColour(Label1, 0, 0, 192);
    mode = platform::dropDownList(c, QStringLiteral("Orientation de l'imprimante"), 360, 5760, 3735, 315);
    copies = platform::dropDownList(c, QStringLiteral("Nombre de copies (1 par défaut)"), 360, 6240, 3735, 315);
    qualite = platform::dropDownList(c, QStringLiteral("Qualité d'impression (Normale par défaut)"), 360, 6720, 3735, 315);
    Line2 = separator(c, 7200, 4440);

    Image1 = printButtons(this, c, Commande2, 1200, 2400, 7440, 3960, 7560);

    // activated fires only when the user picks an entry, not when code changes the index, so
    // filling or resetting a list does not run its handler.
    connect(copies, &QComboBox::activated, this, [this] { copies_Click(); });
    connect(couleurtrait, &QComboBox::activated, this, [this] { couleurtrait_Click(); });
    connect(Liste1, &QComboBox::activated, this, [this] { Liste1_Click(); });
    connect(mode, &QComboBox::activated, this, [this] { mode_Click(); });
    connect(qualite, &QComboBox::activated, this, [this] { qualite_Click(); });
    connect(typeprinter, &QComboBox::activated, this, [this] { typeprinter_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    // The lambda takes the code by reference, so a 0 written by the filter gets back to the text
    // box.
    connect(Texte1, &platform::TextBox::keyPress, this, [this](int& k) { Texte1_KeyPress(k); });
}

void Form10::Form_Load()
{
    dialogplace::centre(this, {4605, 5865}, {4485, 8040});

    Texte1->setTextValue(QStringLiteral("1"));
    fillWidths(Liste1);
    // The starting values match the defaults the window announces (width 1, black, one copy),
    // since a list left untouched never calls its handler.
    Module1.epaisseurtrait = 1;
    chosenWidth_ = 1;
    typeprinter->hide();
    fillItems(typeprinter, {QStringLiteral("A4 portrait/papier en continu"), QStringLiteral("A3 portrait"),
                            QStringLiteral("A2 portrait"), QStringLiteral("A1 portrait"),
                            QStringLiteral("A0 portrait")});
    orientation = 1;
    fillItems(mode, printsettings::orientationItems());
    nbcopies = 1;
    fillItems(copies, printsettings::copiesItems());
    qualiteimpression = -3;
    fillItems(qualite, printsettings::qualityItems());
    Module1.rgbtrait = RGB(0, 0, 0);
    chosenColour_ = 0;
    fillItems(couleurtrait, {QStringLiteral("Noir (couleur par défaut)"), QStringLiteral("Rouge"),
                             QStringLiteral("Vert"), QStringLiteral("Bleu")});

    if (Module1.choixserie == choixserie::Serie)
        showSeries(Etiquette1, Etiquette4, Etiquette2, Etiquette5, Etiquette3);
}

QString Form10::chosenFormat() const
{
    // The first option means A4 whatever the list holds; with the second, the result is the picked
    // format, or Absent while nothing is picked.
    return Option1[0]->isChecked() ? QString(printformat::SectionA4) : pickedFormat_;
}

void Form10::copies_Click() { pickCopies(copies->currentIndex()); }

void Form10::couleurtrait_Click()
{
    const int i = couleurtrait->currentIndex();
    // The order must follow the entries of couleurtrait in Form_Load: index 1 is "Rouge" and gives
    // RGB(255, 0, 0).
    static const int colours[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    // currentIndex() is -1 when nothing is selected; the earlier colour then stays, and the table
    // is not read out of range.
    if (i < 0 || i > 3)
        return;
    Module1.indexliste = float(i);
    chosenColour_ = float(colours[i]);
    Module1.rgbtrait = chosenColour_;
}

void Form10::Liste1_Click()
{
    const int i = Liste1->currentIndex();
    if (i < 0 || i > 9)
        return;
    Module1.indexliste = float(i);
    // Widths start at 1: index 0 gives 1 and index 9 gives 10.
    chosenWidth_ = float(i + 1);
    Module1.epaisseurtrait = chosenWidth_;
}

void Form10::mode_Click() { pickOrientation(mode->currentIndex()); }

void Form10::Option1_Click(int)
{
    // Both options are looked at, whichever was clicked.
    if (Option1[0]->isChecked()) {
        typeprinter->hide();
        Module1.printformat = printformat::SectionA4;
    }
    if (Option1[1]->isChecked()) {
        typeprinter->show();
        // No format until one is picked: the list shows its prompt again.
        typeprinter->setCurrentIndex(-1);
        // Commande2_Click refuses to print while the larger format is Absent, so a format picked
        // before switching options has to be chosen again.
        pickedFormat_ = printformat::Absent;
        Module1.printformat = pickedFormat_;
    }
}

void Form10::qualite_Click() { pickQuality(qualite->currentIndex()); }

void Form10::typeprinter_Click()
{
    // Same order as the entries of typeprinter in Form_Load: index 2 is "A2 portrait" and gives
    // SectionA2.
    static const QLatin1String keys[] = {printformat::SectionA4, printformat::SectionA3, printformat::SectionA2,
                                         printformat::SectionA1, printformat::SectionA0};
    const int i = typeprinter->currentIndex();
    if (i < 0 || i > 4)
        return;
    Module1.indexliste = float(i);
    pickedFormat_ = keys[i];
    Module1.printformat = pickedFormat_;
}

// Judges one key at a time, so the text as a whole is checked later: printSections reads its
// leading number and asks again unless that is finite and above 0.
void Form10::Texte1_KeyPress(int& KeyAscii)
{
    const int c = KeyAscii;
    auto refuse = [&KeyAscii](const QString& text) {
        if (!text.isEmpty())
            platform::msgBox(text, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                             QStringLiteral("Touche invalide"));
        KeyAscii = 0; // the key never reaches the box
    };
    // A space is dropped without a message, because refuse shows a box only for non-empty text.
    if (c == 32)
        return refuse(QString());
    if (c == 13)
        return;
    if (c == 44)
        return refuse(QStringLiteral("Le séparateur de décimale est un point et non pas une virgule"));
    // Digits, backspace (8), the point (46) and the plus sign (43) go through unchanged.
    if ((c >= 48 && c <= 57) || c == 8 || c == 46 || c == 43)
        return;
    refuse(c == 45 ? QStringLiteral("La valeur ne peut être négative") : QStringLiteral("La valeur attendue est un nombre"));
}
