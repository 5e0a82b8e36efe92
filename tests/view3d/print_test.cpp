// The 3D print window: its settings, and the printout of the last 3D
// drawing checked from the PDF it writes and from the printer's log.
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"
#include "view3d/Form9.h"
#include "printing/Form10.h"
#include "common/perspfile.h"
#include "view3d/calc/printlayout.h"
#include "view3d/calc/projection.h"
#include "view3dfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

using platform::DrawOp;
using platform::MessageRecorder;
using platform::RGB;

namespace {

// The page count and the size start at 0 and stay there when the pdfinfo tool is missing or gives
// other output, so a check for one page or a paper size then fails instead of passing unseen.
struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0; // points
};

PdfInfo pdfInfo(const QString& file)
{
    PdfInfo info;
    QProcess p;
    p.start("pdfinfo", {file});
    if (!p.waitForFinished(30000))
        return info;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (auto m = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(out);
        m.hasMatch())
        info.pages = m.captured(1).toInt();
    if (auto m = QRegularExpression("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts", QRegularExpression::MultilineOption)
                     .match(out);
        m.hasMatch()) {
        info.width = m.captured(1).toDouble();
        info.height = m.captured(2).toDouble();
    }
    return info;
}

// One inch is 25.4 mm or 72 points, so 210 mm becomes 210 / 25.4 * 72 = 595.28 points.
double mmToPoints(double mm) { return mm / 25.4 * 72; }

// Sets up four stations for each test and puts the shared printer back afterwards. A printing test
// draws with drawIn, opens the print window with printWindow, presses Commande2, then reads the
// PDF through pdfInfo or the logged operations through page().
class Print3DTest : public View3DTest {
protected:
    void SetUp() override
    {
        View3DTest::SetUp();
        // Four stations make three gaps, two between equal values and one from 30 to 20. The
        // counts 4 * 361 for outlines and 3 * 361 or 3 * 61 for generator lines in the tests below
        // depend on this list.
        writeStations({30, 30, 30, 20});
    }
    void TearDown() override
    {
        // platform::printer() is shared between tests, so an output file or status probe left set
        // would reach the next one.
        platform::printer().clearOutputPdf();
        platform::printer().setStatusProbe({});
        View3DTest::TearDown();
    }
    // A drawing made in a 3D window at these angles.
    template <class T> void drawIn(int theta, int phi)
    {
        // The printout takes its points from persp.tmp, so a printing test makes a drawing here
        // first. The window is shown and its events handled before the angles are set, so that
        // they go to a window already up.
        T* f = forms::get<T>();
        f->Show();
        QCoreApplication::processEvents();
        f->DéfilementH1->setValue(theta);
        f->DéfilementV1->setValue(phi);
    }
    Form9* printWindow(const QString& pdf)
    {
        // The output file is set before the window opens. A print that succeeds unloads the
        // window, so the returned pointer is good only until then and a further printout has to
        // call this again.
        platform::printer().setOutputPdf(path(pdf));
        Form9* f = forms::get<Form9>();
        f->Show();
        return f;
    }
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so each caller
    // runs the list's _Click handler itself right after this.
    static void pick(QComboBox* list, int i) { list->setCurrentIndex(i); }
    std::vector<DrawOp> page() const
    {
        // An empty log gives no operations rather than a read of a page that is not there. The
        // result is a copy, so one printout's operations can be kept while the next is printed.
        const auto& pages = platform::printer().pages();
        return pages.empty() ? std::vector<DrawOp>{} : pages.front();
    }
};

} // namespace

TEST_F(Print3DTest, SettingsAtLoadAndFromThePrinterAndFormatLists)
{
    MessageRecorder rec;
    // No 3D window is opened in this test, so the style is set by hand; Etiquette4 takes its text
    // from it, and an empty style keeps the window from opening.
    Module1.style3d = style3d::Cache;
    Form9* f = printWindow("unused.pdf");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Préparation de l'impression du dessin 3D"));
    EXPECT_EQ(f->orientation, 2);
    EXPECT_EQ(f->nbcopies, 1);
    EXPECT_EQ(f->qualiteimpression, -3);
    EXPECT_TRUE(f->typeprinter[0]->isChecked());
    EXPECT_TRUE(f->formatprinter->isHidden());
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_TRUE(f->Option2[1]->isChecked());
    EXPECT_TRUE(f->Image1->isHidden());
    EXPECT_EQ(f->Etiquette2->text(), "avion");
    EXPECT_EQ(f->Etiquette4->text(), QStringLiteral("Parties invisibles cachées"));
    EXPECT_EQ(f->formatprinter->currentIndex(), -1);

    f->typeprinter[1]->setChecked(true);
    f->typeprinter_Click(1);
    EXPECT_EQ(Module1.printformat, printformat::Absent);
    EXPECT_FALSE(f->formatprinter->isHidden());
    pick(f->formatprinter, 0);
    f->formatprinter_Click();
    EXPECT_EQ(Module1.printformat, printformat::A4);
    EXPECT_EQ(Module1.indexliste, 0.f);
    pick(f->formatprinter, 2);
    f->formatprinter_Click();
    EXPECT_EQ(Module1.printformat, printformat::A2);
    f->typeprinter[0]->setChecked(true);
    f->typeprinter_Click(0);
    EXPECT_EQ(Module1.printformat, printformat::A2); // the A4 printer leaves the key alone
    EXPECT_TRUE(f->formatprinter->isHidden());
    f->typeprinter[1]->setChecked(true);
    f->typeprinter_Click(1);
    EXPECT_EQ(Module1.printformat, printformat::Absent);
    EXPECT_EQ(f->formatprinter->currentIndex(), -1); // the list shows no format either
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(Print3DTest, NoThreeDViewOpenedIsToldAtLoad)
{
    MessageRecorder rec;
    Module1.style3d.clear();
    Form9::showFor3DWindow();
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("Aucun dessin n'est disponible pour l'impression"));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Pas de données disponibles"));
    EXPECT_FALSE(forms::loaded<Form9>());
}

TEST_F(Print3DTest, EachFormatPrintsOnePageOfItsPaperInTheChosenOrientation)
{
    MessageRecorder rec;
    drawIn<Form6>(30, 20);
    struct Case {
        bool larger;
        const char* key;
        bool vertical;
        double shortMm, longMm;
    } cases[] = {
        {false, "", false, 210, 297},  {false, "", true, 210, 297},  {true, "A4", false, 210, 297},
        {true, "A3", true, 297, 420},  {true, "A2", false, 420, 594}, {true, "A1", true, 594, 841},
        {true, "A0", false, 841, 1189},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString pdf = QStringLiteral("page%1.pdf").arg(n++);
        Form9* f = printWindow(pdf);
        if (c.larger) {
            f->typeprinter[1]->setChecked(true);
            f->typeprinter_Click(1);
            // Each key takes two characters, so its place in the string halved is its row in the
            // list: "A2" is found at 4, which gives row 2.
            pick(f->formatprinter, QStringLiteral("A4A3A2A1A0").indexOf(QLatin1String(c.key)) / 2);
            f->formatprinter_Click();
        }
        f->Option2[c.vertical ? 0 : 1]->setChecked(true);
        pick(f->mode, c.vertical ? 0 : 1); // printer orientation matched to the drawing
        f->mode_Click();
        f->Commande2_Click(0);
        // The window closing is the sign that the print went through; f must not be used after
        // this.
        EXPECT_FALSE(forms::loaded<Form9>()) << c.key;
        const PdfInfo info = pdfInfo(path(pdf));
        EXPECT_EQ(info.pages, 1) << pdf.toStdString();
        const double w = c.vertical ? c.shortMm : c.longMm, h = c.vertical ? c.longMm : c.shortMm;
        EXPECT_NEAR(info.width, mmToPoints(w), 1.5) << c.key << (c.vertical ? " vertical" : " horizontal");
        EXPECT_NEAR(info.height, mmToPoints(h), 1.5) << c.key << (c.vertical ? " vertical" : " horizontal");
    }
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(Print3DTest, HiddenLinePrintoutLogsOutlinesFrontLinesAndCaptions)
{
    MessageRecorder rec;
    drawIn<Form7>(30, 0);
    Module1.pasboucle = 0.001f; // a shaping since: the printout keeps its own step
    Form9* f = printWindow("cache.pdf");
    f->Commande2_Click(0);
    ASSERT_FALSE(forms::loaded<Form9>());
    const std::vector<DrawOp> ops = page();
    std::vector<DrawOp> lines, texts;
    // Each list keeps the order of printing. Whatever is not a line lands in texts, so the exact
    // caption count below also catches a stray operation of another kind.
    for (const DrawOp& op : ops)
        (op.kind == DrawOp::Kind::Line ? lines : texts).push_back(op);
    // 4 outlines; of the cylinder pairs (0-1, 1-2) the 180 lines of degrees 0-89 and
    // 270-360 face the viewer; 30 -> 20 at θ = 30 shows its own front lines.
    ASSERT_GE(lines.size(), size_t(4 * 361 + 2 * 181));
    // Degrees 0-89 are 90 lines and 270-360 are 91, so the two equal pairs give the lower bound
    // 1444 + 362 = 1806. The upper bound, 2527, has all 361 lines of all three pairs.
    EXPECT_LE(lines.size(), size_t(4 * 361 + 3 * 361));
    // The outlines are logged first, 361 lines each, so line i * 361 opens outline i. At θ = 30
    // only the first station's is black.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[size_t(i * 361)].color, i == 0 ? RGB(0, 0, 0) : RGB(100, 100, 100));
    for (size_t j = 4 * 361; j < lines.size(); ++j)
        EXPECT_EQ(lines[j].color, RGB(0, 0, 0)); // monochrome: the front lines black
    // Exactly the lines that face the viewer in the drawing persp.tmp holds.
    perspfile::Drawing d;
    ASSERT_EQ(perspfile::read(path("persp.tmp"), 4, d), perspfile::ReadStatus::Ok);
    // The count is made anew from the points the printout used. A product of 0 counts as front, so
    // a generator line seen end on is still expected on the page.
    size_t front = 0;
    for (int i = 0; i < 3; ++i)
        for (int deg = 0; deg <= 360; ++deg)
            front += projection::facingProduct(d.X.data(), d.Y.data(), i, deg) <= 0 ? 1 : 0;
    EXPECT_EQ(lines.size() - 4 * 361, front);

    // Captions in their order, on the horizontal A4 page (F = 210 mm).
    const float k = printlayout::kMmPerTwip;
    // In the Symbol font q and j show as θ and φ. The x positions are plain twips; the y positions
    // divided by k are given in millimetres, 50, 37, 30 and 29 mm less than F. Font names are
    // compared with their case.
    struct Caption {
        const char* text;
        const char* font;
        float size;
        bool bold;
        float x, y;
    } want[] = {
        {"TALVO 2.12", "USABlack", 18, true, 100, 100}, {"avion", "Arial", 18, false, 1000, 160 / k},
        {"Angles de perspective", "Arial", 12, false, 1000, 173 / k}, {"q =", "Symbol", 12, false, 1000, 180 / k},
        {" 30°", "Arial", 11, false, 1500, 181 / k},   {"j =", "symbol", 12, false, 2550, 180 / k},
        {" 0°", "Arial", 11, false, 3050, 181 / k},
    };
    ASSERT_EQ(texts.size(), std::size(want));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, QString::fromUtf8(want[i].text));
        EXPECT_EQ(texts[i].fontName, QString::fromLatin1(want[i].font));
        EXPECT_EQ(texts[i].fontSize, want[i].size);
        EXPECT_EQ(texts[i].fontBold, want[i].bold);
        EXPECT_FLOAT_EQ(texts[i].x1, want[i].x);
        EXPECT_NEAR(texts[i].y1, want[i].y, 0.01) << want[i].text;
    }
    // The drawing's extent box is centred on the page, 130 x 100 mm.
    EXPECT_EQ(Module1.rapport, std::max(Module1.largeurdessin / 220, Module1.hauteurdessin / 160));
    EXPECT_EQ(pdfInfo(path("cache.pdf")).pages, 1);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(Print3DTest, ColourWireframePrintoutDiffersOnlyInGeneratorColours)
{
    MessageRecorder rec;
    drawIn<Form6>(-15, 10);
    std::vector<std::vector<DrawOp>> runs;
    for (int colour : {0, 1}) {
        Form9* f = printWindow(QStringLiteral("squel%1.pdf").arg(colour));
        f->Option1[colour]->setChecked(true);
        f->Commande2_Click(0);
        runs.push_back(page());
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    size_t generatorsSeen = 0;
    for (size_t j = 0; j < runs[0].size(); ++j) {
        const DrawOp &m = runs[0][j], &c = runs[1][j];
        EXPECT_EQ(m.x1, c.x1);
        EXPECT_EQ(m.text, c.text);
        // Captions and outlines must keep their colour. The outlines are the first 4 * 361 = 1444
        // operations; the lines that come after them are generator lines.
        if (m.kind != DrawOp::Kind::Line || j < 4 * 361) {
            EXPECT_EQ(m.color, c.color);
            continue;
        }
        ++generatorsSeen;
        // Monochrome marks a front line black and a back line grey; colour turns these into red
        // and dark blue. The monochrome run therefore tells which colour to expect.
        const bool front = m.color == RGB(0, 0, 0);
        EXPECT_EQ(c.color, front ? RGB(255, 0, 0) : RGB(0, 0, 100));
        if (!front) {
            EXPECT_EQ(m.color, RGB(100, 100, 100));
        }
    }
    // Degrees 0, 6, ... 360 give 61 lines per pair, 183 in all. The wireframe prints back lines
    // too, so none is dropped, unlike in the hidden-line printout.
    EXPECT_EQ(generatorsSeen, size_t(3 * 61));
    // A positive angle is printed with a leading space, as " 30°"; a negative one has its sign
    // there and no space.
    bool negative = false;
    for (const DrawOp& op : runs[0])
        negative = negative || op.text == QStringLiteral("-15°");
    EXPECT_TRUE(negative);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
}

TEST_F(Print3DTest, RefusalsLeaveTheWindowOpenAndPrintNothing)
{
    MessageRecorder rec;
    drawIn<Form7>(20, 20);
    Form9* f = printWindow("refused.pdf");
    f->typeprinter[1]->setChecked(true);
    f->typeprinter_Click(1);
    f->Commande2_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("Le format de l'imprimante n'a pas été défini"));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Format absent"));
    EXPECT_TRUE(forms::loaded<Form9>());

    // A key left in the shared setting is no pick of this window's list.
    Module1.printformat = printformat::A3;
    f->Commande2_Click(0);
    ASSERT_TRUE(forms::loaded<Form9>());
    EXPECT_EQ(rec.messages.size(), 2u);

    // A missing or short persp.tmp is refused rather than printed as captions alone.
    f->typeprinter[0]->setChecked(true);
    f->typeprinter_Click(0);
    // Empty content stands for no file at all; the other holds one point where a single station
    // takes 361.
    for (const QByteArray& content : {QByteArray(), QByteArray("avion\r\n 1  2 \r\n")}) {
        QFile::remove(path("persp.tmp"));
        if (!content.isEmpty())
            writeAll("persp.tmp", content);
        f->Commande2_Click(0);
        EXPECT_TRUE(forms::loaded<Form9>());
        EXPECT_TRUE(rec.messages.back().text.contains("persp.tmp"));
    }
    EXPECT_EQ(rec.messages.size(), 4u);
    EXPECT_FALSE(exists("refused.pdf"));
    EXPECT_TRUE(f->Image1->isHidden());
}

// The section print window writes its own key into the shared setting; the
// 3D printout still prints the format its own list shows.
TEST_F(Print3DTest, PrintsTheFormatItsListShowsAfterTheSectionPrintWindowPickedAnother)
{
    MessageRecorder rec;
    drawIn<Form6>(30, 20);
    Form9* f = printWindow("a3.pdf");
    f->typeprinter[1]->setChecked(true);
    f->typeprinter_Click(1);
    pick(f->formatprinter, 1); // "A3"
    f->formatprinter_Click();

    Form10* sections = forms::get<Form10>();
    sections->Show();
    sections->Option1[1]->setChecked(true); // "Imprimante de format supérieur"
    sections->Option1_Click(1);
    pick(sections->typeprinter, 2); // "A2 portrait"
    sections->typeprinter_Click();
    // Without this the test could pass with the shared key never overwritten.
    ASSERT_EQ(Module1.printformat, printformat::SectionA2);

    f->Commande2_Click(0);
    EXPECT_TRUE(rec.messages.empty()) << (rec.messages.empty() ? std::string() : rec.messages[0].text.toStdString());
    EXPECT_FALSE(forms::loaded<Form9>());
    const PdfInfo info = pdfInfo(path("a3.pdf"));
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.width, mmToPoints(420), 1.5); // A3, horizontal drawing
    EXPECT_NEAR(info.height, mmToPoints(297), 1.5);
    // The section print window keeps its own pick.
    ASSERT_TRUE(forms::loaded<Form10>());
    EXPECT_EQ(sections->chosenFormat(), printformat::SectionA2);
    EXPECT_EQ(sections->typeprinter->currentText(), "A2 portrait");
}

// A printer that is there but cannot print (a queue stopped, disabled or
// refusing jobs) is told before anything is sent; once it prints again,
// the same window prints.
TEST_F(Print3DTest, UnavailablePrinterIsToldAndNothingIsSent)
{
    MessageRecorder rec;
    drawIn<Form6>(20, 10);
    platform::printer().setStatusProbe([] { return platform::PrinterStatus::Unavailable; });
    Form9* f = printWindow("unavailable.pdf");
    // click() goes through the button's signal, where the other tests call Commande2_Click
    // directly, so the connection to the handler is tested as well.
    f->Commande2[0]->click(); // "Imprimer"
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, QStringLiteral("Impression impossible ! L'imprimante n'est pas alimentée ou indisponible"));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Périphérique indisponible"));
    EXPECT_EQ(rec.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(forms::loaded<Form9>());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(exists("unavailable.pdf"));
    EXPECT_FALSE(platform::printer().documentOpen());
    EXPECT_TRUE(f->Image1->isHidden());

    // The window was never unloaded, so f is still valid and the same window makes the second
    // attempt. The message count staying at 1 shows that this attempt raised none.
    platform::printer().setStatusProbe([] { return platform::PrinterStatus::Ready; });
    f->Commande2[0]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.messages.size(), 1u);
    EXPECT_FALSE(forms::loaded<Form9>());
    EXPECT_EQ(pdfInfo(path("unavailable.pdf")).pages, 1);
}
