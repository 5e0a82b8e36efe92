// The multi-sheet print window and its full-size print tiled over A4 pages,
// checked from the printer's log of every page and from the PDF.
#include "printing/Form10.h"
#include "printing/Form12.h"
#include "printing/calc/tiling.h"
#include "tests/printing/PrintFixture.h"

#include <QLabel>

using platform::DrawOp;
using platform::RGB;

namespace {

const double k0 = sectionprint::kTwipsPerMm;
// A4 portrait in twips, as the printer reports it for a PDF.
const double PW = std::round(210 * 1440 / 25.4);
const double PH = std::round(297 * 1440 / 25.4);

class Form12Test : public PrintFixture {
protected:
    Form12* open() { return forms::get<Form12>(); }

    static std::vector<DrawOp> texts(const std::vector<DrawOp>& page) { return opsOf(page, DrawOp::Kind::Text); }
    // The page's top left corner, from its grid label at (left + 1000, top + 500).
    static QPointF corner(const std::vector<DrawOp>& page)
    {
        const DrawOp label = texts(page).at(0);
        return {label.x1 - 1000.0, label.y1 - 500.0};
    }
    // The outline: the solid lines in the outline colour.
    static std::vector<DrawOp> outline(const std::vector<DrawOp>& page, int width)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : opsOf(page, DrawOp::Kind::Line))
            if (op.color == 0 && op.width == width && op.style == platform::Solid)
                out.push_back(op);
        return out;
    }
};

TEST_F(Form12Test, LoadShowsTheSingleSectionOrTheSeries)
{
    Module1.epaisseurtrait = 6;
    Module1.rgbtrait = RGB(255, 0, 0);
    single("avion_c.sct");
    Form12* f = open();
    EXPECT_EQ(f->Etiquette1->text(), "La section de fuselage à imprimer est :");
    EXPECT_EQ(f->Etiquette2->text(), "avion_c.sct");
    EXPECT_EQ(f->Etiquette2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(f->Etiquette3->isHidden());
    EXPECT_TRUE(f->Etiquette4->isHidden());
    EXPECT_TRUE(f->Etiquette5->isHidden());
    EXPECT_EQ(Module1.epaisseurtrait, 1);
    EXPECT_EQ(Module1.rgbtrait, 0);
    EXPECT_EQ(f->nbcopies, 1);
    EXPECT_EQ(f->qualiteimpression, -3);
    forms::unload<Form12>();

    series(4);
    f = open();
    EXPECT_EQ(f->Etiquette1->text(), "La série de sections de fuselage à imprimer est comprise :");
    EXPECT_EQ(f->Etiquette4->text(), "entre");
    EXPECT_EQ(f->Etiquette2->text(), "avion_a.sct");
    EXPECT_EQ(f->Etiquette5->text(), "et");
    EXPECT_EQ(f->Etiquette3->text(), "avion_d.sct");
    EXPECT_FALSE(f->Etiquette3->isHidden());
}

TEST_F(Form12Test, TallSectionGoesDownOneColumnWithItsNameOnTheFirstPage)
{
    // 190 x 300 mm: 1 column (10 + 190 mm on 210) and 2 rows (10 + 300 on 297).
    single("avion_c.sct");
    writeSection("avion_c.sct", 95, 150, 150);
    Form12* f = open();
    pick(f->Listeepaisseur, 2);
    f->Listeepaisseur_Click();
    pick(f->copies, 2);
    f->copies_Click();
    pick(f->qualite, 2);
    f->qualite_Click();
    f->Commande2_Click(0);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(forms::loaded<Form12>());
    EXPECT_EQ(Module1.epaisseurtrait, 1);
    EXPECT_EQ(platform::printer().ScaleLeft, 0);
    EXPECT_EQ(platform::printer().ScaleTop, 0);
    EXPECT_EQ(platform::printer().Copies, 3);
    EXPECT_EQ(platform::printer().PrintQuality, -4);
    EXPECT_EQ(platform::printer().Orientation, 1);

    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pdfPages(), 2);
    const auto size = pdfPageSize();
    EXPECT_NEAR(size.first, 595.28, 0.5);
    EXPECT_NEAR(size.second, 841.89, 0.5);

    const char* labels[] = {"feuille  1- 1", "feuille  2- 1"};
    for (int r = 0; r < 2; ++r) {
        const auto& page = pages()[r];
        const auto t = texts(page);
        ASSERT_EQ(t.size(), r == 0 ? 2u : 1u) << "page " << r;
        EXPECT_EQ(t[0].text, labels[r]);
        EXPECT_EQ(t[0].fontSize, 8);
        const QPointF c = corner(page);
        EXPECT_NEAR(c.x(), -k0 * (95 + 10), 0.01);
        EXPECT_NEAR(c.y(), r * PH - k0 * (150 + 10), 0.01);
        EXPECT_EQ(outline(page, 3).size(), 361u);

        // Centre mark: blue circle and cross at the origin, in the outline's width.
        const auto circles = opsOf(page, DrawOp::Kind::Circle);
        ASSERT_EQ(circles.size(), 5u);
        EXPECT_EQ(circles[0].color, RGB(0, 0, 255));
        EXPECT_NEAR(circles[0].x1, 0, 0.01);
        EXPECT_NEAR(circles[0].y1, 0, 0.01);
        EXPECT_EQ(circles[0].radius, 250);
        EXPECT_EQ(circles[0].width, 3);
        // Registration marks at the four corners of the printable area.
        const QPointF corners[] = {c, c + QPointF(PW, 0), c + QPointF(0, PH), c + QPointF(PW, PH)};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(circles[1 + k].x1, corners[k].x(), 0.01) << "page " << r << " corner " << k;
            EXPECT_NEAR(circles[1 + k].y1, corners[k].y(), 0.01) << "page " << r << " corner " << k;
            EXPECT_EQ(circles[1 + k].width, 3);
            EXPECT_EQ(circles[1 + k].style, platform::Dash);
            EXPECT_EQ(circles[1 + k].color, 0);
        }
        const auto lines = opsOf(page, DrawOp::Kind::Line);
        const DrawOp last = lines.back(); // bottom right, vertical stroke
        EXPECT_NEAR(last.x1, c.x() + PW, 0.01);
        EXPECT_NEAR(last.y2, c.y() + PH + 500, 0.01);
        EXPECT_EQ(last.width, 3);
    }
    // The name line on the first page only, in Arial 14 at (left + 1000, top + 10).
    const DrawOp name = texts(pages()[0])[1];
    EXPECT_EQ(name.text, "§Maquette=>>avion_c.sct");
    EXPECT_EQ(name.fontName, "Arial");
    EXPECT_EQ(name.fontSize, 14);
    EXPECT_NEAR(name.y1, corner(pages()[0]).y() + 10, 0.01);
}

struct WidthCase {
    float width;
    size_t columns;
};
void PrintTo(const WidthCase& c, std::ostream* os)
{
    *os << c.width << " mm wide, " << c.columns << (c.columns == 1 ? " column" : " columns");
}

class Form12Widths : public Form12Test, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(Form12Widths, NoStripOfTheOutlineFallsBetweenOrOffTheSheets)
{
    // On 210 mm pages, with the 10 mm margin before the frame.
    const WidthCase w = GetParam();
    single("avion_c.sct");
    writeSection("avion_c.sct", w.width / 2, 60, 40);
    open()->Commande2_Click(0);
    ASSERT_EQ(pages().size(), w.columns) << w.width << " mm";
    std::vector<QRectF> sheets;
    for (const auto& page : pages())
        sheets.emplace_back(corner(page), QSizeF(PW, PH));
    for (const DrawOp& op : outline(pages()[0], 1)) {
        bool onSheet = false;
        for (const QRectF& s : sheets)
            onSheet = onSheet || (op.x2 >= s.left() && op.x2 <= s.right() && op.y2 >= s.top() && op.y2 <= s.bottom());
        EXPECT_TRUE(onSheet) << "point (" << op.x2 << ", " << op.y2 << ") of a " << w.width << " mm section";
    }
}

// 201 mm: 10 + 201 passes the 210 mm page, so it takes a second column.
INSTANTIATE_TEST_SUITE_P(Cases, Form12Widths,
                         ::testing::Values(WidthCase{195, 1}, WidthCase{201, 2}, WidthCase{420, 3}));

TEST_F(Form12Test, SeriesOnATwoByTwoGridPrintsTwelvePagesInOrder)
{
    series(3);
    writeSection("avion_a.sct", 50, 100, 100);
    writeSection("avion_b.sct", 125, 150, 100); // common frame 250 x 300 mm: 2 x 2 pages
    writeSection("avion_c.sct", 80, 120, 150);
    open()->Commande2_Click(0);
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_EQ(pages().size(), 12u);
    EXPECT_EQ(pdfPages(), 12);
    EXPECT_EQ(Module1.fichiersection, "avion_c.sct");
    const char* labels[] = {"feuille  1- 1", "feuille  2- 1", "feuille  1- 2", "feuille  2- 2"};
    const char* stations[] = {"a", "b", "c"};
    for (int p = 0; p < 12; ++p) {
        const auto& page = pages()[p];
        const auto t = texts(page);
        EXPECT_EQ(t[0].text, labels[p % 4]) << "page " << p;
        // The same grid for every station: its pages lie where the first station's do.
        EXPECT_EQ(corner(page), corner(pages()[p % 4])) << "page " << p;
        if (p % 4 == 0) {
            ASSERT_EQ(t.size(), 2u) << "page " << p;
            EXPECT_EQ(t[1].text, QString("§Maquette=>>avion_") + stations[p / 4] + ".sct");
        } else {
            EXPECT_EQ(t.size(), 1u) << "page " << p;
        }
        // Axes: blue dash-dot chords instead of the centre mark.
        std::vector<DrawOp> chords;
        for (const DrawOp& op : opsOf(page, DrawOp::Kind::Line))
            if (op.color == RGB(0, 0, 255))
                chords.push_back(op);
        ASSERT_EQ(chords.size(), 2u) << "page " << p;
        EXPECT_EQ(chords[0].style, platform::DashDot);
        EXPECT_EQ(chords[0].width, 1);
        EXPECT_EQ(opsOf(page, DrawOp::Kind::Circle).size(), 4u); // registration marks only
    }
    const QPointF c = corner(pages()[3]); // column 2, row 2
    EXPECT_NEAR(c.x(), PW - k0 * (125 + 10), 0.01);
    EXPECT_NEAR(c.y(), PH - k0 * (150 + 10), 0.01);
    // Station b's chord 180 to 0 spans its own width on the common frame.
    const auto chord = opsOf(pages()[4], DrawOp::Kind::Line);
    bool found = false;
    for (const DrawOp& op : chord)
        if (op.color == RGB(0, 0, 255) && !found) {
            found = true;
            EXPECT_NEAR(op.x1, -125 * k0, 0.05);
            EXPECT_NEAR(op.x2, 125 * k0, 0.05);
        }
}

TEST_F(Form12Test, UsesItsOwnWidthAfterTheOtherWindowResetIt)
{
    single("avion_c.sct");
    writeSection("avion_c.sct", 50, 50, 50);
    Form12* f = open();
    pick(f->Listeepaisseur, 4);
    f->Listeepaisseur_Click();
    Form10* other = forms::get<Form10>(); // its load resets the shared width to 1
    pick(other->couleurtrait, 1);
    other->couleurtrait_Click(); // and its colour list makes the shared colour red
    f->Commande2_Click(0);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(outline(pages()[0], 5).size(), 361u); // width 5, black
}

} // namespace
