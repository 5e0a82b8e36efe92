/*
 * Builds the main tracing window, resets it at load and lays it out on each resize. The
 * constructor creates every control before connecting signals, because the connections use the
 * control pointers. At load the working folder and the button states are set and old work files
 * are deleted. A resize writes the captions first, measures them, feeds their widths to
 * tracing::mainLayout and then places the widgets from the result. Module1 carries the folder, the
 * window size and the picture position, in twips, to the rest of the program.
 */
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/workfiles.h"
#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "tracing/calc/mainlayout.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <utility>

using namespace platform;

namespace {
// The rule is limited to QLabel, and QColor::name() gives the #rrggbb form: yellow on red becomes
// color #ffff00 with background #ff0000.
QString css(const QColor& fg, const QColor& bg)
{
    return QStringLiteral("QLabel { color: %1; background-color: %2; }").arg(fg.name(), bg.name());
}
} // namespace

Form1::Form1()
{
    setWindowTitle(QStringLiteral("Fuselage tressanes"));
    createControls();
    connectControls();
    connectTracing();
}

// Each control gets the client widget as parent, so Qt deletes it with the window and no delete is
// needed here. Most positions set at this stage are provisional, since applyLayout replaces them
// at the next resize.
void Form1::createControls()
{
    QWidget* c = client();
    surface()->BackColor = RGB(227, 227, 227); // the system's light 3D colour
    surface()->Cls();

    auto picture = [c](bool visible) {
        auto* p = new PictureBox(c);
        p->setVisible(visible);
        return p;
    };
    Picture1 = picture(true);
    Picture2 = picture(true);
    // Picture3 and Picture4 start hidden and size themselves; applyLayout gives them no rectangle,
    // unlike Picture1 and Picture2.
    Picture3 = picture(false);
    Picture4 = picture(false);
    Picture3->AutoSize = true;
    Picture4->AutoSize = true;
    Picture1->setMousePointer(CustomPointer);
    Picture2->setMousePointer(CustomPointer);

    Text1 = new TextBox(c);
    Text2 = new TextBox(c);
    Text3 = new TextBox(c);
    Text4 = new TextBox(c);

    Drive1 = new DriveListBox(c);
    Dir1 = new DirListBox(c);
    setGeometryTw(Drive1, 11640, 4440, 2175, 315);
    setGeometryTw(Dir1, 11760, 4920, 2175, 765);

    Frame1 = new QGroupBox(c);
    Frame2 = new QGroupBox(c);

    // The loop variable is a reference to the pointer, so each array slot is filled; a plain copy
    // would leave the members unset.
    for (auto*& b : Command1)
        b = new CommandButton(c);
    for (auto*& b : Command2)
        b = new CommandButton(c);
    Command3 = new CommandButton(c);
    Command4 = new CommandButton(c);
    Command5 = new CommandButton(c);
    Command6 = new CommandButton(c);
    Command7 = new CommandButton(c);

    auto label = [c] { return new QLabel(c); };
    Label1 = label();
    Label2 = label();
    Label3 = label();
    Label4 = label();
    Label5 = label();
    Label6 = label();
    Label7 = label();
    Label8 = label();
    Label9 = label();
    Label10 = label();
    Label11 = label();
    Label12 = label();
    Label12->setObjectName(QStringLiteral("Label12")); // the editor hides this hint by its name

    Label1->setFont(mapFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    Label1->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 192); }"));
    Label10->setStyleSheet(css(Qt::yellow, Qt::red));
    Label11->setStyleSheet(css(Qt::yellow, Qt::red));
    Label4->setStyleSheet(css(Qt::yellow, Qt::black)); // the system's window-frame colour
    Label5->setStyleSheet(css(Qt::yellow, Qt::black));
    QFont hint = mapFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label12->setFont(hint);
    Label12->setStyleSheet(css(Qt::red, Qt::yellow));
    // These two read-outs are absent from applyLayout, so this geometry is the one they keep
    // through a resize. It is in twips: at 15 twips a pixel, 1500 by 255 is 100 by 17 pixels.
    setGeometryTw(Label10, 5040, 4200, 1500, 255);
    setGeometryTw(Label11, 5040, 4680, 1500, 255);
    // The zero size is only a start: setAutoSizeCaption fits the label to its text later, and a
    // resize moves just its top, so the left of 480 comes from here.
    setGeometryTw(Label9, 480, 0, 0, 0);
    Label4->hide();
    Label5->hide();
    Label10->hide(); // the read-outs show once a tracing mode follows the mouse
    Label11->hide();
    Label12->hide();

    // The frames lie behind the buttons they frame.
    Frame1->lower();
    Frame2->lower();

    kel3d = menuBar()->addMenu(QStringLiteral("Importation du 3-vues"));
    paint = kel3d->addAction(QStringLiteral("MS Paint"));
    profil = kel3d->addAction(QStringLiteral("Vue de profil"));
    dessus = kel3d->addAction(QStringLiteral("Vue de dessus"));
    // An action placed directly in the menu bar fires on the click itself, with no submenu to
    // open.
    loop = menuBar()->addAction(QStringLiteral("Activer la loupe"));
}

// Passing this as the context object makes Qt drop each connection when the form is destroyed, so
// no lambda can run on a dead form.
void Form1::connectControls()
{
    // The key is passed by reference, so Text1_KeyPress can change it for the sender.
    connect(Text1, &TextBox::keyPress, this, [this](int& k) { Text1_KeyPress(k); });
    connect(Text1, &TextBox::change, this, [this] { Text1_Change(); });
    connect(Text2, &TextBox::change, this, [this] { Text2_Change(); });
    connect(Text3, &TextBox::change, this, [this] { Text3_Change(); });
    connect(Text4, &TextBox::change, this, [this] { Text4_Change(); });
    connect(Dir1, &DirListBox::change, this, [this] { Dir1_Change(); });
    connect(Drive1, &DriveListBox::change, this, [this] { Drive1_Change(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(loop, &QAction::triggered, this, [this] { loop_Click(); });
    connect(paint, &QAction::triggered, this, [this] { paint_Click(); });
    connect(profil, &QAction::triggered, this, [this] { profil_Click(); });
    connect(dessus, &QAction::triggered, this, [this] { dessus_Click(); });
}

// The order matters: the folder list is set first, the drive and Module1.repertoire are derived
// from it, and the label and the file deletion then use that folder.
void Form1::Form_Load()
{
    Dir1->setPath(QDir::currentPath());
    Drive1->setDrive(driveOf(Dir1->Path()));
    Module1.repertoire = Dir1->Path();
    showWorkingFolder();
    maximize();
    Text1->setText(QString());
    Text2->setText(QString());
    // Zeroed after the texts are cleared, so these values stand whatever a text change handler
    // stored.
    Module1.longueur = 0;
    Module1.nbsections = 0;
    setFirstTracingState();
    // Deletes the start-up list of files from the process's current folder, so each load begins
    // without them.
    workfiles::deleteAll(Module1.repertoire, workfiles::startupFiles());
}

// Leaves the profile axis as the only one of these tracing buttons that can be pressed, and
// empties the three state values kept in Module1. Command7 is not touched here; the first layout
// disables it.
void Form1::setFirstTracingState()
{
    Command1[0]->setEnabled(true);
    for (QPushButton* b : {Command1[1], Command1[2], Command2[0], Command2[1], Command5})
        b->setEnabled(false);
    Module1.etatsup.clear();
    Module1.etatinf.clear();
    Module1.etatcote.clear();
}

void Form1::Form_Resize()
{
    const float W = Width();
    const float H = Height();
    surface()->AutoRedraw = true;
    Picture1->AutoRedraw = true;
    Picture2->AutoRedraw = true;
    Module1.hauteurecran = H;
    Module1.largeurecran = W;

    // Must come before mainLayout: the widths read below are those of the captions just written.
    setLayoutCaptions();
    const tracing::MainLayout l = tracing::mainLayout(W, H,
                                                      {.Label1 = widthTw(Label1),
                                                       .Label2 = widthTw(Label2),
                                                       .Label3 = widthTw(Label3),
                                                       .Label6 = widthTw(Label6),
                                                       .Label7 = widthTw(Label7)});
    applyLayout(l);
    // Read back from the placed widget, so this must follow applyLayout; before it, the values
    // would describe the previous size.
    Module1.topvue = topTw(Picture1);
    Module1.hauteurvue = heightTw(Picture1);
    setAutoSizeCaption(Label8, QStringLiteral("Rapport de proportion (L/H) minimum des images des vues de "
                                              "profil et dessus du fuselage =")
                                   + records::numberText(tracing::viewProportion(l.Picture1)));
    // The text stays the same; setting it again refits the label after the layout moved it.
    setAutoSizeCaption(Label9, Label9->text());

    // Only the first layout disables it: a later resize must not block the tracing.
    if (!firstLayoutDone_)
        Command7->setEnabled(false);
    // Runs on every resize, so a read-out or hint that was showing disappears until it is shown
    // again.
    Label4->hide();
    Label5->hide();
    Label12->hide();
    // Raising works on a hidden widget too, so the hint lies above its siblings once it is shown.
    Label12->raise();
    firstLayoutDone_ = true;
}

// Label8 and Label9 are left out because their texts depend on the computed layout and on the
// working folder.
void Form1::setLayoutCaptions()
{
    setAutoSizeCaption(Label1, QStringLiteral("Création d'un fuselage tressanes"));
    setAutoSizeCaption(Label2, QStringLiteral("Longueur réelle du fuselage (mm)"));
    setAutoSizeCaption(Label3, QStringLiteral("Nombre de sections du fuselage"));
    setAutoSizeCaption(Label6, QStringLiteral("Commentaire du fichier fuselage"));
    setAutoSizeCaption(Label7, QStringLiteral("Nom générique du fichier fuselage"));
    setAutoSizeCaption(Label12, QStringLiteral(" Appuyer sur la touche f lorsque le positionnement des "
                                               "section d'appui est terminé"));
    Frame1->setTitle(QStringLiteral("Acquisition de la vue de profil"));
    Frame2->setTitle(QStringLiteral("Acquisition de la vue de dessus"));
    Command1[0]->setText(QStringLiteral("Tracer l'axe du fuselage"));
    Command1[1]->setText(QStringLiteral("Tracer le contour supérieur"));
    Command1[2]->setText(QStringLiteral("Tracer le contour inférieur"));
    Command2[0]->setText(QStringLiteral("Tracer l'axe du fuselage"));
    Command2[1]->setText(QStringLiteral("Tracer le contour situé au dessus de l'axe"));
    Command3->setText(QStringLiteral("Effacer tout"));
    Command4->setText(QStringLiteral("Quitter"));
    Command5->setText(QStringLiteral("Valider les contours"));
    Command6->setText(QStringLiteral("Sections du fuselage"));
    Command7->setText(QStringLiteral("Positionner les sections d'appui sur la vue de profil"));
}

// Widgets in the first table take the whole rectangle, while captions take only a position.
void Form1::applyLayout(const tracing::MainLayout& l)
{
    const std::pair<QWidget*, tracing::Rect> boxes[] = {
        {Picture1, l.Picture1},       {Picture2, l.Picture2},       {Text1, l.Text1},
        {Text2, l.Text2},             {Text3, l.Text3},             {Text4, l.Text4},
        {Frame1, l.Frame1},           {Frame2, l.Frame2},           {Drive1, l.Drive1},
        {Dir1, l.Dir1},               {Command1[0], l.Command1[0]}, {Command1[1], l.Command1[1]},
        {Command1[2], l.Command1[2]}, {Command2[0], l.Command2[0]}, {Command2[1], l.Command2[1]},
        {Command3, l.Command3},       {Command4, l.Command4},       {Command5, l.Command5},
        {Command6, l.Command6},       {Command7, l.Command7}};
    for (const auto& [w, r] : boxes)
        setGeometryTw(w, r.left, r.top, r.width, r.height);
    // A caption keeps the size its text gives it.
    const std::pair<QLabel*, tracing::Place> captions[] = {{Label1, l.Label1}, {Label2, l.Label2},
                                                           {Label3, l.Label3}, {Label6, l.Label6},
                                                           {Label7, l.Label7}, {Label8, l.Label8},
                                                           {Label12, l.Label12}};
    for (const auto& [label, p] : captions)
        setGeometryTw(label, p.left, p.top, widthTw(label), heightTw(label));
    // Only the left edge comes from the layout; the current top is passed back unchanged.
    setGeometryTw(Label4, l.label4Left, topTw(Label4), tracing::kReadoutWidth, tracing::kReadoutHeight);
    setGeometryTw(Label5, l.label5Left, topTw(Label5), tracing::kReadoutWidth, tracing::kReadoutHeight);
    setTopTw(Label9, l.label9Top);
}

// Shows what Module1.repertoire holds at the call, so set that first.
void Form1::showWorkingFolder()
{
    setAutoSizeCaption(Label9, Module1.repertoire);
}
