// The support-section editor: controls, opening, layout, drawing mode, image
// import, magnifier, erasing and leaving.
#include "supportsection/Form4.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Programs.h"
#include "platform/Twips.h"
#include "supportsection/calc/sectionlayout.h"
#include "tracing/Form1.h"

#include <QDir>
#include <QMenuBar>
#include <algorithm>
#include <cmath>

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
    Label2 = new QLabel(c);
    setGeometryTw(Label1, 9840, 3360, 480, 195);
    setGeometryTw(Label2, 9840, 2880, 480, 195);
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
    Module1.pi = float(4 * std::atan(1.0));
    maximize();
    Label1->hide();
    Label2->hide();
    Module1.compteur = 0; // no point drawn yet
    drawingKind_.clear();
    outlineClosed_ = false;
    layoutMessageShown_ = false;
    drawingMessageShown_ = false;
}

void Form4::openFor()
{
    // The same support section chosen again keeps the drawing in progress.
    if (isVisible() && geometryReady_ && laidOutFor_ == Module1.numappui)
        return;
    Form_Load();
    // What the earlier support section showed goes with it.
    Picture3->ClearPicture();
    Label4->hide();
    Picture1->Cls();
    // A window not shown yet is laid out when it is shown.
    if (isVisible())
        Form_Resize();
}

bool Form4::readSectionGeometry(QString& problem)
{
    Module1Vars& m = Module1;
    const float n = m.numappui;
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
        if (count < 1 || !tracefiles::readTracedPoints(records::workPath(m.repertoire, name), count, points)) {
            problem = QStringLiteral("le fichier %1 manque ou ne contient pas tous les points du contour tracé").arg(name);
            return false;
        }
        float y = 0;
        if (!tracedY(points, n, y)) {
            problem = QStringLiteral("le fichier %1 ne contient pas de point pour cette section d'appui").arg(name);
            return false;
        }
        *s.target = heightFromTrace(s.axis, y, m.echelle);
    }
    m.hsup = roundTwoDecimals(m.hsup);
    m.hinf = roundTwoDecimals(m.hinf);
    m.demilargeur = roundTwoDecimals(m.demilargeur);
    if (!(roundTwoDecimals(m.hsup - m.hinf) > 0)) {
        problem = QStringLiteral("sa hauteur (contour supérieur moins contour inférieur) est nulle ou négative");
        return false;
    }
    if (!(m.demilargeur > 0)) {
        problem = QStringLiteral("sa demi-largeur (contour vu de dessus) est nulle ou négative");
        return false;
    }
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
    m.interpolation = QStringLiteral("bezier");
    m.etatforme = QStringLiteral("misenforme");

    QString problem;
    geometryReady_ = readSectionGeometry(problem);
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

    if (geometryReady_) {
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

    if (!geometryReady_ && !layoutMessageShown_) {
        layoutMessageShown_ = true;
        msgBox(QStringLiteral("La section d'appui Z%1 ne peut pas être dessinée : %2. Terminez le tracé des "
                              "contours dans la fenêtre principale, puis choisissez de nouveau la section d'appui.")
                   .arg(records::numberText(m.numappui), problem),
               MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Donnée manquante"));
    }
}

void Form4::Option1_Click(int)
{
    if (Option1[0]->isChecked()) {
        Module1.interpolation = QStringLiteral("lineaire");
        Module1.etatforme.clear();
    }
    if (Option1[1]->isChecked())
        Module1.interpolation = QStringLiteral("bezier");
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
    // A main window closed meanwhile is not brought back just to hide its hint.
    if (forms::loaded<Form1>())
        forms::get<Form1>()->Label12->hide();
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
