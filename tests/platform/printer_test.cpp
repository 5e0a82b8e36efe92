// The printer object printing to a PDF file: page sizes, page counts, the
// lazy new page, the origin, and a file that cannot be written.
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

using platform::MessageRecorder;
using platform::Printer;
using platform::RGB;

namespace {

struct PdfInfo {
    int pages = 0;
    std::vector<QSizeF> sizes; // points, one per page
};

PdfInfo pdfInfo(const QString& file)
{
    PdfInfo info;
    QProcess p;
    p.start("pdfinfo", {"-f", "1", "-l", "999", file});
    if (!p.waitForFinished(30000))
        return info;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression pages("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption);
    if (auto m = pages.match(out); m.hasMatch())
        info.pages = m.captured(1).toInt();
    const QRegularExpression size("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts", QRegularExpression::MultilineOption);
    for (auto it = size.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        info.sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return info;
}

class PrinterTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        pr.setOutputPdf(path("out.pdf"));
        pr.setPaperSize(QPageSize::A4);
        pr.Orientation = 1;
        pr.Copies = 1;
        pr.PrintQuality = -4;
        pr.ScaleLeft = pr.ScaleTop = 0;
        pr.DrawWidth = 1;
        pr.DrawStyle = 0;
    }
    void TearDown() override
    {
        pr.EndDoc();
        pr.clearOutputPdf();
        pr.setPaperSize(QPageSize::A4);
        pr.Orientation = 1;
        pr.ScaleLeft = pr.ScaleTop = 0;
        platform::setPrintSystemAnswers({});
        WorkFolderTest::TearDown();
    }
    Printer& pr = platform::printer();
    MessageRecorder recorder;
};

} // namespace

TEST_F(PrinterTest, PageSizeInTwipsAndInThePdfFollowPaperAndOrientation)
{
    struct Case {
        QPageSize::PageSizeId paper;
        int orientation;
        float widthTw, heightTw; // paper in mm x 1440 / 25.4
        double widthPt, heightPt;
    };
    const Case cases[] = {
        {QPageSize::A4, 1, 11906, 16838, 595.3, 841.9},
        {QPageSize::A4, 2, 16838, 11906, 841.9, 595.3},
        {QPageSize::A3, 1, 16838, 23811, 841.9, 1190.6},
        {QPageSize::A3, 2, 23811, 16838, 1190.6, 841.9},
        {QPageSize::A0, 1, 47679, 67408, 2383.9, 3370.4},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paper " << int(c.paper) << " orientation " << c.orientation);
        const QString file = path(QString("size%1.pdf").arg(n++));
        pr.setOutputPdf(file);
        pr.setPaperSize(c.paper);
        pr.Orientation = c.orientation;
        EXPECT_NEAR(pr.Width(), c.widthTw, 1);
        EXPECT_NEAR(pr.Height(), c.heightTw, 1);
        EXPECT_FLOAT_EQ(pr.ScaleWidth(), pr.Width()); // a PDF has the whole sheet
        pr.Line(1000, 1000, pr.Width() - 1000, pr.Height() - 1000, RGB(0, 0, 0));
        ASSERT_TRUE(pr.EndDoc());
        EXPECT_EQ(pr.lastOutputFile(), file);
        const PdfInfo info = pdfInfo(file);
        ASSERT_EQ(info.pages, 1);
        ASSERT_EQ(info.sizes.size(), 1u);
        EXPECT_NEAR(info.sizes[0].width(), c.widthPt, 1.0);
        EXPECT_NEAR(info.sizes[0].height(), c.heightPt, 1.0);
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(PrinterTest, NewPageBeforeEndDocAddsNoBlankSheet)
{
    // Three sections, each followed by a new page, as a series print does.
    for (int page = 0; page < 3; ++page) {
        pr.CurrentX = 1000;
        pr.CurrentY = 1000;
        pr.FontName = "Arial";
        pr.FontSize = 14;
        pr.Print(QString("section %1").arg(page));
        pr.Circle(5000, 8000, 1500, RGB(0, 0, 255));
        pr.NewPage();
        EXPECT_FLOAT_EQ(pr.CurrentX, 0);
        EXPECT_FLOAT_EQ(pr.CurrentY, 0);
    }
    pr.NewPage(); // a second one on the empty page changes nothing
    EXPECT_EQ(pr.pageCount(), 3);
    ASSERT_TRUE(pr.EndDoc());
    EXPECT_EQ(pdfInfo(path("out.pdf")).pages, 3);
    // The log of the last document stays readable, one list per page.
    ASSERT_EQ(pr.pageCount(), 3);
    ASSERT_EQ(pr.pages()[2].size(), 2u);
    EXPECT_EQ(pr.pages()[2][0].text, "section 2");
    EXPECT_TRUE(pr.ops().empty());

    // The next document starts a fresh log and a fresh file.
    pr.setOutputPdf(path("second.pdf"));
    EXPECT_EQ(pr.pageCount(), 0);
    pr.Line(0, 0, 1440, 1440);
    EXPECT_EQ(pr.pageCount(), 1);
    ASSERT_TRUE(pr.EndDoc());
    EXPECT_EQ(pdfInfo(path("second.pdf")).pages, 1);
    EXPECT_EQ(pdfInfo(path("out.pdf")).pages, 3);
}

TEST_F(PrinterTest, OriginAndTwipsLandWhereTheyShouldOnTheSheet)
{
    // A thick line from 1 to 2 inches, shifted one inch right and down by the origin.
    pr.ScaleLeft = -1440;
    pr.ScaleTop = -1440;
    pr.DrawWidth = 10;
    pr.Line(1440, 1440, 2880, 1440, RGB(0, 0, 0));
    pr.Print("x"); // Print returns to the left edge of the shifted page
    EXPECT_FLOAT_EQ(pr.CurrentX, -1440);
    ASSERT_TRUE(pr.EndDoc());

    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-png", "-singlefile", path("out.pdf"), path("page")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage img(path("page.png"));
    ASSERT_FALSE(img.isNull());
    // At 72 dpi one inch is 72 pixels: the line lies on row 144 from x 144 to 216.
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(150, 144));
    EXPECT_TRUE(dark(210, 144));
    EXPECT_FALSE(dark(230, 144));
    EXPECT_FALSE(dark(150, 150));
    EXPECT_FALSE(dark(80, 72));
}

// A printer prints nothing outside its imageable area: the origin is that
// area's corner, and the printable size is the area's, on every page.
TEST_F(PrinterTest, OnAPrinterTheOriginIsTheCornerOfItsImageableArea)
{
    platform::PrintSystemAnswers answers;
    answers.lastRequestStatus = [] { return 0; }; // the print server took the job
    platform::setPrintSystemAnswers(answers);
    const QMarginsF minimum(36, 72, 18, 18); // points: half an inch left, one inch at the top
    pr.setPrinterStandIn(path("out.pdf"), minimum);
    EXPECT_FLOAT_EQ(pr.ScaleWidth(), (595 - 36 - 18) * 20); // A4 is 595 x 842 points
    EXPECT_FLOAT_EQ(pr.ScaleHeight(), (842 - 72 - 18) * 20);
    // The same thick line, one to two inches from the origin, on two pages.
    for (int page = 0; page < 2; ++page) {
        pr.DrawWidth = 10;
        pr.Line(1440, 1440, 2880, 1440, RGB(0, 0, 0));
        pr.NewPage();
    }
    EXPECT_FLOAT_EQ(pr.ScaleWidth(), (595 - 36 - 18) * 20); // the document's own area too
    ASSERT_TRUE(pr.EndDoc());
    platform::setPrintSystemAnswers({});

    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-png", path("out.pdf"), path("page")});
    ASSERT_TRUE(p.waitForFinished(30000));
    for (const char* file : {"page-1.png", "page-2.png"}) {
        SCOPED_TRACE(file);
        const QImage img(path(file));
        ASSERT_FALSE(img.isNull());
        // At 72 dpi: the line on row 72 + 72 from x 36 + 72 to 36 + 144.
        auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
        EXPECT_TRUE(dark(112, 144));
        EXPECT_TRUE(dark(176, 144));
        EXPECT_FALSE(dark(190, 144));
        EXPECT_FALSE(dark(100, 144));
        EXPECT_FALSE(dark(140, 72 + 36));
    }
}

TEST_F(PrinterTest, ThousandsOfLinesOnAPageAtEveryQuality)
{
    for (int quality : {-1, -3, -4}) {
        const QString file = path(QString("q%1.pdf").arg(-quality));
        pr.setOutputPdf(file);
        pr.PrintQuality = quality;
        pr.Copies = 2;
        for (int station = 0; station < 26; ++station) {
            pr.CurrentX = 2000;
            pr.CurrentY = 2000 + station * 400;
            for (int k = 0; k <= 360; ++k)
                pr.LineTo(2000 + k * 20, 2000 + station * 400 + (k % 7) * 30, RGB(100, 100, 100));
        }
        EXPECT_EQ(pr.ops().size(), 26u * 361u);
        ASSERT_TRUE(pr.EndDoc());
        EXPECT_EQ(pdfInfo(file).pages, 1);
    }
    pr.Copies = 1;
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenGivesAMessageAndFalse)
{
    pr.setOutputPdf(path("missing folder/out.pdf"));
    pr.Line(0, 0, 1000, 1000);
    pr.Print("texte");
    pr.NewPage();
    pr.Circle(500, 500, 100);
    EXPECT_FALSE(pr.EndDoc());
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].text.startsWith("Impression impossible"));
    EXPECT_EQ(recorder.messages[0].title, "Impression");
    EXPECT_EQ(recorder.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(pr.lastOutputFile().isEmpty());
    EXPECT_EQ(pr.pageCount(), 2); // the log still shows what was asked

    // The next document goes through again.
    pr.setOutputPdf(path("out.pdf"));
    pr.Line(0, 0, 1000, 1000);
    EXPECT_TRUE(pr.EndDoc());
    EXPECT_EQ(pdfInfo(path("out.pdf")).pages, 1);
}

TEST_F(PrinterTest, WithoutAPrinterTheDocumentGoesToANewPdfInTheFallbackFolder)
{
    platform::PrintSystemAnswers none; // no default printer, whatever this machine has
    none.defaultPrinter = [] { return platform::PrintSystemAnswers::DefaultPrinter{}; };
    platform::setPrintSystemAnswers(none);
    ASSERT_FALSE(pr.hasSystemPrinter());
    pr.clearOutputPdf();
    pr.setFallbackFolder(tmp.path());
    writeAll("impression.pdf", "not ours");
    pr.Line(0, 0, 1000, 1000);
    ASSERT_TRUE(pr.EndDoc());
    pr.Line(0, 0, 1000, 1000);
    ASSERT_TRUE(pr.EndDoc());
    EXPECT_EQ(readAll("impression.pdf"), "not ours"); // never overwritten
    EXPECT_EQ(pdfInfo(path("impression 2.pdf")).pages, 1);
    EXPECT_EQ(pdfInfo(path("impression 3.pdf")).pages, 1);
    EXPECT_EQ(pr.lastOutputFile(), path("impression 3.pdf"));
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].title, "Impression");
    EXPECT_TRUE(recorder.messages[0].text.startsWith(
        "Aucune imprimante n'est installée : le document a été enregistré dans le fichier "));
    EXPECT_TRUE(recorder.messages[0].text.contains("impression 2.pdf"));
    pr.setFallbackFolder(QString());
}

// A printer's drawing starts at the corner of its imageable area, which its
// own minimum margins give, turned with a landscape page.
TEST(PrinterArea, ImageableAreaComesFromThePrintersOwnMargins)
{
    const QMarginsF minimum(18, 52, 35, 36); // left, top, right, bottom of the upright sheet, points
    const QPageSize a4(QPageSize::A4);       // 595 x 842 points
    const QRectF portrait =
        platform::imageableArea(QPageLayout(a4, QPageLayout::Portrait, minimum, QPageLayout::Point, minimum));
    EXPECT_EQ(portrait, QRectF(18, 52, 595 - 18 - 35, 842 - 52 - 36));
    const QRectF landscape =
        platform::imageableArea(QPageLayout(a4, QPageLayout::Landscape, minimum, QPageLayout::Point, minimum));
    // The sheet turned a quarter turn anticlockwise: its bottom margin is now on the left.
    EXPECT_EQ(landscape, QRectF(36, 18, 842 - 36 - 52, 595 - 18 - 35));
    // A printer that gives no margins prints on the whole sheet.
    EXPECT_EQ(platform::imageableArea(QPageLayout(a4, QPageLayout::Portrait, QMarginsF())), QRectF(0, 0, 595, 842));
}
