// The refusals, limits and edge cases of the tracing steps that catch real
// faults: axis and support-section refusals, restarts, the dot counts of the
// chain drawing, the read-outs and the state after "Effacer tout".
#include "TracingFixture.h"

#include "platform/Twips.h"
#include "supportsection/Form4.h"

using Kind = platform::DrawOp::Kind;

// Each refused tail click must leave the axis step waiting for that same click, so a corrected
// entry can be completed without clicking the nose again.
TEST_F(TracingTest, AxisThatCannotGiveAScaleIsRefusedAndCanBeCorrected)
{
    struct Case { const char* length; const char* sections; float tail; const char* title; };
    // With the nose at x 1000, a tail at 1000 gives an axis of zero length and one at 800 lies
    // behind the nose. The other rows fail on the text fields, although their tail at 3000 would
    // be good.
    const Case cases[] = {
        {"1000", "1", 3000, "Nombre de sections de fuselage inapproprié"},
        {"1000", "2.5", 3000, "Nombre de sections de fuselage inapproprié"},
        {"1000", "", 3000, "Nombre de sections de fuselage inapproprié"},
        {"0", "5", 3000, "Longueur du fuselage inappropriée"},
        {"1000", "5", 1000, "Axe du fuselage inapproprié"},
        {"1000", "5", 800, "Axe du fuselage inapproprié"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " mm, " + c.sections + " sections, tail " + std::to_string(c.tail));
        // The cases share one window, so the previous nose, mode and drawing have to go before the
        // next pair of texts is entered.
        f->Command3_Click();
        messages.messages.clear();
        params(c.length, c.sections);
        f->Command1_Click(0);
        // Cleared again here so that the count below covers the two axis clicks alone, whatever
        // typing the parameters reported.
        messages.messages.clear();
        click1(1000, 2000);
        click1(c.tail, 2000);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].title, c.title);
        EXPECT_FALSE(exists("trace.dat"));
        EXPECT_EQ(Module1.modetrace, modetrace::Axe);
        // A count still at 1 means the nose is kept and the next click is again taken as the tail.
        EXPECT_EQ(Module1.clicaxe, 1.f);
        EXPECT_EQ(count(f->Picture1, Kind::Circle), 1) << "only the nose is drawn";
        EXPECT_FALSE(f->Command2[0]->isEnabled());
    }
    // Corrected, the next click places the tail.
    f->Text1->setText("1000");
    f->Text2->setText("5");
    click1(3000, 2000);
    EXPECT_TRUE(Module1.modetrace.isEmpty());
    EXPECT_EQ(readAll("trace.dat").count('\n'), 5);
}

TEST_F(TracingTest, LengthAndSectionsStayOnceTheAxisIsTraced)
{
    params();
    axis();
    messages.messages.clear();
    // Both edits are refused separately: one message each, the old text put back, and the values
    // in Module1 untouched. A changed length or section count would no longer match the scale and
    // stations already worked out.
    f->Text2->setText("8");
    f->Text1->setText("1200");
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].title, "Modification impossible");
    EXPECT_EQ(f->Text2->text(), "5");
    EXPECT_EQ(f->Text1->text(), "1000");
    EXPECT_EQ(Module1.nbsections, 5.f);
    EXPECT_EQ(Module1.longueur, 1000.f);

    // "Effacer tout" frees them, without a message.
    messages.messages.clear();
    f->Command3_Click();
    EXPECT_TRUE(messages.messages.empty());
    f->Text2->setText("8");
    EXPECT_EQ(Module1.nbsections, 8.f);
}

TEST_F(TracingTest, SupportSectionClicksOutsideTheirPlaceAreRefused)
{
    params();
    axis();
    topAxis();
    f->Command7_Click();
    // Of these six positions only 1400 is accepted, giving (1400 - 1000) * 0.5 = 200 mm. Positions
    // must increase strictly and lie strictly between nose and tail, whose own records come from
    // the start and the closing of the list.
    support(1000); // on the nose
    support(1400);
    support(1300); // before the previous one
    support(1400); // on the previous one
    support(3000); // on the tail
    support(3400); // beyond it
    EXPECT_EQ(messages.messages.size(), 5u);
    for (const auto& m : messages.messages)
        EXPECT_EQ(m.title, "Section d'appui inappropriée");
    EXPECT_EQ(readAll("appui.dat"), QByteArray(" 0  0 \r\n 1  200 \r\n"));

    // A right click only changes the pointer; upper-case F does not close.
    f->Picture1->setMousePointer(platform::CustomPointer);
    // The third argument is the button, 2 being the right one. The pointer is set to another shape
    // first so that the change can be seen.
    click1(2000, 2000, 2);
    EXPECT_EQ(f->Picture1->MousePointer(), platform::SizeNSPointer);
    f->Picture1_KeyPress('F');
    EXPECT_NE(Module1.etatappui, etatappui::Appui);

    // u closes once; later keys and clicks add nothing.
    f->Picture1_KeyPress('u');
    // Closing appends the tail at (3000 - 1000) * 0.5 = 1000 mm. A second closing key or a late
    // click would show up here as an extra line.
    const QByteArray closed = " 0  0 \r\n 1  200 \r\n 2  1000 \r\n";
    EXPECT_EQ(readAll("appui.dat"), closed);
    f->Picture1_KeyPress('f');
    support(2500);
    EXPECT_EQ(readAll("appui.dat"), closed);
    EXPECT_EQ(Module1.dernierappui, 2.f);

    // Command7 starts a fresh list.
    f->Command7_Click();
    EXPECT_FALSE(exists("appui.dat"));
    EXPECT_FALSE(f->Command1[1]->isEnabled());
    f->Picture1_KeyPress('f');
    EXPECT_EQ(readAll("appui.dat"), QByteArray(" 0  0 \r\n 1  1000 \r\n")) << "no click: the nose, then the tail";
}

TEST_F(TracingTest, ASupportSectionClickWithNoMoveBeforeItTakesItsOwnPlace)
{
    params();
    axis();
    topAxis();
    f->Command7_Click();
    // This leaves the read-out at (2600 - 1000) * 0.5 = 800 mm. If the first click used that stale
    // value, the file would hold 800 instead of 200.
    f->Picture1_MouseMove(0, 0, 2600, 2000); // the read-out left elsewhere
    click1(1400, 2000);
    click1(2200, 2000);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(readAll("appui.dat"), QByteArray(" 0  0 \r\n 1  200 \r\n 2  600 \r\n"));
}

TEST_F(TracingTest, AtMostTwentyNineClickedSupportSections)
{
    params();
    axis();
    topAxis();
    f->Command7_Click();
    // Clicks are 60 units, or 30 mm, apart. The thirtieth, at 2800, is still before the tail, so
    // its refusal can come only from the limit on the number of sections.
    for (int i = 1; i <= 30; ++i)
        support(1000 + 60 * i);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(Module1.nappui, 29.f);
    f->Picture1_KeyPress('f');
    std::vector<tracefiles::SupportPos> s;
    ASSERT_TRUE(tracefiles::readSupports(path("appui.dat"), 31, s));
    // The nose takes index 0 and the clicks 1 to 29, which leaves index 30 for the tail: 31
    // records in all.
    EXPECT_EQ(s[30].index, 30.f);
    EXPECT_EQ(s[30].position, 1000.0);
    EXPECT_EQ(readAll("appui.dat").count('\n'), 31);
}

TEST_F(TracingTest, RestartingAContourEmptiesItsFiles)
{
    params();
    axis();
    topAxis();
    supports();
    // The contour is abandoned after two of its four points. Had those points survived the
    // restart, lgnsup.dat would end with six lines instead of four.
    f->Command1_Click(1);
    click1(0, 2000);
    click1(0, 1800);
    f->Command1_Click(1);
    EXPECT_FALSE(exists("SUP.tmp"));
    EXPECT_FALSE(exists("lgnsup.dat"));
    upper();
    EXPECT_EQ(readAll("lgnsup.dat").count('\n'), 4);
    EXPECT_EQ(segments("SUP.tmp")[1].y(3), 1800.0);
}

TEST_F(TracingTest, ChainDotsArmsBoxesAndCircles)
{
    params();
    axis();
    topAxis();
    supports();
    upper();
    // As completed: four records of 200 dots, P3 never plotted.
    f->Picture1->Cls();
    f->tracesup();
    // Each record is sampled at 200 values of t in steps of 0.005, from 0 to 0.995. The end point
    // at t = 1 is therefore left out, also on the last record.
    EXPECT_EQ(count(f->Picture1, Kind::Point), 4 * 200);
    EXPECT_EQ(count(f->Picture1, Kind::Box), 3 * 2) << "no boxes on the start record";
    EXPECT_EQ(count(f->Picture1, Kind::Circle), 4 * 2);
    const auto& ops = f->Picture1->ops();
    // Searched from the end, because other shapes may be drawn after the last dot. The handles lie
    // at thirds of a straight segment, so the curve is linear in t and the dot falls at (2996,
    // 1998.5).
    const auto lastDot = std::find_if(ops.rbegin(), ops.rend(), [](const auto& op) { return op.kind == Kind::Point; });
    // The last segment runs from (2200, 1700) to (3000, 2000): its last dot is at t = 0.995.
    EXPECT_NEAR(lastDot->x1, 2200 + 0.995 * 800, 0.01);
    EXPECT_NEAR(lastDot->y1, 1700 + 0.995 * 300, 0.01);
    for (const auto& op : ops)
        if (op.kind == Kind::Point) {
            EXPECT_EQ(op.color, platform::RGB(0, 0, 255));
            EXPECT_FALSE(op.x1 == 3000.f && op.y1 == 2000.f) << "P3 is not plotted";
        }

    lower();
    f->Picture1->Cls();
    f->traceinf();
    // The lower contour is drawn with five times as many dots per record as the upper one. Its
    // counter ends one past the four records.
    EXPECT_EQ(count(f->Picture1, Kind::Point), 4 * 1000);
    EXPECT_EQ(Module1.ninf, 5.f);
}

TEST_F(TracingTest, ReadOutsFollowTheCursorInTheTracingModes)
{
    params();
    f->Command1_Click(0);
    f->Picture1_MouseMove(0, 0, 1400, 1800);
    EXPECT_EQ(f->Label4->text(), "0.00") << "no scale before the axis";
    EXPECT_EQ(f->Label10->text(), "0.00");
    click1(1000, 2000);
    click1(3000, 2000);

    f->Picture1_MouseMove(0, 0, 1400, 1800);
    EXPECT_FALSE(f->Label4->isVisibleTo(f)) << "the profile view is idle";
    EXPECT_EQ(f->Label10->text(), "0.00") << "the abscissa keeps its last text";

    f->Command2_Click(0);
    f->Picture2_MouseMove(0, 0, 1400, 1300);
    EXPECT_TRUE(f->Label5->isVisibleTo(f));
    // With the axis height still 0 and a scale of 0.5, the read-out is (0 - 1300) * 0.5 = -650.
    // Once the axis is clicked at 1500 it becomes (1500 - 1300) * 0.5 = 100.
    EXPECT_EQ(f->Label5->text(), "-650.00") << "no top-view axis yet: measured from y 0";
    click2(0, 1500);
    f->Picture2_MouseMove(0, 0, 1400, 1300);
    EXPECT_EQ(f->Label5->text(), "100.00");
    EXPECT_EQ(f->Label11->text(), "200.00");

    f->Command7_Click();
    f->Picture1_MouseMove(0, 0, 1400, 2300);
    EXPECT_FALSE(f->Label5->isVisibleTo(f));
    EXPECT_TRUE(f->Label4->isVisibleTo(f));
    // Heights are positive above the axis, while y grows downwards: (2000 - 2300) * 0.5 = -150.
    EXPECT_EQ(f->Label4->text(), "-150.00");
    EXPECT_EQ(f->Label10->text(), "200.00");
    using namespace platform;
    // The height read-out is centred vertically on the cursor. The abscissa read-out is centred
    // horizontally on it and stands 20 units above the picture.
    EXPECT_FLOAT_EQ(topTw(f->Label4), topTw(f->Picture1) + 2300 - heightTw(f->Label4) / 2);
    EXPECT_FLOAT_EQ(topTw(f->Label10), topTw(f->Picture1) - heightTw(f->Label10) - 20);
    EXPECT_FLOAT_EQ(leftTw(f->Label10), leftTw(f->Picture1) + 1400 - widthTw(f->Label10) / 2);
}

TEST_F(TracingTest, AfterEffacerToutNoClickReadsADeletedFile)
{
    params();
    axis();
    topAxis();
    supports();
    upper();
    f->Command3_Click();
    // The working files are deleted, so a mode left set would send the next click or drag to a
    // file that is gone.
    EXPECT_TRUE(Module1.modetrace.isEmpty() && Module1.modedessus.isEmpty() && Module1.modeforme.isEmpty());
    messages.messages.clear();
    click1(1400, 1800);
    f->Picture1_MouseMove(1, 0, 1400, 1800);
    click2(1400, 1800);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(exists("SUP.tmp"));
    EXPECT_TRUE(f->Picture1->ops().empty());
}

TEST_F(TracingTest, MissingWorkingFileIsReportedAndChangesNothing)
{
    params();
    axis();
    topAxis();
    supports();
    f->Command1_Click(1);
    click1(0, 2000);
    // A contour click takes its x from appui.dat, so without that file the point cannot be placed.
    // Neither SUP.tmp nor the nsup counter may advance, or the contour would be out of step with
    // its support sections.
    QFile::remove(path("appui.dat"));
    const QByteArray before = readAll("SUP.tmp");
    messages.messages.clear();
    click1(0, 1800);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Fichier de travail manquant");
    EXPECT_EQ(readAll("SUP.tmp"), before);
    EXPECT_EQ(Module1.nsup, 1.f);

    // A short trace.dat in the top view: said, nothing drawn.
    writeAll("trace.dat", " 1000 \r\n");
    f->Command2_Click(0);
    messages.messages.clear();
    // Counted after the button click, so that only what the picture click draws is compared.
    const std::size_t ops = f->Picture2->ops().size();
    click2(0, 1500);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(f->Picture2->ops().size(), ops);
}

TEST_F(TracingTest, ChoiceRunsOnlyOnceTheContoursAreStartedAndKeepsThePreviousOne)
{
    throughLower();
    click1(1400, 1000);
    EXPECT_FALSE(forms::loaded<Form4>()) << "the side contour is not started yet";
    f->Command2_Click(1);
    // Values set by hand, so that a choice which finds nothing can be seen to leave them alone.
    Module1.numappui = 2;
    Module1.absappui = 600;
    // 40 units * 0.5 = 20 mm, and the limit itself is excluded. The search then runs through all
    // the sections and leaves nappui one past dernierappui, yet the earlier choice, Z 2, is still
    // the one opened.
    click1(1400 + 40, 1000, 4); // exactly 20 mm from Z 1: none chosen
    EXPECT_EQ(Module1.numappui, 2.f);
    EXPECT_EQ(Module1.absappui, 600.f);
    EXPECT_EQ(Module1.nappui, Module1.dernierappui + 1);
    // The editor is opened for Z 2, which it cannot draw before the side contour is traced.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral("La section d'appui Z 2 ne peut pas")));
    EXPECT_FALSE(forms::loaded<Form4>());
    // The side contour still completes and enables the validation again.
    side();
    EXPECT_TRUE(f->Command5->isEnabled());
}
