#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/records.h"
#include "common/workfiles.h"
#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <cmath>

using namespace platform;

namespace {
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
    setGeometryTw(Label10, 5040, 4200, 1500, 255);
    setGeometryTw(Label11, 5040, 4680, 1500, 255);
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
    loop = menuBar()->addAction(QStringLiteral("Activer la loupe"));
}

void Form1::connectControls()
{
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

void Form1::Form_Load()
{
    Dir1->setPath(QDir::currentPath());
    Drive1->setDrive(driveOf(Dir1->Path()));
    Module1.repertoire = Dir1->Path();
    showWorkingFolder();
    maximize();
    Text1->setText(QString());
    Text2->setText(QString());
    Module1.longueur = 0;
    Module1.nbsections = 0;
    setFirstTracingState();
    workfiles::deleteAll(Module1.repertoire, workfiles::startupFiles());
}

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

    setGeometryTw(Picture1, 150, 2000, 0.8f * W, 0.3f * H);
    Module1.topvue = topTw(Picture1);
    Module1.hauteurvue = heightTw(Picture1);

    setGeometryTw(Label8, 150, 2000.0f * 4 / 3 + heightTw(Picture1), 0, 0);
    const double ratio = std::round(double(widthTw(Picture1)) / double(heightTw(Picture1)) * 100.0) / 100.0;
    setAutoSizeCaption(Label8, QStringLiteral("Rapport de proportion (L/H) minimum des images des vues de "
                                              "profil et dessus du fuselage =")
                                   + records::numberText(ratio));

    setGeometryTw(Picture2, leftTw(Picture1), heightTw(Picture1) + 4000, 0.8f * W, 0.3f * H);

    setGeometryTw(Label1, W - 1500, 50, 0, 0);
    setAutoSizeCaption(Label1, QStringLiteral("Création d'un fuselage tressanes"));
    // The title is shown whole: it moves left as far as its text needs.
    if (leftTw(Label1) + widthTw(Label1) > W - 300)
        setGeometryTw(Label1, std::max(0.0f, W - 300 - widthTw(Label1)), 50, widthTw(Label1), heightTw(Label1));

    // The parameter row above the profile view.
    setGeometryTw(Label2, leftTw(Picture1), topTw(Picture1) - 1000, 0, 0);
    setAutoSizeCaption(Label2, QStringLiteral("Longueur réelle du fuselage (mm)"));
    setGeometryTw(Text1, leftTw(Label2) + widthTw(Label2) + 50, topTw(Label2) - 50, 750, 300);
    setGeometryTw(Label3, leftTw(Text1) + widthTw(Text1) + 300, topTw(Label2), 0, 0);
    setAutoSizeCaption(Label3, QStringLiteral("Nombre de sections du fuselage"));
    setGeometryTw(Text2, leftTw(Label3) + widthTw(Label3) + 50, topTw(Label2) - 50, 500, 300);
    setGeometryTw(Label6, leftTw(Text2) + widthTw(Text2) + 300, topTw(Label2), 0, 0);
    setAutoSizeCaption(Label6, QStringLiteral("Commentaire du fichier fuselage"));
    setGeometryTw(Text3, leftTw(Label6) + widthTw(Label6) + 50, topTw(Label2) - 50, 1750, 300);
    setGeometryTw(Label7, leftTw(Text3) + widthTw(Text3) + 300, topTw(Label2), 0, 0);
    setAutoSizeCaption(Label7, QStringLiteral("Nom générique du fichier fuselage"));
    setGeometryTw(Text4, leftTw(Label7) + widthTw(Label7) + 50, topTw(Label2) - 50, 1000, 300);

    setGeometryTw(Frame1, leftTw(Picture1) + widthTw(Picture1) + 800, topTw(Picture1), 2500, 2400);
    Frame1->setTitle(QStringLiteral("Acquisition de la vue de profil"));
    // The drive and folder lists keep their tops and sizes under the first
    // frame; they follow its left so they never lie over the profile view.
    setGeometryTw(Drive1, leftTw(Frame1) + (widthTw(Frame1) - 2175) / 2, 4440, 2175, 315);
    setGeometryTw(Dir1, leftTw(Drive1) + 120, 4920, 2175, 765);
    setGeometryTw(Frame2, leftTw(Picture2) + widthTw(Picture1) + 800, topTw(Picture2), 2500, 1700);
    Frame2->setTitle(QStringLiteral("Acquisition de la vue de dessus"));

    Command1[0]->setText(QStringLiteral("Tracer l'axe du fuselage"));
    Command1[1]->setText(QStringLiteral("Tracer le contour supérieur"));
    Command1[2]->setText(QStringLiteral("Tracer le contour inférieur"));
    Command2[0]->setText(QStringLiteral("Tracer l'axe du fuselage"));
    Command2[1]->setText(QStringLiteral("Tracer le contour situé au dessus de l'axe"));

    const float h = 495;
    const float w1 = widthTw(Frame1) - 400;
    const float w2 = widthTw(Frame2) - 400;
    const float x1 = leftTw(Frame1) + (widthTw(Frame1) - w1) / 2;
    const float x2 = leftTw(Frame2) + (widthTw(Frame2) - w2) / 2;
    setGeometryTw(Command1[0], x1, topTw(Picture1) + 350, w1, h);
    setGeometryTw(Command2[0], x2, topTw(Picture2) + 350, w2, h);
    setGeometryTw(Command1[1], x1, topTw(Command1[0]) + heightTw(Command1[0]) + 150, w1, h);
    setGeometryTw(Command2[1], x2, topTw(Command2[0]) + heightTw(Command2[0]) + 150, w2, h);
    setGeometryTw(Command1[2], x1, topTw(Command1[1]) + heightTw(Command1[1]) + 150, w1, h);
    setGeometryTw(Command6, leftTw(Picture2) + widthTw(Picture2) / 2 - w2 / 2,
                  topTw(Picture2) + heightTw(Picture2) + 150, w2, h);
    Command6->setText(QStringLiteral("Sections du fuselage"));
    setGeometryTw(Command7, x1, topTw(Picture1) + heightTw(Picture1) + 250, w1, h);
    // Only the first layout disables it: a later resize must not block the tracing.
    if (!firstLayoutDone_)
        Command7->setEnabled(false);
    Command7->setText(QStringLiteral("Positionner les sections d'appui sur la vue de profil"));
    setGeometryTw(Command5, x2, topTw(Command7) + heightTw(Command7) + 150, w2, h);
    Command5->setText(QStringLiteral("Valider les contours"));
    setGeometryTw(Command4, x1, H - h - 1000, w1, h);
    Command4->setText(QStringLiteral("Quitter"));
    setGeometryTw(Command3, x2, topTw(Command4) - h - 150, w2, h);
    Command3->setText(QStringLiteral("Effacer tout"));

    setGeometryTw(Label4, leftTw(Picture1) + widthTw(Picture1) + 50, topTw(Label4), 500, 300);
    Label4->hide();
    setGeometryTw(Label5, leftTw(Picture2) + widthTw(Picture2) + 50, topTw(Label5), 500, 300);
    Label5->hide();

    setTopTw(Label9, topTw(Picture2) + heightTw(Picture2));
    setAutoSizeCaption(Label9, Label9->text());

    setGeometryTw(Label12, leftTw(Picture1), topTw(Picture1) + heightTw(Picture1) + 250, 0, 0);
    setAutoSizeCaption(Label12, QStringLiteral(" Appuyer sur la touche f lorsque le positionnement des "
                                               "section d'appui est terminé"));
    Label12->hide();
    Label12->raise();

    firstLayoutDone_ = true;
}

void Form1::showWorkingFolder()
{
    setAutoSizeCaption(Label9, Module1.repertoire);
}
