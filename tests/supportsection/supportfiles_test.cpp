// The editor's files written, read back and compared byte for byte.
#include "common/records.h"
#include "common/supportfiles.h"
#include "support/TestEnv.h"
#include "supportsection/calc/outlineediting.h"

using namespace supportfiles;

using SupportFiles = WorkFolderTest;

// One path serves for Bézier, linear and rewritten drawings in turn, so every step also shows that
// nothing of the previous content is left behind.
TEST_F(SupportFiles, DrawingFileInBothModes)
{
    // Bézier: the header, the start with its eight zeros, then a segment.
    const QString bez = path("Z 3.dat");
    ASSERT_TRUE(createDrawing(bez, 100.5f, supportsection::startRecord(60, true)));
    ASSERT_TRUE(appendDrawingRecord(bez, supportsection::bezierRecord(2, 10, 30, 0, 0, 921, 2763)));
    // A number takes a blank or a minus sign in front and a blank behind, hence two blanks before
    // 10 but one before -40. After k, X and Y come P0 to P3 as x y pairs; the first handle is a
    // third of the chord, 921 / 3 = 307 and 2763 / 3 = 921.
    EXPECT_EQ(readAll("Z 3.dat"), QByteArray(" 100.5 \r\n"
                                             " 1  0  60  0  0  0  0  0  0  0  0 \r\n"
                                             " 2  10  30  0  0  307  921  614  1842  921  2763 \r\n"));
    Drawing d;
    ASSERT_TRUE(readDrawing(bez, 2, d));
    EXPECT_EQ(d.absappui, 100.5f);
    ASSERT_EQ(d.records.size(), 2u);
    EXPECT_TRUE(d.records[1].bezier);
    EXPECT_EQ(d.records[1].px(2), 614.f);
    // The file holds two records, so asking for a third must fail rather than return what was
    // found.
    EXPECT_FALSE(readDrawing(bez, 3, d)) << "a short file is reported";

    // Linear: three items a record; a new creation replaces the old file.
    ASSERT_TRUE(createDrawing(bez, 0, supportsection::startRecord(-12.5f, false)));
    ASSERT_TRUE(appendDrawingRecord(bez, supportsection::linearRecord(2, .5f, -40)));
    EXPECT_EQ(readAll("Z 3.dat"), QByteArray(" 0 \r\n 1  0 -12.5 \r\n 2  .5 -40 \r\n"));
    ASSERT_TRUE(readDrawing(bez, 2, d));
    // The file stores no mode: the reader tells it from the line, 3 items for linear and 11 for
    // Bézier.
    EXPECT_FALSE(d.records[0].bezier);
    EXPECT_EQ(d.records[1].Y, -40.f);

    // Rewriting keeps every item.
    Drawing w;
    w.absappui = 7;
    // The chord to (3, 6) has whole thirds, (1, 2) and (2, 4), so the text form loses no digits
    // and exact comparison holds.
    w.records = {supportsection::startRecord(60, true), supportsection::bezierRecord(2, 1, 2, 0, 0, 3, 6)};
    ASSERT_TRUE(writeDrawing(bez, w));
    ASSERT_TRUE(readDrawing(bez, 2, d));
    EXPECT_EQ(d.absappui, 7.f);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.records[1].p[i], w.records[1].p[i]);

    // A line of neither kind, and a missing file.
    writeAll("Z 4.dat", " 0 \r\n 1  2 \r\n");
    EXPECT_FALSE(readDrawing(path("Z 4.dat"), 1, d));
    EXPECT_FALSE(readDrawing(path("Z 9.dat"), 1, d));
}

TEST_F(SupportFiles, OutlineFileHeaderAndLines)
{
    SupportOutline o;
    o.absappui = 250.75f;
    o.numappui = 3;
    // Angles 0 and 90 get values of their own, so a line written in the wrong place would show.
    // -1/3 tests the rounding to seven digits.
    for (int t = 0; t <= 360; ++t)
        o.lines.push_back({float(t), t == 0 ? 35.f : -1.f / 3, t == 90 ? 60.f : 0.f});
    const QString name = records::outlineFileName(QStringLiteral("modele"), 3);
    EXPECT_EQ(name, QStringLiteral("modele_Z 3.dat"));
    ASSERT_TRUE(writeOutline(path(name), o));
    const QList<QByteArray> lines = readAll(name).split('\n');
    ASSERT_EQ(lines.size(), 363); // 362 lines and the empty rest after the last line end
    EXPECT_EQ(lines[0], " 250.75  3 \r");
    EXPECT_EQ(lines[1], " 0  35  0 \r");
    EXPECT_EQ(lines[2], " 1 -.3333333  0 \r");
    EXPECT_EQ(lines[91], " 90 -.3333333  60 \r");
    EXPECT_EQ(lines[361], " 360 -.3333333  0 \r");

    SupportOutline back;
    ASSERT_TRUE(readOutline(path(name), back));
    EXPECT_EQ(back.absappui, 250.75f);
    EXPECT_EQ(back.numappui, 3.f);
    ASSERT_EQ(back.lines.size(), 361u);
    EXPECT_EQ(back.lines[360].theta, 360.f);

    // A header and one angle instead of 361.
    writeAll("short.dat", " 1  2 \r\n 0  1  1 \r\n");
    EXPECT_FALSE(readOutline(path("short.dat"), back));
}

TEST_F(SupportFiles, TemporaryFilesRoundTrip)
{
    const std::vector<Sample> s = {{2, 0, 60}, {2, 1.2345678f, 59.5f}, {3, 30, -.25f}};
    ASSERT_TRUE(writePoints(path(sampleFile), s, PointsWrite::Create));
    // 24 bytes are the 12 of the first line and the next 12, ending just after the rounded
    // 1.234568.
    EXPECT_EQ(readAll(sampleFile).left(24), QByteArray(" 2  0  60 \r\n 2  1.234568"));
    std::vector<Sample> back;
    ASSERT_TRUE(readPoints(path(sampleFile), back));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].Y, -.25f);
    EXPECT_EQ(back[1].X, 1.234568f); // seven significant digits on the way

    // No Create comes first: Append must also start the file.
    ASSERT_TRUE(writePoints(path(pickedFile), {{0, 0, 60}}, PointsWrite::Append));
    ASSERT_TRUE(writePoints(path(pickedFile), {{1, .5f, 59}, {180, 0, -40}}, PointsWrite::Append));
    std::vector<AnglePoint> picked;
    ASSERT_TRUE(readPoints(path(pickedFile), picked));
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[2].key, 180.f);
    EXPECT_EQ(readAll(pickedFile), QByteArray(" 0  0  60 \r\n 1  .5  59 \r\n 180  0 -40 \r\n"));
}
