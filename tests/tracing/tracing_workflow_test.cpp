// One whole tracing through the handlers of the main window, every working
// file checked against values worked out by hand.
#include "TracingFixture.h"

#include "supportsection/Form4.h"

using platform::DrawOp;
using Kind = platform::DrawOp::Kind;

TEST_F(TracingTest, WholeTracingWritesEveryFileAndStepsTheButtons)
{
    importImages();
    params();
    EXPECT_EQ(buttons(), "1000000");

    // Profile axis: scale, stations, trace.dat.
    f->Command1_Click(0);
    click1(1000, 2000);
    click1(3000, 2400);
    EXPECT_EQ(Module1.echelle, 0.5f);
    EXPECT_EQ(Module1.pas, 500.f);
    EXPECT_EQ(Module1.pasmm, 250.f);
    EXPECT_EQ(Module1.xqueue, 3000.f);
    EXPECT_EQ(readAll("trace.dat"), QByteArray(" 1000 \r\n 1500 \r\n 2000 \r\n 2500 \r\n 3000 \r\n"));
    EXPECT_EQ(buttons(), "0001000");
    EXPECT_TRUE(Module1.modetrace.isEmpty());

    // Top-view axis: both points on the station lines, at the first click's height.
    f->Command2_Click(0);
    click2(200, 1500);
    EXPECT_EQ(buttons(), "0000010") << "after the first click already";
    click2(3500, 1900);
    EXPECT_EQ(readAll("topaxe.dat"), QByteArray(" 1  1000 0.00\r\n 2  3000 0.00\r\n"));
    EXPECT_EQ(Module1.xaxedessus, 1000.f);
    EXPECT_EQ(Module1.yaxedessus, 1500.f);
    click2(2000, 1000);
    EXPECT_EQ(readAll("topaxe.dat").count('\n'), 2) << "a third click adds nothing";

    // Support sections: the position is the read-out of the last move.
    f->Command7_Click();
    EXPECT_EQ(buttons(), "0000010");
    EXPECT_TRUE(f->Label12->isVisibleTo(f));
    support(1400);
    EXPECT_EQ(f->Label10->text(), "200.00");
    support(2200);
    f->Picture1_KeyPress('f');
    EXPECT_EQ(readAll("appui.dat"), QByteArray(" 0  0 \r\n 1  200 \r\n 2  600 \r\n 3  1000 \r\n"));
    EXPECT_EQ(Module1.dernierappui, 3.f);
    EXPECT_EQ(Module1.etatappui, etatappui::Appui);
    EXPECT_FALSE(f->Label12->isVisibleTo(f));
    EXPECT_EQ(buttons(), "0100000");

    // Upper contour: one click per support section, the x taken from it.
    upper();
    EXPECT_EQ(readAll("SUP.tmp"),
              QByteArray(" 1  1000  2000  1000  2000  1000  2000  1000  2000 \r\n"
                         " 2  1000  2000  1133.33333333333  1933.33333333333  1266.66666666667  1866.66666666667"
                         "  1400  1800 \r\n"
                         " 3  1400  1800  1666.66666666667  1766.66666666667  1933.33333333333  1733.33333333333"
                         "  2200  1700 \r\n"
                         " 4  2200  1700  2466.66666666667  1800  2733.33333333333  1900  3000  2000 \r\n"));
    EXPECT_EQ(readAll("lgnsup.dat"), QByteArray(" 1  1000  2000 \r\n 2  1400  1800 \r\n 3  2200  1700 \r\n"
                                                " 4  3000  2000 \r\n"));
    EXPECT_EQ(Module1.nbsup, 4.f);
    EXPECT_EQ(Module1.modeforme, modeforme::MFSUP);
    EXPECT_EQ(Module1.nsup, 5.f) << "the drawing's counter ends at dernierappui + 2";
    EXPECT_EQ(buttons(), "0010000");

    lower();
    EXPECT_EQ(Module1.modeforme, modeforme::MFINF);
    EXPECT_EQ(buttons(), "0000100");
    EXPECT_EQ(readAll("lgninf.dat"), QByteArray(" 1  1000  2000 \r\n 2  1400  2300 \r\n 3  2200  2200 \r\n"
                                                " 4  3000  2000 \r\n"));

    f->Command2_Click(1);
    EXPECT_TRUE(Module1.modeforme.isEmpty());
    for (float y : {1500.f, 1300.f, 1200.f, 1500.f})
        click2(5000, y);
    EXPECT_EQ(Module1.modeforme, modeforme::MFCOTE);
    EXPECT_EQ(buttons(), "0000001");
    EXPECT_EQ(readAll("lgncote.dat"), QByteArray(" 1  1000  1500 \r\n 2  1400  1300 \r\n 3  2200  1200 \r\n"
                                                 " 4  3000  1500 \r\n"));

    // Validation: mm from the nose and from each axis.
    f->Command5_Click();
    const auto zsup = segments("ZSUP.tmp");
    const auto zinf = segments("ZINF.tmp");
    const auto zcote = segments("ZCOTE.tmp");
    EXPECT_EQ(zsup[1].k, 2.f);
    EXPECT_EQ(zsup[1].x(3), 200.0);  // (1400 - 1000) * 0.5
    EXPECT_EQ(zsup[1].y(3), 100.0);  // (2000 - 1800) * 0.5
    EXPECT_EQ(zinf[1].y(3), -150.0); // (2000 - 2300) * 0.5
    EXPECT_EQ(zcote[1].y(3), 100.0); // (1500 - 1300) * 0.5
    EXPECT_EQ(zsup[0].x(0), 0.0) << "the nose";
    EXPECT_EQ(zsup[3].x(3), 1000.0) << "the tail";
    EXPECT_NEAR(zsup[1].x(1), 200.0 / 3, 1e-11);
    EXPECT_TRUE(readAll("ZSUP.tmp").startsWith(" 1  0  0  0  0  0  0  0  0 \r\n 2  0  0  66.666666666665  33.333333333335 "));
    const QByteArray validated = readAll("ZSUP.tmp");
    f->Command5_Click();
    EXPECT_EQ(readAll("ZSUP.tmp"), validated) << "validating twice writes the same file";

    // Both views repainted: images, axes, stations and supports, no chain.
    EXPECT_EQ(f->Picture1->ops().front().kind, Kind::Picture);
    EXPECT_EQ(count(f->Picture1, Kind::Point), 0);
    EXPECT_EQ(count(f->Picture2, Kind::Point), 0);
    EXPECT_TRUE(f->Label12->isVisibleTo(f));
    EXPECT_EQ(f->Label12->text(), "Cliquez maintenant sur les différentes sections d'appui pour dessiner leurs "
                                  "contours en débutant par la section Z0");
    EXPECT_EQ(buttons(), "0000001");
    EXPECT_TRUE(Module1.modeforme.isEmpty()) << "no contour is shaped after the validation";

    // Choosing a support section opens the editor and disables the validation.
    click1(1400 + 30, 1000, 2); // 15 mm from Z 1, right button
    EXPECT_EQ(Module1.numappui, 1.f);
    EXPECT_EQ(Module1.absappui, 200.f);
    EXPECT_EQ(buttons(), "0000000");
    EXPECT_TRUE(forms::loaded<Form4>());
    click1(2200 - 20, 1000); // 10 mm from Z 2, while the editor is open
    EXPECT_EQ(Module1.numappui, 2.f);
    EXPECT_EQ(Module1.absappui, 600.f);
    EXPECT_TRUE(forms::loaded<Form4>());
    for (const auto& m : messages.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

TEST_F(TracingTest, AxisDrawsMarkersAndStationsInBothViews)
{
    params();
    f->Command1_Click(0);
    click1(1000, 2000);
    click1(3000, 2400);
    const float h = Module1.hauteurvue;
    std::vector<DrawOp> circles, lines1, texts1, texts2;
    for (const DrawOp& op : f->Picture1->ops()) {
        if (op.kind == Kind::Circle) circles.push_back(op);
        if (op.kind == Kind::Line) lines1.push_back(op);
        if (op.kind == Kind::Text) texts1.push_back(op);
    }
    for (const DrawOp& op : f->Picture2->ops())
        if (op.kind == Kind::Text) texts2.push_back(op);
    ASSERT_EQ(circles.size(), 2u);
    for (const DrawOp& c : circles) {
        EXPECT_EQ(c.radius, 75.f);
        EXPECT_EQ(c.color, platform::RGB(255, 0, 0));
        EXPECT_EQ(c.width, 2);
        EXPECT_EQ(c.y1, 2000.f);
    }
    EXPECT_EQ(circles[1].x1, 3000.f);
    ASSERT_EQ(lines1.size(), 6u); // the axis and five stations
    EXPECT_EQ(lines1[0].style, platform::DashDot);
    EXPECT_EQ(lines1[0].width, 1);
    EXPECT_EQ(lines1[0].y2, 2000.f);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(lines1[i].color, platform::RGB(0, 100, 150));
        EXPECT_EQ(lines1[i].x1, 1000.f + 500 * (i - 1));
        EXPECT_EQ(lines1[i].y2, h);
        EXPECT_EQ(lines1[i].width, 2);
    }
    ASSERT_EQ(texts1.size(), 10u);
    ASSERT_EQ(texts2.size(), 10u);
    EXPECT_EQ(texts1[0].text, "0.00");
    EXPECT_EQ(texts1[0].x1, 1010.f);
    EXPECT_EQ(texts1[0].y1, 50.f);
    EXPECT_EQ(texts1[8].text, "1000.00");
    EXPECT_EQ(texts1[9].text, "E");
    EXPECT_EQ(texts1[9].x1, 3010.f);
    EXPECT_EQ(texts1[9].y1, h - 250);
    EXPECT_EQ(texts2[9].x1, 3030.f) << "the top view's letter is 30 units right of the line";
    EXPECT_EQ(texts2[8].x1, 3010.f);
}

// The red dash-dot axis runs from the nose to the tail just clicked, also
// when an earlier axis was traced and cleared with "Effacer tout".
TEST_F(TracingTest, AxisLineRunsFromTheNoseToTheTailJustClicked)
{
    const auto axisLine = [this] {
        for (const DrawOp& op : f->Picture1->ops())
            if (op.kind == Kind::Line && op.style == platform::DashDot)
                return op;
        ADD_FAILURE() << "no axis line";
        return DrawOp{};
    };
    params();
    f->Command1_Click(0);
    click1(1000, 2000);
    click1(3000, 2400);
    DrawOp axis = axisLine();
    EXPECT_EQ(axis.x1, 1000.f);
    EXPECT_EQ(axis.x2, 3000.f);
    EXPECT_EQ(axis.color, platform::RGB(255, 0, 0));

    f->Command3_Click(); // "Effacer tout"
    params();
    f->Command1_Click(0);
    click1(800, 1800);
    click1(2600, 1900);
    axis = axisLine();
    EXPECT_EQ(axis.x1, 800.f);
    EXPECT_EQ(axis.y1, 1800.f);
    EXPECT_EQ(axis.x2, 2600.f) << "not the tail of the axis cleared before";
    EXPECT_EQ(axis.y2, 1800.f);
}

// A support section chosen before the first validation, its editor closed:
// the contours can still be validated. After the validation a choice
// disables the validation again.
TEST_F(TracingTest, ChoiceBeforeTheFirstValidationLeavesTheValidationPossible)
{
    importImages();
    throughSide();
    ASSERT_TRUE(f->Command5->isEnabled());
    click1(1400 + 10, 1000); // 5 mm from Z 1
    ASSERT_TRUE(forms::loaded<Form4>());
    EXPECT_TRUE(f->Command5->isEnabled()) << "chosen before any validation";
    forms::get<Form4>()->Command1_Click(); // "Quitter"
    EXPECT_TRUE(f->Command5->isEnabled());

    f->Command5_Click();
    for (const char* name : {"ZSUP.tmp", "ZINF.tmp", "ZCOTE.tmp"})
        EXPECT_EQ(segments(name).size(), 4u) << name;

    click1(2200, 1000);
    EXPECT_FALSE(f->Command5->isEnabled()) << "a choice after the validation";
    for (const auto& m : messages.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// "Effacer tout" forgets that the contours of the last tracing were
// validated: in the next tracing, a support section chosen before its own
// first validation still leaves "Valider les contours" to click.
TEST_F(TracingTest, EffacerToutForgetsTheValidationOfTheTracingBefore)
{
    importImages();
    throughSide();
    f->Command5->click(); // "Valider les contours"
    ASSERT_TRUE(exists("ZSUP.tmp"));
    f->Command3->click(); // "Effacer tout"
    ASSERT_FALSE(exists("ZSUP.tmp"));

    throughSide();
    ASSERT_TRUE(f->Command5->isEnabled());
    click1(1400 + 10, 1000); // 5 mm from Z 1
    ASSERT_TRUE(forms::loaded<Form4>());
    EXPECT_TRUE(f->Command5->isEnabled()) << "no contour of this tracing is validated yet";
    forms::get<Form4>()->Command1->click(); // "Quitter"
    f->Command5->click();
    for (const char* name : {"ZSUP.tmp", "ZINF.tmp", "ZCOTE.tmp"})
        EXPECT_EQ(segments(name).size(), 4u) << name;
    for (const auto& m : messages.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}
