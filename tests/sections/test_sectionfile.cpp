// The section file: its layout, its readers and writers and the names of a series.
#include "common/sectionfile.h"
#include "sections/SectionsFixture.h"
#include "support/FileSizeLimit.h"

#include <cfloat>

using namespace sectionfile;

namespace {

// Writes section files into a temporary folder, reads them back and compares lines, values and the
// status returned. A Section8 carries 8-byte points and a Section 4-byte ones; both go through the
// same read and write functions, so the tests move a file from one to the other to see what the
// text keeps. The circle helper supplies a complete section that each test then shortens,
// lengthens or spoils. The last test needs no folder and checks only how series and drawing names
// are formed.
class SectionFileTest : public WorkFolderTest {
protected:
    Section8 circle(const QString& header, float spacing)
    {
        Section8 s;
        s.header = header;
        s.spacing = spacing;
        // Both 0 and 360 are included, which makes the 361 points a complete section needs.
        for (int j = 0; j <= 360; ++j) {
            // The added third gives the first x endless decimals, 15.3333..., so the number of
            // digits written shows in the text.
            s.x.push_back(15.0 * std::cos(j * M_PI / 180) + 1.0 / 3);
            s.y.push_back(15.0 * std::sin(j * M_PI / 180));
        }
        return s;
    }
};

TEST_F(SectionFileTest, WritesTheLayoutAndReadsItBack)
{
    const Section8 s = circle(headerLine(QStringLiteral("Maquette au 1/4"), QStringLiteral("avion_c.sct")), 12.5f);
    ASSERT_TRUE(write(path("avion_c.sct"), s));

    const QStringList lines = sectiontest::fileLines(readAll("avion_c.sct"));
    ASSERT_EQ(lines.size(), 363);
    // "§" takes one byte on disk (Windows-1252).
    EXPECT_EQ(readAll("avion_c.sct").left(1), QByteArray("\xA7"));
    EXPECT_EQ(lines[1], QStringLiteral(" 12.5 "));
    // 8-byte points: 15 significant digits.
    EXPECT_EQ(lines[2], QStringLiteral(" 15.3333333333333  0 "));

    Section8 back;
    ASSERT_EQ(read(path("avion_c.sct"), back), ReadStatus::Ok);
    EXPECT_EQ(back.header, QStringLiteral("§Maquette au 1/4=>>avion_c.sct"));
    EXPECT_EQ(back.spacing, 12.5f);
    ASSERT_EQ(back.count(), kPointCount);
    for (int j = 0; j <= 360; ++j) {
        // The text keeps 15 significant digits, 13 of them decimals for values from 10 up: the
        // first x loses about 3.3e-14, within the tolerance.
        EXPECT_NEAR(back.x[size_t(j)], s.x[size_t(j)], 1e-13) << j;
        EXPECT_NEAR(back.y[size_t(j)], s.y[size_t(j)], 1e-13) << j;
    }

    // A copy: the same lines, the numbers as 4-byte values.
    Section copy;
    ASSERT_EQ(read(path("avion_c.sct"), copy, ReadCount::ToEnd), ReadStatus::Ok);
    ASSERT_TRUE(write(path("copy.sct"), copy));
    const QStringList copied = sectiontest::fileLines(readAll("copy.sct"));
    ASSERT_EQ(copied.size(), 363);
    EXPECT_EQ(copied[0], lines[0]);
    EXPECT_EQ(copied[2], QStringLiteral(" 15.33333  0 "));
}

TEST_F(SectionFileTest, InPlaceReplacesTheOldFileWhole)
{
    // 40000 bytes are far more than a section takes, so if the old file were not cut, its tail
    // would show up in the line count.
    writeAll("avion_a.sct", QByteArray(40000, 'x'));
    ASSERT_TRUE(write(path("avion_a.sct"), circle(QStringLiteral("§=>>avion_a.sct"), 2), Replace::InPlace));
    EXPECT_EQ(sectiontest::fileLines(readAll("avion_a.sct")).size(), 363);
    EXPECT_TRUE(readAll("avion_a.sct").startsWith("\xA7=>>avion_a.sct\r\n 2 \r\n"));
    // Into a folder that does not exist: nothing, and no file left behind.
    EXPECT_FALSE(write(path("none/avion_a.sct"), circle(QStringLiteral("§"), 2), Replace::InPlace));
    EXPECT_FALSE(QFile::exists(path("none/avion_a.sct")));
}

TEST_F(SectionFileTest, SafeReplaceKeepsTheOldFileWhenTheNewOneCannotBeWritten)
{
    const Section8 s = circle(QStringLiteral("§=>>avion_a.sct"), 2);
    ASSERT_TRUE(write(path("avion_a.sct"), s, Replace::Safe));
    const QByteArray saved = readAll("avion_a.sct");
    Section8 infinite = circle(QStringLiteral("§=>>autre"), 3);
    // A single infinite value among the 361 points is enough for the write to be refused.
    infinite.y[200] = INFINITY;
    {
        FileSizeLimit full(4096); // the new file fails part way
        EXPECT_FALSE(write(path("avion_a.sct"), circle(QStringLiteral("§=>>autre"), 3), Replace::Safe));
    }
    // Outside the block of the size limit, so this refusal comes from the value and not from lack
    // of room.
    EXPECT_FALSE(write(path("avion_a.sct"), infinite, Replace::Safe)); // never written
    EXPECT_EQ(readAll("avion_a.sct"), saved);
    // Hidden files are listed too, so a temporary file left under a dotted name would be noticed.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"avion_a.sct"});
}

TEST_F(SectionFileTest, HeaderReadsBackWholeWhateverTheComment)
{
    // A comma and quotes are the characters that a reader working field by field, like Basic's
    // Input #, would split at or strip; the header must come back as one whole line.
    for (const QString& comment : {QString(), QStringLiteral("échelle 1/4, balsa"), QStringLiteral("\"cité\" 2")}) {
        const QString header = headerLine(comment, QStringLiteral("proto_a.sct"));
        ASSERT_TRUE(write(path("proto_a.sct"), circle(header, 3)));
        Section back;
        ASSERT_EQ(read(path("proto_a.sct"), back), ReadStatus::Ok) << comment.toStdString();
        EXPECT_EQ(back.header, header);
        EXPECT_EQ(back.spacing, 3.0f);
        EXPECT_EQ(back.count(), kPointCount);
    }
    EXPECT_EQ(headerLine(QString(), QStringLiteral("avion_c.sct")), QStringLiteral("§=>>avion_c.sct"));
}

TEST_F(SectionFileTest, ReportsMissingShortAndOverlongFiles)
{
    Section s;
    EXPECT_EQ(read(path("none.sct"), s), ReadStatus::Missing);

    Section8 shortFile = circle(QStringLiteral("§=>>a_a.sct"), 1);
    // write does not insist on 361 points, so a short file can be made with it; the count is
    // judged on reading.
    shortFile.x.resize(200);
    shortFile.y.resize(200);
    ASSERT_TRUE(write(path("a_a.sct"), shortFile));
    EXPECT_EQ(read(path("a_a.sct"), s), ReadStatus::Short);
    EXPECT_EQ(s.count(), 200); // what was read is kept
    // The same 200 points are accepted with ToEnd, which takes as many as the file holds. The
    // count stays at 200, not 400: reading replaces what the section held before.
    EXPECT_EQ(read(path("a_a.sct"), s, ReadCount::ToEnd), ReadStatus::Ok);
    EXPECT_EQ(s.count(), 200);

    writeAll("bad.sct", "\xA7=>>bad.sct\r\n 1 \r\n 1  2 \r\n x  y \r\n");
    // ToEnd excuses a low count but not a line that is no pair of numbers: the file is Short
    // although one good point precedes it.
    EXPECT_EQ(read(path("bad.sct"), s, ReadCount::ToEnd), ReadStatus::Short);

    Section8 longFile = circle(QStringLiteral("§=>>a_b.sct"), 1);
    // 361 and 45 make 406 points. The default read stops at 361 and is satisfied, while ToEnd has
    // an upper limit and reports the excess.
    for (int i = 0; i < 45; ++i) {
        longFile.x.push_back(0);
        longFile.y.push_back(0);
    }
    ASSERT_TRUE(write(path("a_b.sct"), longFile));
    EXPECT_EQ(read(path("a_b.sct"), s), ReadStatus::Ok); // the 361 points, the rest ignored
    EXPECT_EQ(s.count(), 361);
    EXPECT_EQ(read(path("a_b.sct"), s, ReadCount::ToEnd), ReadStatus::TooLong);

    // The range of a 4-byte value for every reader, and the calculation's
    // check of a point as it will be written agrees with them.
    const struct {
        double v;
        bool held;
    } edges[] = {{double(FLT_MAX), false}, // written 3.40282346638529E+38
                 {3.40282346638528e38, true}, {-3.4e38, true}, {1e39, false}, {1e-50, true}};
    for (const auto& e : edges) {
        const QByteArray point = (records::numberText(e.v) + QStringLiteral("  0 \r\n")).toLatin1();
        // All 361 points are present, so only the range of the value can make the result Short.
        writeAll("edge.sct", "\xA7=>>edge.sct\r\n 1 \r\n" + point.repeated(kPointCount));
        const ReadStatus want = e.held ? ReadStatus::Ok : ReadStatus::Short;
        Section8 d;
        EXPECT_EQ(read(path("edge.sct"), s), want) << e.v;
        // The 8-byte reader refuses 1e39 as well, although a double could hold it: a file is
        // accepted or refused alike whichever type reads it.
        EXPECT_EQ(read(path("edge.sct"), d), want) << e.v;
        EXPECT_EQ(writesInRange(e.v), e.held) << e.v;
    }
}

TEST(SectionNames, SeriesAndDxfNames)
{
    EXPECT_EQ(seriesPrefix(QStringLiteral("avion_c.sct")), QStringLiteral("avion"));
    EXPECT_EQ(seriesLetter(QStringLiteral("avion_c.sct")), QChar(u'c'));
    EXPECT_EQ(seriesFileName(QStringLiteral("avion"), u'z'), QStringLiteral("avion_z.sct"));
    EXPECT_EQ(dxfName(QStringLiteral("proto_b.sct")), QStringLiteral("proto_b.dxf"));
    // Only the extension changes; the capitals of the name are kept.
    EXPECT_EQ(dxfName(QStringLiteral("Proto_B.sct")), QStringLiteral("Proto_B.dxf"));

    // Both ends belong to the series: a to b gives two names, a to z gives 26.
    const std::vector<QString> two = seriesFiles(QStringLiteral("av_a.sct"), QStringLiteral("av_b.sct"));
    EXPECT_EQ(two, (std::vector<QString>{QStringLiteral("av_a.sct"), QStringLiteral("av_b.sct")}));
    const std::vector<QString> all = seriesFiles(QStringLiteral("av_a.sct"), QStringLiteral("av_z.sct"));
    ASSERT_EQ(all.size(), 26u);
    EXPECT_EQ(all.back(), QStringLiteral("av_z.sct"));
    // Without a first name there is no series, even though the last one is given.
    EXPECT_TRUE(seriesFiles(QString(), QStringLiteral("av_b.sct")).empty());
}

} // namespace
