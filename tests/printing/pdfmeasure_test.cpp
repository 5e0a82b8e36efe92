// A printed millimetre is the program's own: 1/0.0176 twips, not 1440/25.4.
// Measured on the PDF page rendered to pixels.
#include "printing/Form10.h"
#include "printing/calc/scalelayout.h"
#include "tests/printing/PrintFixture.h"

#include <QImage>

namespace {

class PdfMeasureTest : public PrintFixture {};

bool isRed(QRgb p) { return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110; }

TEST_F(PdfMeasureTest, SectionWidthOnPaperFollowsTheProgramsMillimetre)
{
    single("avion_c.sct");
    writeSection("avion_c.sct", 90, 90, 90); // 180 mm wide
    Form10* f = forms::get<Form10>();
    pick(f->couleurtrait, 1); // red, apart from the blue axes
    f->couleurtrait_Click();
    f->Commande2_Click(0);
    ASSERT_TRUE(QFile::exists(pdf()));

    // The paper is the A4 that "105" names.
    const auto size = pdfPageSize();
    ASSERT_NEAR(size.first, 595.28, 0.5);
    ASSERT_NEAR(size.second, 841.89, 0.5);

    const int dpi = 300;
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-aaVector", "no", "-png", "-singlefile", pdf(), path("page")});
    ASSERT_TRUE(p.waitForFinished(60000));
    QImage page(path("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 210.0 / 25.4 * dpi, 2);

    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (isRed(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    ASSERT_GT(right, left);
    const double k0 = 1 / 0.0176;
    const double expected = 180 * k0 / 1440 * dpi;     // 2130.7 px
    const double inchMm = 180 * (1440 / 25.4) / 1440 * dpi; // 2126.0 px with the usual millimetre
    const double measured = right - left;
    EXPECT_NEAR(measured, expected, 2.0) << "measured " << measured / dpi * 25.4 << " mm on paper; "
                                         << "the usual millimetre would give " << inchMm << " px";
    // Centred on the 195 mm drawing area: the origin at 97.5 program millimetres.
    EXPECT_NEAR((left + right) / 2.0, 97.5 * k0 / 1440 * dpi, 2.0);
}

} // namespace
