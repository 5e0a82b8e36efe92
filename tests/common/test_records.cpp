#include "common/perspfile.h"
#include "common/records.h"
#include "common/records_plain.h"
#include "common/sectionfile.h"
#include "common/tracefiles.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

#include <QFile>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <sys/stat.h>

using namespace records;

namespace {

// Digits of the shortest text that gives the value back exactly.
template <typename T>
int exactDigits(T v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    int n = 0;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p)
        n += (*p >= '0' && *p <= '9');
    return n;
}

// The value nearest to digits × 10^exponent.
template <typename T>
T fromDecimal(long long digits, int exponent)
{
    const std::string s = std::to_string(digits) + "e" + std::to_string(exponent);
    T v{};
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

} // namespace

TEST(RecordsNumber, FloatForms)
{
    struct Case { float v; const char* text; };
    const Case cases[] = {
        {0.5f, " .5"}, {-0.5f, "-.5"}, {-0.25f, "-.25"}, {1.0f / 3.0f, " .3333333"},
        {0.0f, " 0"}, {-0.0f, " 0"}, {5.0f, " 5"}, {-3.0f, "-3"}, {100.0f, " 100"},
        {0.1f, " .1"}, {123.456f, " 123.456"}, {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"}, {1e7f, " 1E+07"}, {16777216.0f, " 1.677722E+07"},
        {2.5e-5f, " 2.5E-05"}, {1e-4f, " .0001"}, {-1.5e-5f, "-1.5E-05"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1E-45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.v), QString::fromLatin1(c.text)) << "value " << c.v;
}

TEST(RecordsNumber, DoubleAndIntegerForms)
{
    struct Case { double v; const char* text; };
    const Case cases[] = {
        {1.0 / 3.0, " .333333333333333"}, {0.5, " .5"}, {-0.25, "-.25"}, {0.0, " 0"},
        {-0.0, " 0"}, {42.0, " 42"}, {0.1 + 0.2, " .3"}, // 15 digits cannot tell it from .3
        {double(1.0f / 3.0f), " .333333343267441"},      // a float held as a double
        {123456789012345.0, " 123456789012345"}, {1e15, " 1E+15"}, {1e100, " 1E+100"},
        {2.5e-5, " 2.5E-05"}, {-1.0 / 3.0 * 1e-10, "-3.33333333333333E-11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.v), QString::fromLatin1(c.text)) << "value " << c.v;

    EXPECT_EQ(numberText(std::int16_t(0)), " 0");
    EXPECT_EQ(numberText(std::int16_t(25)), " 25");
    EXPECT_EQ(numberText(std::int16_t(-32768)), "-32768");
}

TEST_F(WorkFolderTest, RecordsWriterLines)
{
    {
        RecordWriter w(path("r.dat"), OpenMode::Write);
        w.f4(1).f4(2.5f).f4(-3);
        w.endRecord();
        w.i16(0);
        w.endRecord();
        w.text("§ comment, with comma").text("=>>").text("avion_a.sct").f8(0.5);
        w.endRecord();
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(readAll("r.dat"),
              QByteArray(" 1  2.5 -3 \r\n 0 \r\n\xA7 comment, with comma=>>avion_a.sct .5 \r\n"));
}

TEST(RecordsText, Windows1252Bytes)
{
    const QString text = QString::fromUtf8("§é°€œ’Ÿ\u0109\U0001F600a");
    const QByteArray bytes = toWindows1252(text);
    EXPECT_EQ(bytes, QByteArray("\xA7\xE9\xB0\x80\x9C\x92\x9F??a"));
    EXPECT_EQ(fromWindows1252(bytes), QString::fromUtf8("§é°€œ’Ÿ??a"));
    // Every byte decodes to a character that encodes back to the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(RecordsReader, Readings)
{
    // Steps: 'n' number (f8), 't' text, 'l' whole line, 'e' at end, 'x' a read that fails.
    struct Step { char op; const char* text; double num; };
    struct Case { const char* name; QByteArray bytes; std::vector<Step> steps; };
    const Case cases[] = {
        {"numbers", " 1  2.5 -3 \r\n 4 \r\n", {{'n', "", 1}, {'n', "", 2.5}, {'n', "", -3}, {'n', "", 4}, {'e', "", 0}}},
        {"comma splits a text", "abc,def\r\n", {{'t', "abc", 0}, {'t', "def", 0}, {'e', "", 0}}},
        {"quoted text", "\"x, y\" , 3\r\n", {{'t', "x, y", 0}, {'n', "", 3}, {'e', "", 0}}},
        {"text to the line end", "nom 1\r\n 7 \r\n", {{'t', "nom 1", 0}, {'n', "", 7}, {'e', "", 0}}},
        {"empty text line", "\r\n 3 \r\n", {{'t', "", 0}, {'n', "", 3}, {'e', "", 0}}},
        {"comma and tabs", "\t1\t,\t2\r\n", {{'n', "", 1}, {'n', "", 2}, {'e', "", 0}}},
        {"LF only, no last line end", "1 2\n3", {{'n', "", 1}, {'n', "", 2}, {'n', "", 3}, {'e', "", 0}}},
        {"exponent forms", " 1.234568E+07  2.5E-05 -1e3\r\n", {{'n', "", 12345680}, {'n', "", 2.5e-5}, {'n', "", -1000}}},
        {"header line", "\xA7mon, avion=>>avion_a.sct\r\n 12.5 \r\n",
         {{'l', "§mon, avion=>>avion_a.sct", 0}, {'n', "", 12.5}, {'e', "", 0}}},
        {"trailing empty lines", " 1 \r\n\r\n  \r\n", {{'n', "", 1}, {'e', "", 0}}},
        {"read past the end", " 1 \r\n", {{'n', "", 1}, {'e', "", 0}, {'x', "", 0}}},
        {"text past the end", "", {{'e', "", 0}, {'x', "t", 0}}},
        {"no number", "abc 2\r\n", {{'x', "", 0}, {'n', "", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordReader r = RecordReader::fromBytes(c.bytes);
        bool failed = false;
        for (const Step& s : c.steps) {
            double d = -99;
            QString t = "?";
            switch (s.op) {
            case 'n': ASSERT_TRUE(r.f8(d)); EXPECT_EQ(d, s.num); break;
            case 't': ASSERT_TRUE(r.text(t)); EXPECT_EQ(t, QString::fromUtf8(s.text)); break;
            case 'l': ASSERT_TRUE(r.line(t)); EXPECT_EQ(t, QString::fromUtf8(s.text)); break;
            case 'e': EXPECT_TRUE(r.atEnd()); break;
            case 'x':
                if (*s.text == 't') {
                    EXPECT_FALSE(r.text(t));
                    EXPECT_EQ(t, "");
                } else {
                    EXPECT_FALSE(r.f8(d));
                    EXPECT_EQ(d, 0);
                }
                failed = true;
                break;
            }
            if (!failed && s.op != 'e') {
                EXPECT_TRUE(r.ok());
            }
        }
        EXPECT_EQ(r.ok(), !failed);
    }
}

TEST(RecordsReader, IntegersAndFloats)
{
    RecordReader r = RecordReader::fromBytes(" 0  2.5 -32768  40000 \r\n .3333333  1E+39 \r\n");
    std::int16_t i = -1;
    EXPECT_TRUE(r.i16(i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(r.i16(i));
    EXPECT_EQ(i, 2); // halves to even
    EXPECT_TRUE(r.i16(i));
    EXPECT_EQ(i, -32768);
    EXPECT_FALSE(r.i16(i)); // beyond a 16-bit integer
    EXPECT_EQ(i, 0);
    float f = 0;
    EXPECT_TRUE(r.f4(f));
    EXPECT_EQ(f, 0.3333333f); // 7 digits: the nearest float to .3333333, not 1/3 itself
    EXPECT_FALSE(r.f4(f)); // beyond a 4-byte float
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordsReader, DamagedNumbersFailLikeAShortFile)
{
    // Each token read as the item the program writes there: '4' a 4-byte
    // number, '8' an 8-byte one, 'w' a 4-byte one read into 8 bytes (the
    // outline files' coordinates), 'i' a 16-bit integer.
    struct Case { const char* token; char kind; };
    const Case cases[] = {
        {"NaN", '8'},  {"-nan", '4'},     {"Inf", '8'},    {"-Inf", '4'},     {"infinity", 'w'},
        {"Inf", 'i'},  {"1e39", '4'},     {"-3.5E+38", '4'}, {"1e39", 'w'},   {"-1E+308", 'w'},
        {"1e309", '8'}, {"-1D400", '8'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " as " + c.kind);
        RecordReader r = RecordReader::fromBytes(QByteArray(" 1 ") + c.token + " 2 \r\n");
        double d = -1;
        ASSERT_TRUE(r.f8(d));
        bool read = true;
        float f = -1;
        std::int16_t i = -1;
        switch (c.kind) {
        case '4': read = r.f4(f); d = f; break;
        case '8': read = r.f8(d); break;
        case 'w': read = r.f4as8(d); break;
        case 'i': read = r.i16(i); d = i; break;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(d, 0);
        EXPECT_FALSE(r.ok());
    }
    // The largest value of each type is still data.
    RecordReader r = RecordReader::fromBytes(" 3.402823E+38 -3.402823E+38  1.79769313486231E+308 \r\n");
    float f = 0;
    double w = 0, d = 0;
    EXPECT_TRUE(r.f4(f) && r.f4as8(w) && r.f8(d));
    EXPECT_EQ(f, 3.402823e38f);
    EXPECT_EQ(w, -3.402823e38);
    EXPECT_EQ(d, 1.79769313486231e308);
    EXPECT_TRUE(r.ok());
}

TEST_F(WorkFolderTest, RecordsWriterNeverWritesANonFiniteNumber)
{
    writeAll("w.dat", "old");
    writeAll("s.dat", "old");
    writeAll("a.dat", " 1 \r\n");
    struct Case { const char* name; OpenMode mode; double v; const char* left; };
    const Case cases[] = {
        {"w.dat", OpenMode::Write, std::nan(""), nullptr}, // no half-written working file
        {"s.dat", OpenMode::SaveCopy, INFINITY, "old"},    // the saved copy as it was
        {"a.dat", OpenMode::Append, -INFINITY, " 1 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordWriter w(path(c.name), c.mode);
        w.f4(2).f8(c.v).f4(3);
        w.endRecord();
        EXPECT_FALSE(w.ok());
        EXPECT_FALSE(w.close());
        EXPECT_EQ(exists(c.name), c.left != nullptr);
        if (c.left) {
            EXPECT_EQ(readAll(c.name), QByteArray(c.left));
        }
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.dat", "s.dat"}));
}

TEST_F(WorkFolderTest, RecordsReaderRefusesAHugeFileWithoutReadingIt)
{
    // Sparse files: nothing of their size is written to the disk. The one
    // over 2 GiB is a single line, as a position held in an int overflows on.
    for (const qint64 size : {RecordReader::kMaxFileSize + 1, (qint64(3) << 30) + 7}) {
        SCOPED_TRACE(size);
        {
            QFile f(path("appui.dat"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(" 0  0 ");
            if (!f.resize(size))
                GTEST_SKIP() << "no file of that size here";
        }
        RecordReader r(path("appui.dat"));
        float v = -1;
        EXPECT_TRUE(r.isOpen());
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.bytesRead(), 0) << "refused, not read";
        EXPECT_FALSE(r.f4(v));
        EXPECT_EQ(v, 0);
        std::vector<tracefiles::SupportPos> supports;
        EXPECT_FALSE(tracefiles::readSupports(path("appui.dat"), 1, supports));
        // The readers that take a file whole (sections, projected drawings):
        // neither the whole-file read nor the records reader that stands in
        // when it gave nothing takes a byte.
        QByteArray whole = "left over";
        EXPECT_TRUE(records::plain::wholeFile(path("appui.dat"), whole));
        EXPECT_TRUE(whole.isEmpty()) << "refused, not read";
        EXPECT_EQ(records::plain::fallbackReader(path("appui.dat"), whole).bytesRead(), 0);
        sectionfile::Section section;
        EXPECT_EQ(sectionfile::read(path("appui.dat"), section), sectionfile::ReadStatus::Short);
        perspfile::Drawing drawing;
        EXPECT_EQ(perspfile::read(path("appui.dat"), 1, drawing), perspfile::ReadStatus::Short);
    }
}

TEST_F(WorkFolderTest, RecordsRoundTripRandomValues)
{
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_int_distribution<int> sixDigits(-999999, 999999);
    std::uniform_int_distribution<long long> fourteenDigits(-99999999999999LL, 99999999999999LL);
    std::uniform_int_distribution<int> scale(-12, 12);

    // Values born of decimals within the precision (what users type and
    // the program rounds) come back bit for bit; any other value comes back
    // as the nearest value of its precision, and that one then stays put.
    std::vector<float> exactF, anyF;
    std::vector<double> exactD, anyD;
    for (int k = 0; k < 500; ++k) {
        exactF.push_back(fromDecimal<float>(sixDigits(rng), scale(rng)));
        exactD.push_back(fromDecimal<double>(fourteenDigits(rng), scale(rng) * 20));
        anyF.push_back(float(mantissa(rng) * std::pow(10.0, exponent(rng) / 2)) * (k % 2 ? 1 : -1));
        anyD.push_back(mantissa(rng) * std::pow(10.0, exponent(rng) * 7) * (k % 2 ? 1 : -1));
    }
    {
        RecordWriter w(path("rt.dat"), OpenMode::Write);
        for (int k = 0; k < 500; ++k) {
            w.f4(exactF[k]).f8(exactD[k]).f4(anyF[k]).f8(anyD[k]);
            w.endRecord();
        }
        ASSERT_TRUE(w.close());
    }
    RecordReader r(path("rt.dat"));
    ASSERT_TRUE(r.isOpen());
    for (int k = 0; k < 500; ++k) {
        float ef = 0, af = 0;
        double ed = 0, ad = 0;
        ASSERT_FALSE(r.atEnd());
        ASSERT_TRUE(r.f4(ef) && r.f8(ed) && r.f4(af) && r.f8(ad)) << "record " << k;
        ASSERT_LE(exactDigits(exactF[k]), 7);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ef), std::bit_cast<std::uint32_t>(exactF[k]))
            << numberText(exactF[k]).toStdString();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ed), std::bit_cast<std::uint64_t>(exactD[k]))
            << numberText(exactD[k]).toStdString();
        if (exactDigits(anyF[k]) <= 7) {
            EXPECT_EQ(af, anyF[k]);
        }
        EXPECT_NEAR(af, anyF[k], std::fabs(anyF[k]) * 5e-7) << numberText(anyF[k]).toStdString();
        EXPECT_NEAR(ad, anyD[k], std::fabs(anyD[k]) * 5e-15) << numberText(anyD[k]).toStdString();
        EXPECT_EQ(numberText(af), numberText(anyF[k]));
        EXPECT_EQ(numberText(ad), numberText(anyD[k]));
    }
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(r.ok());
}

TEST_F(WorkFolderTest, RecordsOpenModes)
{
    // Append creates a missing file, then keeps what it holds in front.
    { RecordWriter w(path("a.dat"), OpenMode::Append); w.f4(1); w.endRecord(); }
    { RecordWriter w(path("a.dat"), OpenMode::Append); w.f4(2); w.endRecord(); }
    EXPECT_EQ(readAll("a.dat"), QByteArray(" 1 \r\n 2 \r\n"));
    // Write empties it; a record left open is ended on close.
    { RecordWriter w(path("a.dat"), OpenMode::Write); w.f4(3); }
    EXPECT_EQ(readAll("a.dat"), QByteArray(" 3 \r\n"));

    // Failures are reported, never thrown, and a missing file reads as nothing.
    RecordWriter bad(path("no/such/folder/x.dat"), OpenMode::Write);
    bad.f4(1).text("x");
    bad.endRecord();
    EXPECT_FALSE(bad.isOpen());
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.close());
    RecordWriter reading(path("a.dat"), OpenMode::Read);
    EXPECT_FALSE(reading.ok());
    RecordReader missing(path("missing.dat"));
    float f = 1;
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.atEnd());
    EXPECT_FALSE(missing.f4(f));
}

TEST_F(WorkFolderTest, AWorkingFileWrittenOverALongerOneIsCutOrGoneWhenTheDiskFills)
{
    writeAll("w.dat", QByteArray(9000, 'x'));
    {
        RecordWriter w(path("w.dat"), OpenMode::Write);
        w.f4(1.5f).f8(2.25);
        w.endRecord();
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(readAll("w.dat"), QByteArray(" 1.5  2.25 \r\n")); // nothing left of the old content
    writeAll("w.dat", QByteArray(9000, 'x'));
    {
        FileSizeLimit full(4096); // the disk fills part way
        RecordWriter w(path("w.dat"), OpenMode::Write);
        for (int k = 0; k < 2000; ++k) {
            w.f8(1.0 / 3.0).f8(2.0 / 3.0);
            w.endRecord();
        }
        EXPECT_FALSE(w.close());
        EXPECT_FALSE(w.ok());
    }
    EXPECT_FALSE(QFile::exists(path("w.dat"))); // no half-written working file
}

// A working file is written over in place and cut to its new length only
// at the close: opened, or cut off part way (a stopped program), it still
// holds the old bytes beyond those written, in the same file.
TEST_F(WorkFolderTest, AWorkingFileIsNotEmptiedAtItsOpeningButWrittenOverAndCutAtItsClose)
{
    const QByteArray old(3 << 20, 'x');
    writeAll("w.dat", old);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path("w.dat")).constData(), &before), 0);
    const QByteArray record(" .333333333333333  .666666666666667 \r\n");
    const int records = 40000; // past the writer's first block of 1 MB
    QByteArray expected;
    for (int k = 0; k < records; ++k)
        expected += record;
    {
        RecordWriter w(path("w.dat"), OpenMode::Write);
        const QByteArray opened = readAll("w.dat");
        EXPECT_EQ(opened.size(), old.size()); // opened: nothing lost yet
        EXPECT_TRUE(opened == old);
        for (int k = 0; k < records; ++k) {
            w.f8(1.0 / 3.0).f8(2.0 / 3.0);
            w.endRecord();
        }
        const QByteArray partWay = readAll("w.dat");
        EXPECT_EQ(partWay.size(), old.size());
        EXPECT_TRUE(partWay.startsWith(expected.left(1 << 20)));
        EXPECT_TRUE(partWay.endsWith(old.left(old.size() - expected.size())));
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(readAll("w.dat"), expected);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path("w.dat")).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // the same file, not a new one put in its place
}

TEST(RecordsWriter, DiskFullIsReported)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    RecordWriter w("/dev/full", OpenMode::Append);
    for (int k = 0; k < 2000; ++k) {
        w.f8(1.0 / 3.0).f8(2.0 / 3.0);
        w.endRecord();
    }
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.ok());
}

TEST(RecordsNames, BuiltFromNumbers)
{
    EXPECT_EQ(drawingFileName(0), "Z 0.dat");
    EXPECT_EQ(drawingFileName(10), "Z 10.dat");
    EXPECT_EQ(outlineFileName("avion", 3), "avion_Z 3.dat");
    EXPECT_EQ(sectionFileName("avion", 1), "avion_a.sct");
    EXPECT_EQ(sectionFileName("avion", 26), "avion_z.sct");
    EXPECT_EQ(stationLetter(1, false), "a");
    EXPECT_EQ(stationLetter(2, true), "B");
    EXPECT_EQ(stationLetter(26, true), "Z");
    EXPECT_EQ(stationLetter(27, true), "");
    EXPECT_EQ(workPath("/", "trace.dat"), "/trace.dat");
    EXPECT_EQ(workPath("/home/u/avion", "trace.dat"), "/home/u/avion/trace.dat");
    EXPECT_EQ(workPath("/home/u/avion/", "trace.dat"), "/home/u/avion/trace.dat");
}

TEST_F(WorkFolderTest, RecordsDeleteByExactName)
{
    writeAll("Z 0.dat", "x");
    writeAll("Z 1.dat", "x");
    deleteFile(path("Z *.dat"));    // no wildcard: nothing of that name
    deleteFile(path("missing.dat")); // passed over
    deleteFile(QString());
    EXPECT_TRUE(exists("Z 0.dat"));
    deleteFile(path("Z 0.dat"));
    EXPECT_FALSE(exists("Z 0.dat"));
    EXPECT_TRUE(exists("Z 1.dat"));
}

// The plain readers take every number exactly as std::from_chars takes it:
// the same success, the same value to the bit, the same end.
template <class T> void expectReadAsFromChars(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* p = begin;
    T fast{};
    const bool ok = records::plain::number(p, end, fast);
    // The reference: blanks skipped, no '+', std::from_chars, a finite
    // value, then a blank or the end.
    const char* q = begin;
    while (q < end && records::plain::isGap(*q))
        ++q;
    T ref{};
    const std::from_chars_result r = q < end && *q != '+' ? std::from_chars(q, end, ref)
                                                          : std::from_chars_result{q, std::errc::invalid_argument};
    const bool refOk = r.ec == std::errc() && std::isfinite(ref) && (r.ptr == end || records::plain::isGap(*r.ptr));
    ASSERT_EQ(ok, refOk) << text;
    if (ok) {
        using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
        EXPECT_EQ(std::bit_cast<Bits>(fast), std::bit_cast<Bits>(ref)) << text;
        EXPECT_EQ(p, r.ptr) << text;
    } else {
        EXPECT_EQ(p, begin) << text;
    }
}

TEST(PlainNumbers, ReadExactlyAsTheGeneralConversion)
{
    const char* const table[] = {"0", "-0", " 7 ", "5.", ".5", "-.5", " .000979745 ", "-12.5\r\n", "10.50",
                                 "123456789012345", "1234567890123456", "0.123456789012345", "9007199254740993",
                                 "16777216", "16777217", "-16777217", "3.4028235E+38", "1.5E+07", "1e5", ".",
                                 "-", "+3", "abc", "1.2.3", "12a", "0000000000000000000000001",
                                 "0.0000000000000000000001", "1.00000000000000000000001", "nan", "inf"};
    for (const char* t : table) {
        expectReadAsFromChars<double>(t);
        expectReadAsFromChars<float>(t);
    }
    // Numbers as the writer writes them, and decimals of up to seventeen
    // digits with the point anywhere.
    std::mt19937_64 gen(20261219);
    std::uniform_real_distribution<double> mag(-12, 6);
    std::uniform_int_distribution<int> count(1, 17), coin(0, 1);
    for (int n = 0; n < 100000; ++n) {
        const double v = (coin(gen) ? -1 : 1) * std::pow(10.0, mag(gen));
        expectReadAsFromChars<double>(numberText(v).toStdString());
        expectReadAsFromChars<float>(numberText(float(v)).toStdString());
        std::string digits;
        const int k = count(gen);
        for (int i = 0; i < k; ++i)
            digits += char('0' + int(gen() % 10));
        digits.insert(size_t(int(gen() % unsigned(k + 1))), ".");
        if (coin(gen))
            digits.insert(0, "-");
        expectReadAsFromChars<double>(digits);
        expectReadAsFromChars<float>(digits);
    }
}

TEST(RecordsNumber, LeadingNumber)
{
    struct Case { const char* text; double v; };
    const Case cases[] = {
        {"12abc", 12}, {"2,5", 2}, {"1 2", 12}, {"", 0}, {"-3.5e2", -350}, {"abc", 0},
        {"\t.5", 0.5}, {" - 4 . 25", -4.25}, {"+7", 7}, {"1.2.3", 1.2}, {"1e", 1},
        {"2E+", 2}, {"1D3", 1000}, {"-", 0}, {".", 0}, {"1e-999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.v) << '"' << c.text << '"';
    EXPECT_EQ(leadingNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("-1000000000000000000000000000000000000000e-30"), -1e9);
}
