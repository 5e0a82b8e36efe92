// The tracing files written byte for byte and read back.
#include "common/tracefiles.h"
#include "common/records.h"
#include "support/TestEnv.h"
#include "tracing/calc/contours.h"

#include <QFile>

using namespace tracefiles;

// Pins the exact text that the tracing files are written in and checks that the same values come
// back from it. The first five tests write through the append or write functions, compare the raw
// bytes, and where a reader exists read the file back with a record count given by the caller,
// since a file does not state its own length. The appended files depend on call order: lines land
// in the order of the calls. The last test takes hand-made bytes instead and uses the general
// records reader as the reference for the segment reader.
class TraceFilesTest : public WorkFolderTest {};

TEST_F(TraceFilesTest, TraceDatHoldsOneStationXPerLine)
{
    ASSERT_TRUE(writeTrace(path("trace.dat"), {1000.0f, 1500.5f, 3000.0f}));
    // A positive number takes a leading space in the place of its sign and a trailing space, then
    // CR LF ends the line.
    EXPECT_EQ(readAll("trace.dat"), QByteArray(" 1000 \r\n 1500.5 \r\n 3000 \r\n"));

    std::vector<float> xs;
    ASSERT_TRUE(readTrace(path("trace.dat"), 3, xs));
    EXPECT_EQ(xs, (std::vector<float>{1000.0f, 1500.5f, 3000.0f}));
    // The count is a demand, not a limit: three values are there, so asking for four fails.
    EXPECT_FALSE(readTrace(path("trace.dat"), 4, xs)) << "a short file is reported";
    EXPECT_FALSE(readTrace(path("absent.dat"), 1, xs));

    // Rewriting with fewer stations leaves exactly those.
    ASSERT_TRUE(writeTrace(path("trace.dat"), {10.0f, 20.0f}));
    // If the old content were not cut off, the third line, " 3000 ", would still follow these two.
    EXPECT_EQ(readAll("trace.dat"), QByteArray(" 10 \r\n 20 \r\n"));
}

// The height is passed as text and copied as it stands, so "0.00" keeps its decimals, and no space
// follows it before the line end.
TEST_F(TraceFilesTest, TopAxisLineEndsWithTheHeightText)
{
    ASSERT_TRUE(appendTopAxisPoint(path("topaxe.dat"), 1, 1000, "0.00"));
    ASSERT_TRUE(appendTopAxisPoint(path("topaxe.dat"), 2, 3000.5f, "0.00"));
    EXPECT_EQ(readAll("topaxe.dat"), QByteArray(" 1  1000 0.00\r\n 2  3000.5 0.00\r\n"));
}

// The nose is the line with index 0 at position 0, and the tail takes the index after the last
// clicked support. Both count as records, so two clicked supports make a file of four.
TEST_F(TraceFilesTest, SupportFileNoseClickedAndTail)
{
    ASSERT_TRUE(appendSupportNose(path("appui.dat")));
    ASSERT_TRUE(appendSupport(path("appui.dat"), 1, 123.45));
    ASSERT_TRUE(appendSupport(path("appui.dat"), 2, 0.5));
    ASSERT_TRUE(appendSupportTail(path("appui.dat"), 3, 1000));
    // A value below one is written without its leading zero: 0.5 becomes " .5 ".
    EXPECT_EQ(readAll("appui.dat"), QByteArray(" 0  0 \r\n 1  123.45 \r\n 2  .5 \r\n 3  1000 \r\n"));

    std::vector<SupportPos> s;
    ASSERT_TRUE(readSupports(path("appui.dat"), 4, s));
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].index, 1.0f);
    // 123.45 has no exact binary form, so passing through a 4-byte value anywhere on the way would
    // make this comparison fail.
    EXPECT_EQ(s[1].position, 123.45) << "the 8-byte position reads back exactly";
    EXPECT_EQ(s[3].position, 1000.0);
    EXPECT_FALSE(readSupports(path("appui.dat"), 5, s));
    EXPECT_FALSE(readSupports(path("none.dat"), 1, s));
}

TEST_F(TraceFilesTest, SegmentRecordsKeepTheirFourAndEightByteItems)
{
    // Record 1: the start point four times, all 4-byte.
    ASSERT_TRUE(appendSegment(path("SUP.tmp"), tracing::startRecord(1000, 2000)));
    // A chord whose thirds are not whole: the handles are 8-byte values.
    ASSERT_TRUE(appendSegment(path("SUP.tmp"), tracing::chordSegment(2, 1000, 2000, 1001.0, 2000)));
    // The 8-byte values carry 15 significant digits. From 1000 to 1001 the thirds fall at
    // 1000.333... and 1000.666..., written with four digits before the point and eleven after, the
    // last one rounded.
    EXPECT_EQ(readAll("SUP.tmp"),
              QByteArray(" 1  1000  2000  1000  2000  1000  2000  1000  2000 \r\n"
                         " 2  1000  2000  1000.33333333333  2000  1000.66666666667  2000  1001  2000 \r\n"));

    std::vector<Segment> chain;
    ASSERT_TRUE(readSegments(path("SUP.tmp"), 2, chain));
    EXPECT_FALSE(readSegments(path("SUP.tmp"), 3, chain));
    ASSERT_TRUE(readSegments(path("SUP.tmp"), 2, chain));
    // What comes back is the 15-digit decimal in the file, not the full 1000 + 1/3 computed before
    // writing.
    EXPECT_EQ(chain[1].x(1), 1000.33333333333);

    // Rewritten unchanged, the file is the same to the byte.
    const QByteArray before = readAll("SUP.tmp");
    // The values read are already rounded to the written digits, so another pass through the
    // writer cannot change them.
    ASSERT_TRUE(writeSegments(path("SUP.tmp"), chain));
    EXPECT_EQ(readAll("SUP.tmp"), before);

    // Rewritten in place with shorter content: nothing of the old is left.
    chain[1].setPoint(1, 1000.5f, 2000);
    chain[1].setPoint(2, 1001, 2000);
    ASSERT_TRUE(writeSegments(path("SUP.tmp"), chain));
    // The second line is now 22 bytes shorter: 1000.33333333333 became 1000.5 (10 fewer) and
    // 1000.66666666667 became 1001 (12 fewer). A rewrite that did not shorten the file would leave
    // that many old bytes at the end.
    EXPECT_EQ(readAll("SUP.tmp"),
              QByteArray(" 1  1000  2000  1000  2000  1000  2000  1000  2000 \r\n"
                         " 2  1000  2000  1000.5  2000  1001  2000  1001  2000 \r\n"));
}

TEST_F(TraceFilesTest, TracedPointLine)
{
    ASSERT_TRUE(appendTracedPoint(path("lgnsup.dat"), {1, 1000.0, 1750.5f}));
    ASSERT_TRUE(appendTracedPoint(path("lgnsup.dat"), {2, 1234.56789012345, -20}));
    // A minus sign takes the place of the leading space, so one space stands before -20 where two
    // stand before 1750.5.
    EXPECT_EQ(readAll("lgnsup.dat"), QByteArray(" 1  1000  1750.5 \r\n 2  1234.56789012345 -20 \r\n"));
    std::vector<TracedPoint> pts;
    ASSERT_TRUE(readTracedPoints(path("lgnsup.dat"), 2, pts));
    EXPECT_EQ(pts[1].y, -20.0f);
    EXPECT_FALSE(readTracedPoints(path("lgnsup.dat"), 3, pts));
}

// Whatever a contour file holds, the values (and the refusal of a file) are
// those of the records reader taking it number by number.
TEST_F(TraceFilesTest, SegmentsReadAsTheRecordsReaderReadsThem)
{
    // Nine numbers make a record: k, then four points of x and y. The forms .5 and -2E-3 are in
    // here to cover a missing leading zero and an exponent.
    const QByteArray good = " 1  1000  2000  1000.33333333333  2000  .5 -2E-3  1001  2000 \r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        int count;
    } cases[] = {
        {"as written", good + good, 2},
        {"more records than asked", good + good, 1},
        {"one record short", good, 2},
        {"tabs and a bare line feed", " 1\t1000 2000\n 1000 2000 1000 2000 1000 2000\n", 1},
        {"items apart by commas", "1,1000,2000,1000,2000,1000,2000,1000,2000\r\n", 1},
        {"a plus sign and a D exponent", " 1 +1000 2000 1D3 2000 1000 2000 1000 2000 \r\n", 1},
        {"text after a number", " 1 1000abc 2000 1000 2000 1000 2000 1000 2000 \r\n", 1},
        {"k beyond a 4-byte value", " 1E39 1000 2000 1000 2000 1000 2000 1000 2000 \r\n", 1},
        {"an 8-byte overflow", " 1 1E309 2000 1000 2000 1000 2000 1000 2000 \r\n", 1},
        {"not a number", " 1 NaN 2000 1000 2000 1000 2000 1000 2000 \r\n", 1},
        {"empty", "", 1},
        {"empty, nothing asked", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block closes the file before it is read, so no bytes are still waiting in
            // the buffer.
            QFile f(path("ZSUP.tmp"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(c.bytes), c.bytes.size());
        }
        // The cases do not say which of them should be refused; that verdict is worked out here
        // from the same bytes.
        records::RecordReader r = records::RecordReader::fromBytes(c.bytes);
        std::vector<Segment> expected;
        bool expectedOk = true;
        for (int i = 0; i < c.count && expectedOk; ++i) {
            // k is taken as a 4-byte value and the eight coordinates as 8-byte ones, so 1E39 is
            // out of range as k though it would fit a coordinate.
            Segment s;
            expectedOk = r.f4(s.k);
            for (double& v : s.p)
                expectedOk = expectedOk && r.f8(v);
            // A record enters the list when all nine numbers were read. With one record present
            // and two asked, the result is a refusal with one record kept, and readSegments must
            // leave the same.
            if (expectedOk)
                expected.push_back(s);
        }
        // With a count of 0 the loop does not run, and the verdict rests on this call alone.
        expectedOk = expectedOk && r.ok();
        std::vector<Segment> chain;
        EXPECT_EQ(readSegments(path("ZSUP.tmp"), c.count, chain), expectedOk);
        // Stops the test on a size difference, because the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(chain.size(), expected.size());
        for (size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].k, expected[i].k);
            for (int item = 0; item < 8; ++item)
                EXPECT_EQ(chain[i].p[item], expected[i].p[item]) << "record " << i << " item " << item;
        }
    }
}
