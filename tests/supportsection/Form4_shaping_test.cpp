// "Valider le tracé": the outline file of a closed Bézier outline, the
// refusals, the temporary files and the hand-back to the main window.
#include "Form4Fixture.h"

#include "platform/Twips.h"
#include "supportsection/calc/outlineediting.h"
#include "supportsection/calc/outlineshaping.h"
#include "tracing/Form1.h"

#include <cmath>

using supportfiles::DrawingRecord;

namespace {

constexpr double kPi = 3.14159265358979323846;

double degrees(double y, double x) { return std::atan2(y, x) * 180 / kPi; }

// A half circle of radius R mm around the axis point, from the top of the
// symmetry plane clockwise to its bottom, in `segments` Bézier records after
// the start record; twips at `scale` per mm with the top of the section at hsup.
std::vector<DrawingRecord> halfCircle(float R, float hsup, float scale, int segments)
{
    std::vector<DrawingRecord> recs = {supportsection::startRecord(hsup, true)};
    const double step = 180.0 / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4 * kPi / 180) * R;
    auto tw = [&](double X, double Y) { return std::pair<float, float>{float(X * scale), float((hsup - Y) * scale)}; };
    for (int i = 0; i < segments; ++i) {
        const double a0 = (90 - step * i) * kPi / 180;
        const double a1 = (90 - step * (i + 1)) * kPi / 180;
        const double x0 = R * std::cos(a0), y0 = R * std::sin(a0);
        const double x3 = R * std::cos(a1), y3 = R * std::sin(a1);
        // Clockwise tangent at angle a: (sin a, -cos a).
        const auto p0 = tw(x0, y0);
        const auto p1 = tw(x0 + k * std::sin(a0), y0 - k * std::cos(a0));
        const auto p2 = tw(x3 - k * std::sin(a1), y3 + k * std::cos(a1));
        const auto p3 = tw(x3, y3);
        DrawingRecord r;
        r.k = float(i + 2);
        r.X = float(x3);
        r.Y = float(y3);
        r.bezier = true;
        r.setPoint(0, p0.first, p0.second);
        r.setPoint(1, p1.first, p1.second);
        r.setPoint(2, p2.first, p2.second);
        r.setPoint(3, p3.first, p3.second);
        recs.push_back(r);
    }
    return recs;
}

// A polyline of straight Bézier records through points in mm.
std::vector<DrawingRecord> polyline(float hsup, float scale, const std::vector<std::pair<float, float>>& mm)
{
    std::vector<DrawingRecord> recs = {supportsection::startRecord(hsup, true)};
    float px = 0, py = 0;
    for (std::size_t i = 0; i < mm.size(); ++i) {
        const float x = mm[i].first * scale, y = (hsup - mm[i].second) * scale;
        recs.push_back(supportsection::bezierRecord(float(i + 2), mm[i].first, mm[i].second, px, py, x, y));
        px = x;
        py = y;
    }
    return recs;
}

// The angle band of line θ: the right half's point lies in [θ, θ + 1) (θ − 360
// below the axis), the mirrored point's angle in (θ − 1, θ].
void expectInBand(const supportfiles::OutlineLine& l)
{
    const int t = int(l.theta);
    const double slack = 1e-3;
    double a = degrees(l.Y, l.X);
    if (t < 90) {
        EXPECT_GE(a, t - slack) << "θ " << t;
        EXPECT_LT(a, t + 1 + slack) << "θ " << t;
    } else if (t > 270) {
        EXPECT_GE(a, t - 360 - slack) << "θ " << t;
        EXPECT_LT(a, t - 359 + slack) << "θ " << t;
    } else if (t > 90 && t < 270) {
        if (a < 0)
            a += 360;
        EXPECT_GT(a, t - 1 - slack) << "θ " << t;
        EXPECT_LE(a, t + slack) << "θ " << t;
    }
}

} // namespace

class Form4ShapingTest : public Form4Test {
protected:
    supportfiles::SupportOutline validate(Form4* f)
    {
        f->Command3_Click();
        supportfiles::SupportOutline o;
        EXPECT_TRUE(supportfiles::readOutline(path("modele_Z 1.dat"), o));
        return o;
    }
};

TEST_F(Form4ShapingTest, HalfCircleGivesTheOutlineFile)
{
    writeHeights(50, -50, 50);
    Form4* f = open();
    const float s = Module1.echellesection;
    closeOutlineAs(f, halfCircle(50, 50, s, 6));
    const supportfiles::SupportOutline o = validate(f);

    EXPECT_FALSE(forms::loaded<Form4>());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(exists("temporaire.dat"));
    EXPECT_FALSE(exists("temporaire1.dat"));
    EXPECT_EQ(Module1.pasboucle, 0.001f);

    const QList<QByteArray> raw = readAll("modele_Z 1.dat").split('\n');
    ASSERT_EQ(raw.size(), 363);
    EXPECT_EQ(raw[0], " 100  1 \r");
    ASSERT_EQ(o.lines.size(), 361u);
    for (int t = 0; t <= 360; ++t) {
        const auto& l = o.lines[std::size_t(t)];
        ASSERT_EQ(l.theta, float(t));
        if (t == 90 || t == 270)
            continue;
        if (t % 180 == 0)
            continue;
        EXPECT_NEAR(std::hypot(l.X, l.Y), 50.0, 0.005) << "θ " << t;
        expectInBand(l);
    }
    // The fixed points of the symmetry plane.
    EXPECT_EQ(o.lines[90].X, 0.f);
    EXPECT_EQ(o.lines[90].Y, 50.f);
    EXPECT_EQ(o.lines[270].X, 0.f);
    EXPECT_EQ(o.lines[270].Y, -50.f);
    // θ = 0, 180 and 360 share the X of the sample after the one taken for A = 89.
    EXPECT_EQ(o.lines[0].Y, 0.f);
    // That sample lies just below 2 degrees, next to the first one of the band [1, 2).
    EXPECT_GT(o.lines[0].X, 50 * std::cos(2 * kPi / 180));
    EXPECT_LT(o.lines[0].X, 50 * std::cos(1 * kPi / 180));
    EXPECT_EQ(o.lines[360].X, o.lines[0].X);
    EXPECT_EQ(o.lines[180].X, -o.lines[0].X);
    EXPECT_EQ(o.lines[180].Y, 0.f);
}

TEST_F(Form4ShapingTest, CoarseOutlineGetsEveryDegreeOnTheCurve)
{
    // A box 2 mm wide: down the line X = 2 the samples jump over whole degrees near the axis.
    writeHeights(50, -50, 2);
    Form4* f = open();
    const float s = Module1.echellesection;
    const auto shape = polyline(50, s, {{2, 50}, {2, -50}, {0, -50}});

    // The samples alone leave degree bands empty.
    const auto samples = supportsection::sampleOutline(shape, s, 50);
    auto picks = supportsection::pickDegrees(samples, supportsection::searchBound(4), 50, -50, Module1.pi);
    EXPECT_GT(supportsection::fillMissingDegrees(picks, samples, 0, -50), 10);

    closeOutlineAs(f, shape);
    const supportfiles::SupportOutline o = validate(f);
    ASSERT_EQ(o.lines.size(), 361u);
    for (int t = 0; t <= 360; ++t) {
        const auto& l = o.lines[std::size_t(t)];
        ASSERT_EQ(l.theta, float(t));
        const bool onSide = std::fabs(std::fabs(l.X) - 2) < 1e-3 && std::fabs(l.Y) <= 50.001;
        const bool onTopOrBottom = std::fabs(std::fabs(l.Y) - 50) < 1e-3 && std::fabs(l.X) <= 2.001;
        EXPECT_TRUE(onSide || onTopOrBottom) << "θ " << t << ": " << l.X << ", " << l.Y;
        if (t % 90 != 0)
            expectInBand(l);
    }
}

TEST_F(Form4ShapingTest, SamplesLeftOfThePlaneAreNeverMirroredToAWrongAngle)
{
    writeHeights(50, -50, 40);
    Form4* f = open();
    // Out to the right at the axis, then dragged across the symmetry plane above it:
    // arctan would give the samples left of the plane the angles of the lower right.
    closeOutlineAs(f, polyline(50, Module1.echellesection, {{30, 0}, {-10, 10}, {0, -50}}));
    const supportfiles::SupportOutline o = validate(f);
    ASSERT_EQ(o.lines.size(), 361u);
    for (int t = 0; t <= 360; ++t) {
        const auto& l = o.lines[std::size_t(t)];
        if (t <= 90 || t >= 270)
            EXPECT_GE(l.X, 0.f) << "θ " << t;
        else
            EXPECT_LE(l.X, 0.f) << "θ " << t;
        if (t > 0 && t < 90)
            expectInBand(l); // the upper right, drawn right of the plane
    }
}

TEST_F(Form4ShapingTest, ASecondValidationReplacesTheFirst)
{
    writeHeights(50, -50, 50);
    Form4* f = open();
    closeOutlineAs(f, halfCircle(50, 50, Module1.echellesection, 4));
    validate(f);
    flushDeletes();

    Module1.absappui = 120;
    f = open();
    closeOutlineAs(f, halfCircle(30, 50, Module1.echellesection, 4)); // smaller, inside the same section
    const supportfiles::SupportOutline o = validate(f);
    EXPECT_EQ(o.absappui, 120.f);
    EXPECT_NEAR(std::hypot(o.lines[45].X, o.lines[45].Y), 30.0, 0.01);
    EXPECT_EQ(readAll("modele_Z 1.dat").count('\n'), 362);
}

TEST_F(Form4ShapingTest, LinearModeWritesNoOutlineFile)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Option1[0]->setChecked(true);
    f->Option1_Click(0);
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Picture1_KeyPress('z');
    f->Command3_Click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Tracé linéaire"));
    EXPECT_FALSE(forms::loaded<Form4>());
    EXPECT_FALSE(exists("modele_Z 1.dat"));
    EXPECT_TRUE(exists("Z 1.dat"));
}

TEST_F(Form4ShapingTest, NoClosedOutlineNoFileAndTheEditorStays)
{
    Form4* f = openAt92_1TwipsPerMm();
    f->Command3_Click(); // right after the opening
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 921, 2763);
    f->Command3_Click(); // before the key z
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].title, QStringLiteral("Contour non fermé"));
    EXPECT_TRUE(forms::loaded<Form4>());

    // A closed outline whose drawing file went missing.
    f->Picture1_KeyPress('z');
    records::deleteFile(path("Z 1.dat"));
    f->Command3_Click();
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[2].title, QStringLiteral("Contour non enregistré"));
    EXPECT_TRUE(forms::loaded<Form4>());
    EXPECT_FALSE(exists("modele_Z 1.dat"));
    EXPECT_FALSE(exists("temporaire.dat"));
}

TEST_F(Form4ShapingTest, MainWindowShownAndItsHintHiddenAfterTheLastSupportSection)
{
    Form1* main = forms::get<Form1>(); // its start-up deletes the clicked-point files
    main->Show(); // open already, as when it chose the support section
    QCoreApplication::processEvents();
    writeHeights(50, -50, 50);
    for (float n : {1.f, 2.f}) {
        SCOPED_TRACE(n);
        Module1.numappui = n;
        main->Label12->show();
        Form4* f = open();
        closeOutlineAs(f, halfCircle(50, 50, Module1.echellesection, 2));
        f->Command3_Click();
        flushDeletes();
        EXPECT_FALSE(forms::loaded<Form4>());
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->Label12->isVisibleTo(main), n != Module1.dernierappui);
    }
    EXPECT_TRUE(exists("modele_Z 2.dat"));
}

TEST_F(Form4ShapingTest, DrawnOutlineKeepsEveryValueRoundedOnce)
{
    // Clicked at 92.1 twips per mm and closed with z: every value the
    // files keep is rounded once from its 4-byte operands (in the comments,
    // the values of rounding every step to 4 bytes).
    Form4* f = openAt92_1TwipsPerMm();
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 1500, 800);
    f->Picture1_MouseDown(1, 0, 3000, 3500);
    f->Picture1_MouseDown(1, 0, 2500, 7000);
    f->Picture1_KeyPress('z');
    const QList<QByteArray> drawing = drawingLines();
    ASSERT_EQ(drawing.size(), 6);
    // P2y = 800 − 800 / 3: 533.3334
    EXPECT_EQ(drawing[2], " 2  16.28665  51.31379  0  0  500  266.6667  1000  533.3333  1500  800 \r");

    f->Command3_Click();
    const QList<QByteArray> raw = readAll("modele_Z 1.dat").split('\n');
    ASSERT_EQ(raw.size(), 363);
    const std::pair<int, QByteArray> lines[] = {
        {1, " 1  29.57657  1.020761 \r"},    // Y 1.02076
        {11, " 11  30.34746  6.417001 \r"},  // Y 6.417
        {264, " 264 -4.424734 -36.08854 \r"}, // -4.424735 -36.08853, from the coefficients
    };
    for (const auto& [theta, text] : lines)
        EXPECT_EQ(raw[theta + 1], text) << "θ " << theta;
}

TEST_F(Form4ShapingTest, AnOutlineClosedAtTheAxisPointWritesNoPointOfItForTheBandsBelow)
{
    // The lower contour clicked on the axis at this support section: the
    // outline is closed at the axis point, and no band below the axis has a
    // point on the curve. Each takes the point of the band before, at the
    // height of the axis, not a crossing at the axis point itself.
    writeHeights(60, 0, 35);
    Form4* f = open();
    const float s = Module1.echellesection;
    f->Picture1_MouseDown(1, 0, 0, 0);
    f->Picture1_MouseDown(1, 0, 30 * s, 20 * s);
    f->Picture1_MouseDown(1, 0, 35 * s, 50 * s);
    f->Picture1_KeyPress('z');
    const supportfiles::SupportOutline o = validate(f);
    ASSERT_EQ(o.lines.size(), 361u);
    EXPECT_FALSE(readAll("modele_Z 1.dat").contains("E-")) << "no value within rounding of 0";
    EXPECT_EQ(o.lines[180].Y, 0.f);
    EXPECT_LT(o.lines[180].X, -30.f);
    for (int t = 181; t < 360; ++t) {
        if (t == 270) // the bottom of the symmetry plane, here the axis point
            continue;
        EXPECT_EQ(o.lines[std::size_t(t)].X, t < 270 ? o.lines[180].X : o.lines[0].X) << "θ " << t;
        EXPECT_EQ(o.lines[std::size_t(t)].Y, 0.f) << "θ " << t;
    }
    EXPECT_EQ(o.lines[270].X, 0.f);
    EXPECT_EQ(o.lines[270].Y, 0.f);
}

TEST_F(Form4ShapingTest, AnOutlineDrawnAcrossAResizeKeepsItsShape)
{
    writeHeights(60, -40, 60);
    // Clicks at these points of the section (mm), each landing on the nearest pixel of the layout it is made in.
    const std::pair<float, float> clicks[] = {{0, 0}, {28, 52}, {50, 30}, {58, -5}, {40, -32}};
    auto click = [](Form4* f, std::pair<float, float> mm) {
        const float s = Module1.echellesection;
        auto onPixel = [](double tw, double perPixel) { return float(std::round(tw / perPixel) * perPixel); };
        f->Picture1_MouseDown(1, 0, onPixel(mm.first * s, platform::screenTwipsPerPixelX()),
                              onPixel((Module1.hsup - mm.second) * s, platform::screenTwipsPerPixelY()));
    };
    std::vector<float> scales;
    auto drawAndValidate = [&](bool resized) {
        Form4* f = open(1000, 600);
        scales.push_back(Module1.echellesection);
        for (int i = 0; i < 3; ++i)
            click(f, clicks[i]);
        if (resized) {
            f->resize(1400, 800);
            f->Form_Resize();
            scales.push_back(Module1.echellesection);
        }
        for (int i = 3; i < 5; ++i)
            click(f, clicks[i]);
        f->Picture1_KeyPress('z');
        f->Command3_Click();
        flushDeletes();
        EXPECT_FALSE(forms::loaded<Form4>());
        supportfiles::SupportOutline o;
        EXPECT_TRUE(supportfiles::readOutline(path("modele_Z 1.dat"), o));
        return o;
    };
    const supportfiles::SupportOutline still = drawAndValidate(false);
    const supportfiles::SupportOutline resized = drawAndValidate(true);
    ASSERT_EQ(scales.size(), 3u);
    ASSERT_GT(scales[2], 1.2f * scales[1]) << "the resize changes the scale";
    EXPECT_TRUE(messages.messages.empty());

    // Within the rounding of one pixel of the coarser layout.
    const double tolerance = platform::screenTwipsPerPixelX() / scales[0];
    ASSERT_EQ(still.lines.size(), 361u);
    ASSERT_EQ(resized.lines.size(), 361u);
    for (std::size_t t = 0; t < 361; ++t) {
        EXPECT_NEAR(resized.lines[t].X, still.lines[t].X, tolerance) << "θ " << t;
        EXPECT_NEAR(resized.lines[t].Y, still.lines[t].Y, tolerance) << "θ " << t;
    }
}

TEST_F(Form4ShapingTest, ATemporaryFileThatCannotBeWrittenIsRefusedAndNothingIsShaped)
{
    writeHeights(50, -50, 50);
    auto drawOutline = [](Form4* f, float scale, float R) {
        f->Picture1_MouseDown(1, 0, 0, 0);
        for (double a : {60.0, 30.0, 0.0, -30.0, -60.0}) {
            const double rad = a * kPi / 180;
            f->Picture1_MouseDown(1, 0, float(R * std::cos(rad) * scale), float((50 - R * std::sin(rad)) * scale));
        }
        f->Picture1_KeyPress('z');
    };
    for (const char* name : {supportfiles::sampleFile, supportfiles::pickedFile}) {
        SCOPED_TRACE(name);
        // An outline validated earlier for this support section.
        Form4* f = open();
        drawOutline(f, Module1.echellesection, 45);
        f->Command3_Click();
        flushDeletes();
        const QByteArray earlier = readAll("modele_Z 1.dat");
        ASSERT_FALSE(earlier.isEmpty());

        // Drawn again, smaller, while a folder stands where the temporary file goes.
        f = open();
        drawOutline(f, Module1.echellesection, 30);
        ASSERT_TRUE(QDir(tmp.path()).mkdir(QString::fromLatin1(name)));
        messages.messages.clear();
        f->Command3_Click();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].title, QStringLiteral("Contour non enregistré"));
        EXPECT_EQ(messages.messages[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(messages.messages[0].text,
                  QStringLiteral("Le fichier temporaire %1 n'a pas pu être écrit dans le dossier de travail : le "
                                 "contour n'a pas été enregistré.")
                      .arg(QString::fromLatin1(name)));
        EXPECT_EQ(readAll("modele_Z 1.dat"), earlier);
        EXPECT_TRUE(forms::loaded<Form4>());

        // The folder taken away, the same outline is validated.
        ASSERT_TRUE(QDir(tmp.path()).rmdir(QString::fromLatin1(name)));
        f->Command3_Click();
        flushDeletes();
        EXPECT_FALSE(forms::loaded<Form4>());
        supportfiles::SupportOutline o;
        ASSERT_TRUE(supportfiles::readOutline(path("modele_Z 1.dat"), o));
        // The smaller outline, not the earlier one.
        EXPECT_LT(std::hypot(o.lines[45].X, o.lines[45].Y), 31.0);
        EXPECT_GT(std::hypot(o.lines[45].X, o.lines[45].Y), 28.0);
        EXPECT_EQ(messages.messages.size(), 1u);
    }
}
