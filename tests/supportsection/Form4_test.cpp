// The editor window: layout, drawing by clicks and the key z, dragging,
// erasing, leaving and opening afresh for another support section.
#include "Form4Fixture.h"

#include "platform/Twips.h"

#include <QImage>
#include <functional>

using namespace platform;
using Kind = DrawOp::Kind;

namespace {
int count(const std::vector<DrawOp>& ops, Kind k)
{
    return int(std::count_if(ops.begin(), ops.end(), [k](const DrawOp& o) { return o.kind == k; }));
}
} // namespace

TEST_F(Form4Test, LayoutFromTheTracedPoints)
{
    Form4* f = open();
    const float H = f->Height();
    const float picH = float(0.8 * double(H));
    const float marge = (H - picH) / 2;
    EXPECT_EQ(Module1.hsup, 60.f);
    EXPECT_EQ(Module1.hinf, -40.f);
    EXPECT_EQ(Module1.demilargeur, 35.f);
    EXPECT_EQ(Module1.echellesection, picH / 100);
    EXPECT_EQ(Module1.marge, marge);
    EXPECT_EQ(Module1.pi, float(4 * std::atan(1.0)));
    EXPECT_EQ(heightTw(f->Picture1), picH);
    EXPECT_EQ(topTw(f->Picture1), marge);
    EXPECT_EQ(leftTw(f->Picture1), marge);
    EXPECT_EQ(widthTw(f->Picture1), 35 * Module1.echellesection);

    // One red dash-dot axis line at the fuselage axis.
    const auto& ops = f->Picture1->ops();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Kind::Line);
    EXPECT_EQ(ops[0].color, RGB(255, 0, 0));
    EXPECT_EQ(ops[0].style, int(DashDot));
    EXPECT_EQ(ops[0].width, 1);
    EXPECT_EQ(ops[0].y1, Module1.echellesection * 60);
    EXPECT_EQ(ops[0].x2, 35 * Module1.echellesection);

    EXPECT_EQ(f->Label3->text(), QStringLiteral("Section d'appui : modele_Z 1"));
    EXPECT_EQ(leftTw(f->Label3), f->Width() - widthTw(f->Label3) - 500);
    EXPECT_TRUE(f->Option1[1]->isChecked());
    EXPECT_FALSE(f->Option1[0]->isChecked());
    EXPECT_EQ(topTw(f->Option1[1]), 525.f);
    EXPECT_EQ(Module1.interpolation, interpolation::Bezier);
    EXPECT_EQ(Module1.etatforme, etatforme::Misenforme);
    EXPECT_FALSE(f->Label4->isVisibleTo(f));
    EXPECT_FALSE(f->Label1->isVisibleTo(f));

    // The buttons in a column right of Label1's design place, the bottom one level with the area.
    EXPECT_EQ(f->Command1->text(), QStringLiteral("Quitter"));
    EXPECT_EQ(f->Command2->text(), QStringLiteral("Tout effacer"));
    EXPECT_EQ(f->Command3->text(), QStringLiteral("Valider le tracé"));
    EXPECT_EQ(leftTw(f->Command1), 10470.f);
    EXPECT_EQ(leftTw(f->Command3), 10470.f);
    EXPECT_EQ(topTw(f->Command1), marge + picH - 375);
    EXPECT_EQ(topTw(f->Command2), topTw(f->Command1) - 525);
    EXPECT_EQ(topTw(f->Command3), topTw(f->Command2) - 525);
    EXPECT_EQ(widthTw(f->Command2), 1700.f);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Form4Test, HeightsAreRoundedHalfToEven)
{
    writeHeights(12.125f, -12.375f, 12.345f);
    Form4* f = open();
    EXPECT_EQ(Module1.hsup, 12.12f);
    EXPECT_EQ(Module1.hinf, -12.38f);
    EXPECT_EQ(Module1.demilargeur, 12.35f);
    EXPECT_EQ(Module1.echellesection, heightTw(f->Picture1) / 24.5f);
}

TEST_F(Form4Test, MissingTracedPointsOrAFlatSectionAreRefusedWithAMessage)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString title;
        QString says; // a part of the message
    };
    const QString missing = QStringLiteral("Donnée manquante");
    const Case cases[] = {
        {"no lower contour file", [this] { records::deleteFile(path("lgninf.dat")); }, missing, "lgninf.dat"},
        {"fewer records than nbsup", [this] { writeHeights(60, -40, 35, 2); Module1.numappui = 0; }, missing,
         "lgnsup.dat"},
        {"no record of the support section", [] { Module1.numappui = 5; }, missing, "pas de point"},
        {"zero height on the axis", [this] { writeHeights(0.001f, 0.0f, 35); }, "Section d'appui sans hauteur",
         "sur l'axe du fuselage"},
        {"zero height off the axis", [this] { writeHeights(5, 5.004f, 35); }, "Section d'appui sans hauteur",
         "à la même hauteur"},
        {"upper below lower", [this] { writeHeights(5, 20, 35); }, "Section d'appui inversée", "au-dessous"},
        {"zero half-width", [this] { writeHeights(60, -40, 0); }, "Section d'appui sans largeur", "vu de dessus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeHeights(60, -40, 35);
        Module1.numappui = 1;
        Module1.nbsup = 3;
        c.prepare();
        messages.messages.clear();
        // Every refusal closes the editor: none is left open with no drawing area.
        EXPECT_FALSE(forms::get<Form4>()->openFor());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].title, c.title);
        EXPECT_EQ(messages.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(messages.messages[0].text.contains(c.says)) << messages.messages[0].text.toStdString();
        EXPECT_FALSE(forms::loaded<Form4>());
        flushDeletes();
    }
}

TEST_F(Form4Test, BezierDrawingFileOfOneClickClosedWithZ)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_MouseDown(1, 0, 5000, 4000); // the first click's position is not used
    EXPECT_EQ(f->Picture1->ops().back().kind, Kind::Circle);
    EXPECT_EQ(f->Picture1->ops().back().x1, 0.f);
    EXPECT_EQ(f->Picture1->ops().back().radius, 75.f);
    EXPECT_TRUE(f->Label4->isVisibleTo(f));
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Picture1_KeyPress('z');

    const auto lines = drawingLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], " 100 \r");
    EXPECT_EQ(lines[1], " 1  0  60  0  0  0  0  0  0  0  0 \r");
    EXPECT_EQ(lines[2], " 2  10  30  0  0  307  921  614  1842  921  2763 \r");
    EXPECT_EQ(lines[3], " 3  0 -40  921  2763  614  4912  307  7061  0  9210 \r");
    EXPECT_EQ(Module1.nbpoints, 3.f);
    EXPECT_EQ(Module1.etatforme, etatforme::Misenforme);
    EXPECT_TRUE(Module1.interpolation.isEmpty());
    EXPECT_FALSE(f->Label4->isVisibleTo(f));
    // The closed outline is drawn with its handles: 1001 points a record.
    EXPECT_EQ(count(f->Picture1->ops(), Kind::Point), 3 * 1001);
    EXPECT_EQ(count(f->Picture1->ops(), Kind::Box), 3 * 2);

    // A closed outline takes no more clicks and no second closing.
    const QByteArray before = readAll("Z 1.dat");
    f->Picture1_MouseDown(1, 0, 500, 500);
    f->Picture1_KeyPress('Z');
    EXPECT_EQ(readAll("Z 1.dat"), before);

    // A layout (here at the layout's own scale) makes clicks add segments again after the closing record.
    f->Form_Resize();
    f->Picture1_MouseDown(1, 0, 921, 2763);
    const auto more = drawingLines();
    ASSERT_EQ(more.size(), 5);
    // It starts at the last clicked point, as the closing leaves it.
    const QList<QByteArray> closing = more[3].simplified().split(' ');
    const QList<QByteArray> added = more[4].simplified().split(' ');
    ASSERT_EQ(added.size(), 11);
    EXPECT_EQ(added[0], "4");
    EXPECT_EQ(added.mid(3, 2), closing.mid(3, 2)) << more[4].constData();
}

TEST_F(Form4Test, LinearDrawingFileAndRepeatedClosings)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Option1[0]->setChecked(true);
    f->Option1_Click(0);
    EXPECT_EQ(Module1.interpolation, interpolation::Lineaire);
    EXPECT_TRUE(Module1.etatforme.isEmpty());
    f->Picture1_MouseDown(1, 0, 10, 10);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Picture1_KeyPress('z');
    f->Picture1_KeyPress('z');
    EXPECT_EQ(drawingLines(), (QList<QByteArray>{" 100 \r", " 1  0  60 \r", " 2  10  30 \r", " 3  0 -40 \r",
                                                 " 4  0 -40 \r"}));
    EXPECT_EQ(Module1.interpolation, interpolation::Lineaire);

    // Choosing Bézier again keeps etatforme empty until a closing.
    f->Option1[1]->setChecked(true);
    f->Option1_Click(1);
    EXPECT_EQ(Module1.interpolation, interpolation::Bezier);
    EXPECT_TRUE(Module1.etatforme.isEmpty());
}

TEST_F(Form4Test, OnlyTheLeftButtonDrawsAndZNeedsAStartPoint)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_KeyPress('z');
    f->Picture1_MouseDown(2, 0, 100, 100);
    f->Picture1_MouseDown(3, 0, 100, 100);
    f->Picture1_KeyPress('a');
    EXPECT_FALSE(exists("Z 1.dat"));
    EXPECT_EQ(Module1.compteur, 0.f);

    // z right after the first click: one vertical segment down the symmetry plane.
    f->Picture1_MouseDown(1, 0, 100, 100);
    f->Picture1_KeyPress('z');
    const auto lines = drawingLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], " 2  0 -40  0  0  0  3070  0  6140  0  9210 \r");
}

TEST_F(Form4Test, ChangingModeMidDrawingNeverMixesRecords)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Option1[0]->setChecked(true);
    f->Option1_Click(0);
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    // A resize in the middle of the linear drawing goes back to Bézier mode...
    f->Form_Resize();
    Module1.echellesection = 92.1f;
    EXPECT_TRUE(f->Option1[1]->isChecked());
    EXPECT_EQ(Module1.interpolation, interpolation::Bezier);
    // ...and z does not close a linear drawing as a Bézier outline: the drawing starts anew.
    f->Picture1_KeyPress('z');
    EXPECT_EQ(Module1.compteur, 0.f);
    EXPECT_TRUE(Module1.etatforme == etatforme::Misenforme && !Module1.interpolation.isEmpty());
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    for (const QByteArray& l : drawingLines().mid(1))
        EXPECT_EQ(l.simplified().split(' ').size(), 11) << l.constData();

    // Back to linear: the next click starts a linear drawing file.
    f->Option1[0]->setChecked(true);
    f->Option1_Click(0);
    f->Picture1_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(drawingLines(), (QList<QByteArray>{" 100 \r", " 1  0  60 \r"}));
}

TEST_F(Form4Test, ClicksBeyondTheRecordLimitsAreRefused)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_MouseDown(1, 0, 0, 0);
    Module1.compteur = 358; // as after 358 clicks
    f->Picture1_MouseDown(1, 0, 921, 2763); // record 359
    EXPECT_TRUE(messages.messages.empty());
    f->Picture1_MouseDown(1, 0, 921, 3000); // record 360 is kept for the closing
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Trop de points"));
    EXPECT_EQ(Module1.compteur, 359.f);
    f->Picture1_KeyPress('z');
    EXPECT_EQ(Module1.nbpoints, 360.f);
    EXPECT_TRUE(drawingLines().back().startsWith(" 360  0 -40 "));

    // Linear: record 401 is refused, by a click or by z.
    f->Form_Resize();
    f->Option1[0]->setChecked(true);
    f->Option1_Click(0);
    f->Picture1_MouseDown(1, 0, 0, 0);
    Module1.compteur = 400;
    messages.messages.clear();
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Picture1_KeyPress('z');
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(drawingLines().size(), 2);
}

TEST_F(Form4Test, ReadOutsFollowThePointer)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_MouseMove(0, 0, 921, 2763);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("30.00"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("10.00"));
    EXPECT_TRUE(f->Label1->isVisibleTo(f));
    EXPECT_EQ(leftTw(f->Label1), leftTw(f->Picture1) + widthTw(f->Picture1) + 50);
    EXPECT_EQ(topTw(f->Label1), Module1.marge + 2763 - 150);
    EXPECT_EQ(leftTw(f->Label2), Module1.marge + 921 - 250);
    EXPECT_EQ(topTw(f->Label2), topTw(f->Picture1) - 250);
    // Before the closing a move only updates the read-outs.
    EXPECT_EQ(f->Picture1->ops().size(), 1u);
    // A later layout puts the buttons after Label1's new place.
    f->Form_Resize();
    EXPECT_EQ(leftTw(f->Command1), leftTw(f->Label1) + 500 + 150);
}

TEST_F(Form4Test, DraggingHandlesRewritesTheFileAndRepaints)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Picture1_KeyPress('z');
    const QByteArray closed = readAll("Z 1.dat");

    // Hovering grabs nothing: only the hit test runs.
    f->Picture1_MouseMove(0, 0, 310, 930);
    EXPECT_EQ(Module1.numlasso, 2.f);
    EXPECT_EQ(readAll("Z 1.dat"), closed);
    f->Picture1_MouseMove(3, 0, 310, 930);
    f->Picture1_MouseMove(2, 0, 310, 930);
    EXPECT_EQ(readAll("Z 1.dat"), closed);

    // A left drag moves record 2's first handle.
    f->Picture1_MouseMove(1, 0, 310, 930);
    auto lines = drawingLines();
    EXPECT_EQ(lines[2], " 2  10  30  0  0  310  930  614  1842  921  2763 \r");
    const auto& ops = f->Picture1->ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, Kind::Line); // the area was cleared: the axis first
    EXPECT_EQ(ops[0].style, int(DashDot));
    EXPECT_EQ(count(ops, Kind::Point), 3 * 1001);

    // Dragging the end of record 2 carries record 3's start; X and Y keep the click.
    f->Picture1_MouseMove(1, 0, 1000, 2800);
    lines = drawingLines();
    EXPECT_EQ(lines[2], " 2  10  30  0  0  310  930  614  1842  1000  2800 \r");
    EXPECT_EQ(lines[3], " 3  0 -40  1000  2800  614  4912  307  7061  0  9210 \r");

    // A pointer 200 twips or more from every point grabs nothing.
    f->Picture1_MouseMove(1, 0, 1000, 3000);
    EXPECT_EQ(drawingLines()[2], lines[2]);
}

TEST_F(Form4Test, ImportedImageIsPaintedUnderTheAxisAndUnderEveryRepaint)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(path("section.bmp")));
    Form4* f = openAt92_1TwipsPerMm();
    nextFile.clear();
    f->import_Click(); // cancelled: nothing changes
    EXPECT_EQ(f->Picture1->ops().size(), 1u);
    nextFile = path("section.bmp");
    f->import_Click();
    const auto& ops = f->Picture1->ops();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[1].kind, Kind::Picture);
    EXPECT_EQ(ops[1].w, f->Picture1->ScaleWidth());
    EXPECT_EQ(ops[2].kind, Kind::Line);
    EXPECT_EQ(Module1.largimagesection, f->Picture1->ScaleWidth());
    EXPECT_EQ(Module1.hautimagesection, f->Picture1->ScaleHeight());

    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Picture1_KeyPress('z');
    f->Picture1_MouseMove(1, 0, 310, 930);
    EXPECT_EQ(f->Picture1->ops()[0].kind, Kind::Picture);
    EXPECT_EQ(f->Picture1->ops()[1].kind, Kind::Line);
}

TEST_F(Form4Test, QuitKeepsTheDrawingAndEraseDeletesIt)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Command1_Click();
    EXPECT_FALSE(forms::loaded<Form4>());
    flushDeletes();
    EXPECT_TRUE(exists("Z 1.dat"));

    // The next opening shows an empty area all the same.
    f = open();
    EXPECT_EQ(Module1.compteur, 0.f);
    EXPECT_EQ(f->Picture1->ops().size(), 1u);
    f->Command2_Click();
    EXPECT_FALSE(forms::loaded<Form4>());
    flushDeletes();
    EXPECT_FALSE(exists("Z 1.dat"));

    // Erasing with no drawing file closes without a message.
    open()->Command2_Click();
    EXPECT_FALSE(forms::loaded<Form4>());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Form4Test, OpenForLaysTheEditorOutForAnotherSupportSection)
{
    Form4* f = forms::get<Form4>();
    f->Show();
    QCoreApplication::processEvents();
    f->Form_Resize();
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 500, 500);
    ASSERT_EQ(Module1.compteur, 2.f);
    f->openFor(); // the same support section again: the drawing goes on
    EXPECT_EQ(Module1.compteur, 2.f);

    // The main window chooses Z 2 while the editor is open.
    records::deleteFile(path("lgnsup.dat"));
    for (int k = 1; k <= 3; ++k)
        tracefiles::appendTracedPoint(path("lgnsup.dat"), {float(k), 0, k == 3 ? -80.f : -60.f});
    Module1.numappui = 2;
    Module1.absappui = 200;
    f->openFor();
    EXPECT_EQ(f->Label3->text(), QStringLiteral("Section d'appui : modele_Z 2"));
    EXPECT_EQ(Module1.hsup, 80.f);
    EXPECT_EQ(Module1.compteur, 0.f);
    EXPECT_EQ(Module1.echellesection, heightTw(f->Picture1) / 120);
    EXPECT_EQ(count(f->Picture1->ops(), Kind::Circle), 0);
    EXPECT_EQ(count(f->Picture1->ops(), Kind::Line), 1);
    f->Picture1_MouseDown(1, 0, 0, 0);
    EXPECT_TRUE(exists("Z 2.dat"));
    EXPECT_EQ(readAll("Z 2.dat").left(7), QByteArray(" 200 \r\n"));
}
