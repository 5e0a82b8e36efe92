// The support-section editor: controls, opening, layout, drawing mode, image
// import, magnifier, erasing and leaving.
#include "supportsection/Form4.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/units.h"
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Programs.h"
#include "platform/Twips.h"
#include "supportsection/calc/sectionlayout.h"

#include <QDir>
#include <QMenuBar>
#include <algorithm>
#include <cmath>

class Form1; // the main window, reached through the window registry alone

using namespace platform;
using namespace supportsection;

namespace {
constexpr int kRed = RGB(255, 0, 0);
}

Form4::Form4()
{
    setWindowTitle(QStringLiteral("Dessin des sections d'appui"));
    createControls();
    connectControls();
}

void Form4::createControls()
{
    QWidget* c = client();
    Picture1 = new PictureBox(c);
    Picture1->setMousePointer(CrossPointer);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture3 = new PictureBox(c);
    Picture3->AutoSize = true;
    Picture3->hide();

    Option1[0] = new QRadioButton(QStringLiteral("Interpolation linéaire"), c);
    Option1[1] = new QRadioButton(QStringLiteral("Interpolation par courbes de Bézier"), c);
    setGeometryTw(Option1[0], 0, kOptionTop, kOption0Width, kOptionHeight);
    setGeometryTw(Option1[1], 0, kOptionTop + kOptionHeight, kOption1Width, kOptionHeight);

    // Design captions; every layout gives the real ones.
    Command1 = new QPushButton(QStringLiteral("quitter"), c);
    Command2 = new QPushButton(QStringLiteral("effacer"), c);
    Command3 = new QPushButton(QStringLiteral("valider"), c);

    Label1 = new QLabel(c);
    Label2 = new QLabel(c); // both placed at every opening
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; }"));
    }
    Label3 = new QLabel(c);
    QFont title = Label3->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.5);
    Label3->setFont(title);
    Label4 = new QLabel(c);
    Label4->setStyleSheet(QStringLiteral("QLabel { color: #ff0000; }"));
    Label4->hide();

    import = menuBar()->addAction(QStringLiteral("Importer une image de la section d'appui"));
    glass = menuBar()->addAction(QStringLiteral("Activer la loupe"));
}

void Form4::connectControls()
{
    connect(Picture1, &PictureBox::mouseDown, this,
            [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
    connect(Picture1, &PictureBox::mouseMove, this,
            [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); });
    connect(Picture1, &PictureBox::keyPress, this, [this](int k) { Picture1_KeyPress(k); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(import, &QAction::triggered, this, [this] { import_Click(); });
    connect(glass, &QAction::triggered, this, [this] { glass_Click(); });
}

void Form4::Form_Load()
{
    Module1.pi = units::pi4();
    maximize();
    startOpening();
}

void Form4::startOpening()
{
    // The read-outs back at their design places: the buttons are placed from Label1's.
    setGeometryTw(Label1, 9840, 3360, 480, 195);
    setGeometryTw(Label2, 9840, 2880, 480, 195);
    Label1->hide();
    Label2->hide();
    Module1.compteur = 0; // no point drawn yet
    drawingKind_.clear();
    outlineClosed_ = false;
    layoutMessageShown_ = false;
    drawingMessageShown_ = false;
}

bool Form4::openFor()
{
    const bool open = isVisible();
    // The same support section chosen again keeps the drawing in progress.
    if (open && geometryReady_ && laidOutFor_ == Module1.numappui)
        return true;
    Refusal refusal;
    if (!readSectionGeometry(refusal)) {
        refuseSection(refusal);
        return false;
    }
    // A window not shown yet is laid out when it is shown.
    if (!open)
        return true;
    // Maximising a window that is maximised already would only give it a
    // passing size (its inner size made the screen's), which the layout
    // would then take for the window's.
    if (!(windowState() & Qt::WindowMaximized))
        maximize();
    startOpening();
    // What the earlier support section showed goes with it.
    Picture3->ClearPicture();
    Label4->hide();
    Picture1->Cls();
    Form_Resize();
    return true;
}

void Form4::showForChosenSupport()
{
    // An editor already open starts afresh on the new support section; one
    // that cannot draw it has told the user why and is closed.
    if (openFor())
        Show();
}

void Form4::refuseSection(const Refusal& refusal)
{
    layoutMessageShown_ = true;
    // No editor without a drawing area is left open behind the message.
    forms::unloadLater<Form4>();
    msgBox(refusal.text, MsgIcon::Exclamation, MsgButtons::Ok, refusal.title);
}

bool Form4::readSectionGeometry(Refusal& refusal)
{
    Module1Vars& m = Module1;
    const float n = m.numappui;
    const QString section = QStringLiteral("La section d'appui Z") + records::numberText(n);
    auto missing = [&](const QString& problem) {
        refusal = {QStringLiteral("Donnée manquante"),
                   QStringLiteral("%1 ne peut pas être dessinée : %2. Terminez le tracé des contours dans la fenêtre "
                                  "principale, puis choisissez de nouveau la section d'appui.")
                       .arg(section, problem)};
        return false;
    };
    const int count = int(std::floor(m.nbsup));
    struct Source {
        const char* file;
        float axis;
        float* target;
    };
    const Source sources[] = {
        {"lgnsup.dat", m.yaxe, &m.hsup},
        {"lgninf.dat", m.yaxe, &m.hinf},
        {"lgncote.dat", m.yaxedessus, &m.demilargeur},
    };
    for (const Source& s : sources) {
        std::vector<tracefiles::TracedPoint> points;
        const QString name = QString::fromLatin1(s.file);
        if (count < 1 || !tracefiles::readTracedPoints(records::workPath(m.repertoire, name), count, points))
            return missing(QStringLiteral("le fichier %1 manque ou ne contient pas tous les points du contour tracé")
                               .arg(name));
        float y = 0;
        if (!tracedY(points, n, y))
            return missing(QStringLiteral("le fichier %1 ne contient pas de point pour cette section d'appui")
                               .arg(name));
        *s.target = heightFromTrace(s.axis, y, m.echelle);
    }
    m.hsup = roundTwoDecimals(m.hsup);
    m.hinf = roundTwoDecimals(m.hinf);
    m.demilargeur = roundTwoDecimals(m.demilargeur);

    // The heights and the half-width come from the points clicked at this
    // support section, which only a new tracing of the contours changes.
    auto flat = [&](const QString& title, const QString& cause, const QString& where) {
        refusal = {title,
                   QStringLiteral("%1 %2. Son contour ne peut donc pas être dessiné. Pour la dessiner, recommencez "
                                  "le tracé des contours (« Effacer tout » dans la fenêtre principale) en cliquant %3, "
                                  "puis validez de nouveau les contours.")
                       .arg(section, cause, where)};
        return false;
    };
    const float h = roundTwoDecimals(m.hsup - m.hinf);
    if (h == 0)
        return flat(QStringLiteral("Section d'appui sans hauteur"),
                    m.hsup == 0 ? QStringLiteral("n'a pas de hauteur : les contours supérieur et inférieur y ont "
                                                 "tous deux été cliqués sur l'axe du fuselage (comme pour un nez "
                                                 "pointu)")
                                : QStringLiteral("n'a pas de hauteur : les contours supérieur et inférieur y ont "
                                                 "été cliqués à la même hauteur"),
                    QStringLiteral("les points des contours supérieur et inférieur de cette section d'appui hors de "
                                   "l'axe, l'un au-dessus et l'autre au-dessous"));
    if (!(h > 0))
        return flat(QStringLiteral("Section d'appui inversée"),
                    QStringLiteral("est inversée : le contour supérieur y a été cliqué au-dessous du contour "
                                   "inférieur"),
                    QStringLiteral("le point du contour supérieur de cette section d'appui au-dessus de celui du "
                                   "contour inférieur"));
    if (!(m.demilargeur > 0))
        return flat(QStringLiteral("Section d'appui sans largeur"),
                    QStringLiteral("n'a pas de largeur : le contour vu de dessus y a été cliqué sur l'axe du "
                                   "fuselage ou au-dessous de lui"),
                    QStringLiteral("le point du contour vu de dessus de cette section d'appui au-dessus de l'axe"));
    return true;
}

void Form4::drawAxisLine(float toX)
{
    const float a = Module1.echellesection * Module1.hsup;
    Picture1->DrawWidth = 1;
    Picture1->DrawStyle = DashDot;
    Picture1->Line(0, a, toX, a, kRed);
}

void Form4::Form_Resize()
{
    Module1Vars& m = Module1;
    const float W = Width();
    const float H = Height();

    // The title first, so that its right edge lies 500 twips inside the window.
    setAutoSizeCaption(Label3, QStringLiteral("Section d'appui : ") + m.nomgenerique + QStringLiteral("_Z")
                                   + records::numberText(m.numappui));

    setGeometryTw(Label4, 0, 0, 0, 0);
    setAutoSizeCaption(Label4, QStringLiteral("Appuyer sur la touche z pour terminer le dessin de la section d'appui"));
    Label4->hide();

    Option1[0]->setChecked(false);
    Option1[1]->setChecked(true);
    m.interpolation = interpolation::Bezier;
    m.etatforme = etatforme::Misenforme;

    // What this opening drew so far stays on the section when the scale changes.
    const bool sameSection = geometryReady_ && laidOutFor_ == m.numappui;
    const AreaLayout before{m.echellesection, m.hsup};

    Refusal refusal;
    geometryReady_ = readSectionGeometry(refusal);
    laidOutFor_ = m.numappui;

    const EditorLayout l = editorLayout(W, H, m.hsup, m.hinf, m.demilargeur, widthTw(Label3), leftTw(Label1),
                                        widthTw(Label1));
    m.marge = l.marge;
    m.echellesection = geometryReady_ ? l.echellesection : 0;
    setGeometryTw(Picture1, l.marge, l.marge, geometryReady_ ? l.pictureWidth : 0, l.pictureHeight);
    Picture1->setEnabled(geometryReady_);
    setGeometryTw(Label3, l.label3Left, kLabel3Top, widthTw(Label3), heightTw(Label3));
    setGeometryTw(Label4, l.marge, l.marge + l.pictureHeight + kHintGap, widthTw(Label4), heightTw(Label4));
    // The design widths, or the caption's own where the font needs more.
    auto optionWidth = [](QRadioButton* b, float design) {
        return std::max(design, pixelsToTwipsX(b->sizeHint().width()));
    };
    setGeometryTw(Option1[0], l.marge, kOptionTop, optionWidth(Option1[0], kOption0Width), kOptionHeight);
    setGeometryTw(Option1[1], l.marge, kOptionTop + kOptionHeight, optionWidth(Option1[1], kOption1Width),
                  kOptionHeight);

    if (geometryReady_ && sameSection && !(before == AreaLayout{m.echellesection, m.hsup})) {
        carryDrawingToLayout(before);
    } else if (geometryReady_) {
        // Nothing drawn yet in this opening: the area shows only the image and one axis line.
        if (m.compteur == 0) {
            Picture1->Cls();
            if (!Picture3->Picture().isNull())
                Picture1->PaintPicture(Picture3->Picture(), 0, 0, m.largimagesection, m.hautimagesection);
        }
        drawAxisLine(l.axisEndX);
    }

    setGeometryTw(Command1, l.commandLeft, l.command1Top, kCommandWidth, kCommandHeight);
    Command1->setText(QStringLiteral("Quitter"));
    setGeometryTw(Command2, l.commandLeft, l.command2Top, kCommandWidth, kCommandHeight);
    Command2->setText(QStringLiteral("Tout effacer"));
    setGeometryTw(Command3, l.commandLeft, l.command3Top, kCommandWidth, kCommandHeight);
    Command3->setText(QStringLiteral("Valider le tracé"));

    if (!geometryReady_ && !layoutMessageShown_)
        refuseSection(refusal);
}

void Form4::Option1_Click(int)
{
    if (Option1[0]->isChecked()) {
        Module1.interpolation = interpolation::Lineaire;
        Module1.etatforme.clear();
    }
    if (Option1[1]->isChecked())
        Module1.interpolation = interpolation::Bezier;
}

void Form4::import_Click()
{
    Module1Vars& m = Module1;
    QDir::setCurrent(m.repertoire);
    cmdlg3.DialogTitle = QStringLiteral("Importer l'image de la section d'appui");
    cmdlg3.InitDir = m.repertoire;
    cmdlg3.Flags = 8; // keeps the current folder
    cmdlg3.Filter = QStringLiteral("*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif");
    cmdlg3.FileName.clear();
    cmdlg3.ShowOpen(this);
    // A cancelled dialog, a file that is no picture or an area with no
    // scale leave the drawing as it was.
    if (!cmdlg3.FileName.isEmpty() && geometryReady_ && Picture3->LoadPicture(cmdlg3.FileName)) {
        m.largimagesection = Picture1->ScaleWidth();
        m.hautimagesection = Picture1->ScaleHeight();
        Picture1->AutoRedraw = true;
        Picture1->PaintPicture(Picture3->Picture(), 0, 0, m.largimagesection, m.hautimagesection);
        drawAxisLine(widthTw(Picture1));
    }
    QDir::setCurrent(m.repertoire);
}

void Form4::glass_Click() { startProgram(ProgramKind::Magnifier); }

void Form4::Command1_Click()
{
    forms::unloadLater<Form4>();
    hideMainWindowHint();
}

void Form4::hideMainWindowHint()
{
    // A main window closed meanwhile is not brought back just to hide its hint.
    if (QWidget* main = forms::loadedWindow<Form1>())
        if (QWidget* hint = main->findChild<QWidget*>(QStringLiteral("Label12")))
            hint->hide();
}

void Form4::Command2_Click()
{
    records::deleteFile(drawingPath());
    forms::unloadLater<Form4>();
}

QString Form4::drawingPath() const
{
    return records::workPath(Module1.repertoire, records::drawingFileName(Module1.numappui));
}
