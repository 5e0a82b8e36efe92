// The calculation window: layout, menus, the calculation with its files and
// drawing, and "Fermer".
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "printing/Form10.h"
#include "printing/Form12.h"
#include "sections/Feuille1.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"
#include "sections/SectionsFixture.h"

#include <QFile>
#include <QImage>
#include <functional>

using platform::DrawOp;
using platform::MessageRecorder;
using namespace sectiontest;

namespace {

// Drives the calculation window through its slots, with no real mouse or keyboard. A test writes a
// set of fuselage input files into the work folder, opens the window at a known size, calls
// Command2_Click to calculate, then compares the .sct files on disk, the globals in Module1, the
// menus and the log of drawn lines with what the inputs imply. Module1 and the loaded window are
// shared state, so tests set the globals they depend on, and loops over cases unload the window
// between rounds. Message boxes go to a MessageRecorder, which must exist before the click that
// raises them.
class Form2Test : public WorkFolderTest {
protected:
    // The window at an outer size in twips (its frame included).
    static void sizeTo(Form2* f, float w, float h)
    {
        // resize() takes the size without the frame, so the frame's thickness is measured and
        // subtracted to make w and h the outer size.
        const int fw = f->frameGeometry().width() - f->width();
        const int fh = f->frameGeometry().height() - f->height();
        f->resize(platform::twipsToPixelsX(w) - fw, platform::twipsToPixelsY(h) - fh);
        // Qt holds back the resize event of a hidden window until it is shown. Calling the handler
        // directly lays the window out at once, as the tests that don't call show() need.
        f->Form_Resize();
    }
    Form2* open()
    {
        Form2* f = forms::get<Form2>();
        sizeTo(f, 15360, 11520);
        return f;
    }
    std::vector<DrawOp> lines(const Form2* f, int colour) const
    {
        // The operations are copied out, so a list taken before a second calculation keeps the
        // first drawing although the log has moved on.
        std::vector<DrawOp> out;
        for (const DrawOp& op : f->Picture1->ops())
            if (op.kind == DrawOp::Kind::Line && op.color == colour)
                out.push_back(op);
        return out;
    }
    bool menusEnabled(const Form2* f) const
    {
        // This and menusDisabled() each demand that all six menus agree. They are not opposites:
        // with some menus on and some off, both return false.
        return f->sct->isEnabled() && f->dxf->isEnabled() && f->squel->isEnabled() && f->cache->isEnabled() &&
               f->multiform->isEnabled() && f->multifeuil->isEnabled();
    }
    bool menusDisabled(const Form2* f) const
    {
        return !f->sct->isEnabled() && !f->dxf->isEnabled() && !f->squel->isEnabled() && !f->cache->isEnabled() &&
               !f->multiform->isEnabled() && !f->multifeuil->isEnabled();
    }
    // The folder is read anew at each call and sorted by name, so the result can be compared with
    // an ordered list and shows files written or deleted since the last call.
    QStringList sctFiles() const { return QDir(tmp.path()).entryList({"*.sct"}, QDir::Files, QDir::Name); }
};

TEST_F(Form2Test, LayoutFollowsTheWindowAndMenusWaitForACalculation)
{
    Module1.calculfait = calculfait::Non;
    Form2* f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcul des sections"));
    // The figures below hold only for the exact size asked for. If the platform gives another one,
    // the test fails with the real size instead of a row of misleading position errors.
    if (f->Width() == 15360 && f->Height() == 11520) {
        EXPECT_EQ(platform::leftTw(f->Picture1), 500);
        EXPECT_EQ(platform::topTw(f->Picture1), 1152);
        // The area takes 0.8 of the window each way: 12288 of 15360 and 9216 of 11520. The buttons
        // start 300 twips to its right, at 500 + 12288 + 300 = 13088.
        EXPECT_EQ(platform::widthTw(f->Picture1), 12288);
        EXPECT_EQ(platform::heightTw(f->Picture1), 9216);
        EXPECT_EQ(platform::leftTw(f->Command1), 13088);
        // The two buttons hang from the bottom of the drawing area, at 1152 + 9216 = 10368:
        // Command1 ends there and Command2 starts 675 twips higher.
        EXPECT_EQ(platform::topTw(f->Command1) + platform::heightTw(f->Command1), 1152 + 9216);
        EXPECT_EQ(platform::leftTw(f->Command2), 13088);
        EXPECT_EQ(platform::topTw(f->Command1) - platform::topTw(f->Command2), 675);
    } else {
        ADD_FAILURE() << "window of " << f->Width() << " x " << f->Height() << " twips";
    }
    EXPECT_EQ(f->Command1->text(), QStringLiteral("Fermer"));
    EXPECT_EQ(f->Command2->text(), QStringLiteral("Calculer les sections"));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Calcul des sections du fuselage"));
    // The label is placed from the right, 300 twips short of the edge, so the expected position
    // depends on the label's own width. It is checked at any window size.
    EXPECT_EQ(platform::leftTw(f->Label1), f->Width() - platform::widthTw(f->Label1) - 300);
    EXPECT_TRUE(f->Label2->isHidden());
    EXPECT_TRUE(menusDisabled(f));
    EXPECT_TRUE(f->record->isEnabled() && f->visu3D->isEnabled() && f->printsection->isEnabled());

    writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
    f->Command2_Click();
    EXPECT_TRUE(menusEnabled(f));
    // A resize runs the layout again. It must leave the menus as the calculation set them and not
    // fall back to the disabled state of the opening.
    sizeTo(f, 12000, 9000);
    EXPECT_TRUE(menusEnabled(f));
}

TEST_F(Form2Test, CalculationWritesEveryStationAndSetsTheSeries)
{
    // The last two arguments are the number of stations and their spacing: 3 gives the files a to
    // c, and 50 comes back as the second line of each.
    writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
    Module1.commentaire = "Maquette au 1/4";
    // Marked as saved beforehand, so that the empty value expected after the click proves that a
    // new calculation drops the saved state of the previous one.
    Module1.enregistrement = enregistrement::Enregistre;
    Form2* f = open();
    f->Command2_Click();

    EXPECT_EQ(sctFiles(), (QStringList{"avion_a.sct", "avion_b.sct", "avion_c.sct"}));
    EXPECT_EQ(Module1.calculfait, calculfait::Oui);
    EXPECT_EQ(Module1.debutserie, "avion_a.sct");
    EXPECT_EQ(Module1.finserie, "avion_c.sct");
    EXPECT_EQ(Module1.choixserie, choixserie::Serie);
    EXPECT_TRUE(Module1.enregistrement.isEmpty());
    EXPECT_EQ(Module1.pi, float(4 * std::atan(1.0)));
    // One more than the number of support sections: the outlines Z 0 and Z 1 give 3.
    EXPECT_EQ(Module1.nappui, 3);
    EXPECT_TRUE(f->Label2->isHidden());

    for (const char* name : {"avion_a.sct", "avion_b.sct", "avion_c.sct"}) {
        const QStringList l = fileLines(readAll(name));
        // A section file has a header, the spacing and one line per degree from 0 to 360, both
        // ends included: 1 + 1 + 361 = 363. The assertion also protects the indexing that follows.
        ASSERT_EQ(l.size(), 363) << name;
        EXPECT_EQ(l[0], QString::fromLatin1("\xA7Maquette au 1/4=>>%1").arg(name));
        EXPECT_EQ(l[1], " 50 ");
    }
    // Nose and tail: the outline files' numbers as read.
    const QStringList nose = fileLines(readAll("avion_a.sct"));
    // An outline file has one line before its points and a section file has two, so the point of
    // angle j is at j + 1 here and at j + 2 there. For 45 degrees that is outline[46] against
    // nose[47].
    const QStringList outline = fileLines(readAll("avion_Z 0.dat"));
    const QStringList tail = fileLines(readAll("avion_c.sct"));
    const QStringList outlineTail = fileLines(readAll("avion_Z 1.dat"));
    for (int j = 0; j <= 360; ++j) {
        const QString o = outline[j + 1];
        // The outline line starts with its angle, which the section line lacks, so only the end
        // can match. Comparing text and not values shows that the end stations are passed on digit
        // for digit, with no trace of interpolation.
        EXPECT_TRUE(o.endsWith(nose[j + 2])) << j;
        EXPECT_TRUE(outlineTail[j + 1].endsWith(tail[j + 2])) << j;
    }
    sectionfile::Section8 middle;
    ASSERT_EQ(sectionfile::read(path("avion_b.sct"), middle), sectionfile::ReadStatus::Ok);
    // Halfway between the two circles the radius is their mean, 15. The tolerance of 1e-12 can be
    // met only with 8-byte values: near 15, neighbouring 4-byte values are about 1e-6 apart.
    for (int j = 0; j <= 360; ++j)
        EXPECT_NEAR(std::hypot(middle.x[j], middle.y[j]), 15.0, 1e-12) << j;

    // A second calculation replaces the files.
    f->Command2_Click();
    // The count stays at 363, where appending to the existing files would give 726.
    for (const char* name : {"avion_a.sct", "avion_b.sct", "avion_c.sct"})
        EXPECT_EQ(fileLines(readAll(name)).size(), 363) << name;
}

TEST_F(Form2Test, DrawsEveryStationAtTheFittedScaleOverTheAxes)
{
    // Wide ellipses: the width ratio is the smaller one.
    writeFuselage(tmp.path(), "large", {{0, 40, 5, 5}, {60, 80, 10, 8}}, 4, 20);
    Form2* f = open();
    f->show(); // the drawing area at its size
    f->Command2_Click();

    const float W = f->Picture1->ScaleWidth();
    const float H = f->Picture1->ScaleHeight();
    // The fuselage is 2 x 80 = 160 wide and 10 + 8 = 18 high at its largest, and the drawing may
    // fill 0.9 of the area. The smaller ratio must win or the drawing would run over the sides.
    // The assertion below makes sure the width is the limiting one here, whatever size the area
    // has.
    const double sx = 0.9 * W / 160, sy = 0.9 * H / 18;
    ASSERT_LT(sx, sy);
    EXPECT_FLOAT_EQ(Module1.echellesection, float(sx));

    const std::vector<DrawOp>& ops = f->Picture1->ops();
    ASSERT_GE(ops.size(), 2u);
    const int red = platform::RGB(255, 0, 0);
    EXPECT_EQ(ops[0].color, red);
    EXPECT_EQ(ops[0].style, int(platform::DashDot));
    EXPECT_FLOAT_EQ(ops[0].x1, W / 2);
    EXPECT_EQ(ops[0].y1, 0);
    EXPECT_EQ(ops[0].y2, H);
    EXPECT_EQ(ops[1].color, red);
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_EQ(ops[1].x2, W);
    // The drawing is centred in height, and the horizontal axis lies 10 units below its top. On an
    // area of 12288 by 9216 the scale would be 69.12, the margin (9216 - 1244.16) / 2 = 3985.92,
    // and the axis at 691.2 + 3985.92 = 4677.12.
    const double y0 = 10 * double(Module1.echellesection) + (H - 18 * double(Module1.echellesection)) / 2;
    EXPECT_NEAR(ops[1].y1, y0, 0.01);

    const std::vector<DrawOp> blue = lines(f, platform::RGB(0, 0, 255));
    // The 361 points of a station are joined by 360 lines. Station k therefore starts at index k *
    // 360, which the lookups at 3 * 360 rely on to reach the fourth and last station.
    ASSERT_EQ(blue.size(), 4u * 360);
    EXPECT_EQ(blue[0].style, int(platform::Solid));
    EXPECT_EQ(blue[0].width, 1);
    // The tail's point 0, the widest, lies at 0.45·W from the vertical axis.
    EXPECT_NEAR(blue[3 * 360].x1 - W / 2, 0.45 * W, 0.05);

    // A second calculation, of a narrow fuselage, draws over the first: the
    // first drawing stays on the area, the log holds the second one.
    const DrawOp widest = blue[3 * 360 + 30];
    writeFuselage(tmp.path(), "large", {{0, 4, 12, 12}, {60, 8, 30, 20}}, 4, 20);
    f->Command2_Click();
    // Had the log kept both drawings it would hold 2880 blue lines. The next check shows that the
    // 1440 it holds are those of the second fuselage.
    EXPECT_EQ(lines(f, platform::RGB(0, 0, 255)).size(), 4u * 360);
    EXPECT_NE(lines(f, platform::RGB(0, 0, 255))[3 * 360 + 30].x1, widest.x1);
    const QImage shown = f->Picture1->grabDrawing();
    // The log is in twips and the image in pixels, hence the division. The search covers the eight
    // neighbours too, because truncating the quotient can miss the painted pixel by one.
    const int px = int(widest.x1 / platform::screenTwipsPerPixelX());
    const int py = int(widest.y1 / platform::screenTwipsPerPixelY());
    bool kept = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            kept = kept || shown.pixel(px + dx, py + dy) == qRgb(0, 0, 255);
    EXPECT_TRUE(kept) << "the first drawing's line at " << px << ", " << py;
}

// Every calculation draws over the last on an area that is never cleared:
// the log of the area holds the last calculation's drawing, not all of
// them, and in the program, which keeps no log, nothing at all.
TEST_F(Form2Test, AHundredCalculationsLeaveTheDrawingLogWhereTheFirstLeftIt)
{
    writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
    Form2* f = open();
    f->show();
    f->Command2_Click();
    const size_t first = f->Picture1->ops().size();
    // Two axes and 360 lines for each of three stations, 1082 in all. Fixing the number here keeps
    // the comparison after the loop from passing on an empty log.
    ASSERT_EQ(first, 2u + 3 * 360);
    for (int i = 1; i < 100; ++i)
        f->Command2_Click();
    EXPECT_EQ(f->Picture1->ops().size(), first);

    // Logging is switched back on by the destructor when the test ends, however it ends; later
    // tests read ops() and would find nothing otherwise.
    struct LogOff {
        LogOff() { platform::setScreenLogging(false); }
        ~LogOff() { platform::setScreenLogging(true); }
    } off;
    // Empties the area of the first hundred drawings, so that the blue pixels counted at the end
    // come from calculations made with the log off.
    f->Picture1->Cls();
    for (int i = 0; i < 100; ++i)
        f->Command2_Click();
    EXPECT_TRUE(f->Picture1->ops().empty());
    EXPECT_TRUE(f->surface()->ops().empty());
    // Drawn all the same.
    const QImage shown = f->Picture1->grabDrawing();
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blue += shown.pixel(x, y) == qRgb(0, 0, 255);
    // A loose lower bound: the exact count depends on the pixel size of the area, and only the
    // presence of a real drawing matters.
    EXPECT_GT(blue, 300);
}

TEST_F(Form2Test, MissingOrShortInputsAreNamedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"no ZSUP", [this] { QFile::remove(path("ZSUP.tmp")); }, "ZSUP.tmp"},
        {"short ZCOTE",
         [this] {
             // Keeps the first line alone, so the file exists and opens but runs out before its
             // data is complete.
             const QStringList l = fileLines(readAll("ZCOTE.tmp"));
             writeAll("ZCOTE.tmp", (l[0] + "\r\n").toLatin1());
         },
         "ZCOTE.tmp"},
        {"no outline Z 1", [this] { QFile::remove(path("avion_Z 1.dat")); }, "Z 1"},
        {"short outline Z 2",
         [this] {
             // The first 300 lines are the header and the angles 0 to 298, so the cut falls inside
             // the contour with every remaining line intact.
             QStringList l = fileLines(readAll("avion_Z 2.dat"));
             writeAll("avion_Z 2.dat", (l.mid(0, 300).join("\r\n") + "\r\n").toLatin1());
         },
         "avion_Z 2.dat"},
    };
    for (const Case& c : cases) {
        // The full set is written again for each case, so the damage of the previous one is gone.
        // Four support sections make Z 1 and Z 2 inner ones, with good data on both sides.
        writeFuselage(tmp.path(), "avion", {{0, 5, 5, 5}, {50, 9, 9, 9}, {100, 12, 12, 12}, {150, 3, 3, 3}}, 4, 50);
        c.spoil();
        Form2* f = open();
        MessageRecorder rec;
        f->Command2_Click();
        ASSERT_EQ(rec.messages.size(), 1u) << c.what;
        EXPECT_TRUE(rec.messages[0].text.contains(c.named)) << rec.messages[0].text.toStdString();
        EXPECT_EQ(rec.messages[0].title, QStringLiteral("Donnée manquante"));
        // No file at all, not even for stations ahead of the damaged section: the inputs must be
        // checked before the first file is written.
        EXPECT_TRUE(sctFiles().isEmpty()) << c.what;
        EXPECT_TRUE(menusDisabled(f)) << c.what;
        EXPECT_TRUE(f->Label2->isHidden());
        EXPECT_NE(Module1.calculfait, calculfait::Oui);
        // The next round must open a new window, otherwise its disabled menus would prove nothing
        // about that round.
        forms::unload<Form2>();
    }
}

TEST_F(Form2Test, AContourValueThatWouldOverflowIsNamedAndNothingIsWritten)
{
    // An 8-byte value the reader takes, near the largest a double holds: the
    // handles at the top of the curve from Z 1 to Z 2 would be infinite.
    writeFuselage(tmp.path(), "avion", {{0, 5, 5, 5}, {50, 9, 9, 9}, {100, 12, 12, 12}, {150, 3, 3, 3}}, 4, 50);
    QStringList l = fileLines(readAll("ZSUP.tmp"));
    // Numbers are separated by one or more blanks. Dropping the empty parts makes the index count
    // values and not gaps.
    QStringList items = l[2].split(' ', Qt::SkipEmptyParts);
    items[3] = "1.5E+308"; // the first handle's abscissa of record 3
    l[2] = " " + items.join("  ") + " ";
    writeAll("ZSUP.tmp", (l.join("\r\n") + "\r\n").toLatin1());

    Form2* f = open();
    MessageRecorder rec;
    f->Command2_Click();
    ASSERT_EQ(rec.messages.size(), 1u);
    // The whole text is compared because it has to lead the user to the right contour and the
    // right interval, here the file ZSUP.tmp between Z 1 and Z 2.
    EXPECT_EQ(rec.messages[0].text,
              QStringLiteral("Le contour supérieur (fichier ZSUP.tmp) donne au calcul des valeurs hors limites entre "
                             "les sections d'appui Z 1 et Z 2 : aucune section n'a été calculée. Reprendre ce "
                             "contour et valider les contours avant de relancer le calcul."));
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Valeur hors limites"));
    EXPECT_TRUE(sctFiles().isEmpty());
    EXPECT_TRUE(menusDisabled(f));
    EXPECT_NE(Module1.calculfait, calculfait::Oui);
}

TEST_F(Form2Test, AResultNoSectionFileCouldHoldIsNamedAndNothingIsWritten)
{
    // Finite inputs whose stations reach beyond the largest 4-byte value,
    // which every section file reader refuses.
    struct Case {
        const char* what;
        const char* file;
        int line;     // 0-based line of the file
        int item;     // 0-based item of that line
        int span;     // items from it on that take the value
        const char* value;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"the upper contour's first handle rises 1E+39 from Z 1", "ZSUP.tmp", 2, 4, 1, "1E+39",
         "Le contour supérieur (fichier ZSUP.tmp) donne au calcul des valeurs hors limites entre les sections "
         "d'appui Z 1 et Z 2 : aucune section n'a été calculée. Reprendre ce contour et valider les contours avant "
         "de relancer le calcul."},
        {"a 39-digit x and y of Z 2 at 10 degrees", "avion_Z 2.dat", 11, 1, 2,
         "300000000000000000000000000000000000000",
         "Le contour de la section d'appui Z 2 (fichier avion_Z 2.dat) donne au calcul des valeurs hors limites : "
         "aucune section n'a été calculée. Dessiner à nouveau cette section d'appui avant de relancer le calcul."},
    };
    for (const Case& c : cases) {
        // Stations at 0, 25, ... 150 mm: one inside every interval.
        writeFuselage(tmp.path(), "avion", {{0, 5, 5, 5}, {50, 9, 9, 9}, {100, 12, 12, 12}, {150, 3, 3, 3}}, 7, 25);
        QStringList l = fileLines(readAll(c.file));
        QStringList items = l[c.line].split(' ', Qt::SkipEmptyParts);
        for (int i = c.item; i < c.item + c.span; ++i)
            items[i] = c.value;
        l[c.line] = " " + items.join("  ") + " ";
        writeAll(c.file, (l.join("\r\n") + "\r\n").toLatin1());

        Form2* f = open();
        MessageRecorder rec;
        f->Command2_Click();
        ASSERT_EQ(rec.messages.size(), 1u) << c.what;
        EXPECT_EQ(rec.messages[0].text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(rec.messages[0].title, QStringLiteral("Valeur hors limites"));
        EXPECT_TRUE(sctFiles().isEmpty()) << c.what;
        EXPECT_TRUE(menusDisabled(f)) << c.what;
        EXPECT_TRUE(f->Label2->isHidden());
        EXPECT_NE(Module1.calculfait, calculfait::Oui);
        forms::unload<Form2>();
    }
}

TEST_F(Form2Test, AnOutlineLineThatIsNotItsAngleIsDamage)
{
    // avion_Z 2.dat: line 0 the header, line 1 + j the line of angle j.
    struct Case {
        const char* what;
        std::function<void(QStringList&)> spoil;
    };
    const std::vector<Case> cases = {
        {"the line of 45 doubled", [](QStringList& l) { l.insert(46, l[46]); }},
        {"the line of 100 missing, the last doubled",
         [](QStringList& l) {
             // Removing and appending cancel out in the count. From index 101 on, the lines hold
             // the angle after the one expected, up to the last, where 360 stands twice.
             l.removeAt(101);
             l.append(l.last());
         }},
        {"the line of 200 numbered 201", [](QStringList& l) { l[201].replace(" 200 ", " 201 "); }},
        {"the lines of 10 and 11 swapped", [](QStringList& l) { l.swapItemsAt(11, 12); }},
        {"a line after that of 360", [](QStringList& l) { l.append(" 0  3  0 "); }},
        {"the line of 45 doubled, items apart by commas",
         [](QStringList& l) {
             // The blank before a number gives way to its minus sign, so a positive number follows
             // two blanks and a negative one a single blank. Both replacements are needed: "45  3
             // -2" becomes "45 , 3 , -2".
             l.insert(46, l[46]);
             for (QString& line : l)
                 line = line.trimmed().replace("  ", " , ").replace(" -", " , -");
         }},
    };
    for (const Case& c : cases) {
        writeFuselage(tmp.path(), "avion", {{0, 5, 5, 5}, {50, 9, 9, 9}, {100, 12, 12, 12}, {150, 3, 3, 3}}, 4, 50);
        QStringList l = fileLines(readAll("avion_Z 2.dat"));
        // The header and 361 angles. The line numbers used by the cases are right only for a file
        // of this shape.
        ASSERT_EQ(l.size(), 362);
        c.spoil(l);
        writeAll("avion_Z 2.dat", (l.join("\r\n") + "\r\n").toLatin1());

        Form2* f = open();
        MessageRecorder rec;
        f->Command2_Click();
        ASSERT_EQ(rec.messages.size(), 1u) << c.what;
        EXPECT_EQ(rec.messages[0].text,
                  QStringLiteral("Le contour de la section d'appui Z 2 est absent ou incomplet (fichier avion_Z "
                                 "2.dat). Dessiner et valider cette section d'appui avant de calculer les sections."))
            << c.what;
        EXPECT_EQ(rec.messages[0].title, QStringLiteral("Donnée manquante"));
        EXPECT_TRUE(sctFiles().isEmpty()) << c.what;
        EXPECT_TRUE(menusDisabled(f)) << c.what;
        forms::unload<Form2>();
    }
}

TEST_F(Form2Test, HoldsThirtyOneSupportSectionsAndTwentySixStations)
{
    std::vector<Support> sups;
    // The support sections lie at 0, 10, ... 300, and 26 stations 12 apart end at 25 x 12 = 300,
    // exactly on the last one. The remainders vary the three sizes from one section to the next,
    // so the shape keeps changing along the length.
    for (int m = 0; m <= 30; ++m)
        sups.push_back({m * 10.0, 5.0 + m % 7, 6.0 + m % 5, 4.0 + m % 3});
    writeFuselage(tmp.path(), "long", sups, 26, 12);
    Form2* f = open();
    MessageRecorder rec;
    f->Command2_Click();
    EXPECT_TRUE(rec.messages.empty());
    // One letter per station: 26 stations use the alphabet from a up to z.
    EXPECT_EQ(sctFiles().size(), 26);
    EXPECT_EQ(Module1.finserie, "long_z.sct");
    EXPECT_EQ(fileLines(readAll("long_z.sct")).size(), 363);
    EXPECT_EQ(Module1.nappui, 32);
}

TEST_F(Form2Test, ASectionReducedToAPointWritesFilesButDrawsNothing)
{
    writeFuselage(tmp.path(), "pt", {{0, 0, 0, 0}, {100, 0, 0, 0}}, 3, 50);
    // With every size at zero there is no extent to divide the area by, so no scale can be fitted.
    // The arbitrary 7 shows that the old scale is left alone and not replaced by an infinite one.
    Module1.echellesection = 7;
    Form2* f = open();
    MessageRecorder rec;
    f->Command2_Click();
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(sctFiles().size(), 3);
    // Not even the two axes are drawn, yet the calculation counts as done and the menus open.
    EXPECT_TRUE(f->Picture1->ops().empty());
    EXPECT_EQ(Module1.echellesection, 7);
    EXPECT_TRUE(menusEnabled(f));
}

TEST_F(Form2Test, EachMenuShowsItsWindowAndTheCalculationWindowStays)
{
    writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
    Form2* f = open();
    // The menus' windows work on calculated sections, so the series has to exist before the
    // handlers are called.
    f->Command2_Click();
    MessageRecorder rec;
    f->sct_Click();
    f->dxf_Click();
    f->squel_Click();
    f->cache_Click();
    f->multiform_Click();
    f->multifeuil_Click();
    EXPECT_TRUE(forms::loaded<Form8>());
    EXPECT_TRUE(forms::loaded<Feuille1>());
    EXPECT_TRUE(forms::loaded<Form6>());
    EXPECT_TRUE(forms::loaded<Form7>());
    EXPECT_TRUE(forms::loaded<Form10>());
    EXPECT_TRUE(forms::loaded<Form12>());
    EXPECT_TRUE(forms::loaded<Form2>());
    EXPECT_TRUE(forms::get<Form8>()->isVisible() && forms::get<Feuille1>()->isVisible());
}

TEST_F(Form2Test, FermerDeletesExactlyTheSeriesOnceSaved)
{
    writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
    // Neighbours that must survive: one with another name, one with the series' own prefix but a
    // letter past the end of the series, avion_c.sct.
    writeAll("autre_a.sct", "x");
    writeAll("avion_d.sct", "x"); // not a station of this calculation
    Form2* f = open();
    f->Command2_Click();
    // Has to come after the calculation, which empties this state; set before the click, it would
    // be lost and "Fermer" would ask.
    Module1.enregistrement = enregistrement::Enregistre;
    MessageRecorder rec;
    f->Command1_Click();
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_FALSE(forms::loaded<Form2>());
    EXPECT_EQ(sctFiles(), (QStringList{"autre_a.sct", "avion_d.sct"}));
    EXPECT_TRUE(exists("avion_Z 0.dat"));
}

TEST_F(Form2Test, FermerAsksUnlessSaved)
{
    // An empty state, as a calculation leaves it, and an explicit "not saved" must be treated
    // alike. The first round answers yes, which keeps the window, so the second round works on the
    // same one.
    for (QLatin1String state : {QLatin1String(""), enregistrement::PasEnregistre}) {
        writeFuselage(tmp.path(), "avion", twoCircles(), 3, 50);
        Form2* f = open();
        f->Command2_Click();
        Module1.enregistrement = state;

        MessageRecorder yes(platform::vbYes);
        f->Command1_Click();
        ASSERT_EQ(yes.messages.size(), 1u);
        EXPECT_EQ(yes.messages[0].title, QStringLiteral("Travail non enregistré"));
        EXPECT_EQ(yes.messages[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(yes.messages[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(yes.messages[0].text.startsWith("Les sections calculées n'ont pas été enregistrées."));
        EXPECT_TRUE(forms::loaded<Form2>());
        EXPECT_EQ(sctFiles().size(), 3);
    }
    {
        // The window is still open and unsaved from the loop above. Answering no is what closes it
        // and deletes the series.
        MessageRecorder no(platform::vbNo);
        QFile::remove(path("avion_b.sct")); // already gone: passed over
        forms::get<Form2>()->Command1_Click();
        EXPECT_EQ(no.messages.size(), 1u);
        EXPECT_FALSE(forms::loaded<Form2>());
        EXPECT_TRUE(sctFiles().isEmpty());
    }
    // No calculation in this run: nothing to delete.
    writeAll("avion_a.sct", "x");
    // The names of the series just deleted would otherwise cover avion_a.sct. The recorder answers
    // no, the reply that deletes, so the file survives because there is no series and not because
    // of the answer.
    Module1.debutserie.clear();
    Module1.finserie.clear();
    MessageRecorder no(platform::vbNo);
    open()->Command1_Click();
    EXPECT_FALSE(forms::loaded<Form2>());
    EXPECT_TRUE(exists("avion_a.sct"));
}

} // namespace
