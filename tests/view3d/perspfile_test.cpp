// persp.tmp: written, read back and compared; its line layout; refusals.
#include "common/perspfile.h"
#include "common/records.h"
#include "support/TestEnv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

using perspfile::Drawing;
using perspfile::ReadStatus;

namespace {
Drawing twoStations()
{
    Drawing d;
    d.name = QStringLiteral("avion");
    for (int j = 0; j < 2 * 361; ++j) {
        d.X.push_back(j * 0.25f - 30);
        d.Y.push_back(1.f / float(j + 3));
    }
    return d;
}
class PerspFileTest : public WorkFolderTest {};

} // namespace

TEST_F(PerspFileTest, RoundTripAndLayout)
{
    const Drawing d = twoStations();
    ASSERT_TRUE(perspfile::write(path("persp.tmp"), d));

    const QList<QByteArray> lines = readAll("persp.tmp").split('\n');
    ASSERT_EQ(lines.size(), 1 + 2 * 361 + 1); // the last line end leaves an empty piece
    EXPECT_EQ(lines[0], "avion\r");
    EXPECT_EQ(lines[1], "-30  .3333333 \r");
    EXPECT_EQ(lines[2], "-29.75  .25 \r");
    EXPECT_EQ(lines[126], " 1.25  .0078125 \r");

    Drawing back;
    ASSERT_EQ(perspfile::read(path("persp.tmp"), 2, back), ReadStatus::Ok);
    EXPECT_EQ(back.name, d.name);
    // Seven significant digits, as every 4-byte number of the working files.
    ASSERT_EQ(back.X.size(), d.X.size());
    ASSERT_EQ(back.Y.size(), d.Y.size());
    for (size_t j = 0; j < d.X.size(); ++j) {
        EXPECT_NEAR(back.X[j], d.X[j], 1e-6 * std::abs(d.X[j])) << j;
        EXPECT_NEAR(back.Y[j], d.Y[j], 1e-6 * std::abs(d.Y[j])) << j;
    }
    EXPECT_EQ(back.stationCount(), 2);

    // Fewer stations read only the first ones; more find the file short.
    ASSERT_EQ(perspfile::read(path("persp.tmp"), 1, back), ReadStatus::Ok);
    EXPECT_EQ(back.X.size(), 361u);
    EXPECT_EQ(perspfile::read(path("persp.tmp"), 3, back), ReadStatus::Short);
}

TEST_F(PerspFileTest, EmptyMissingAndShort)
{
    ASSERT_TRUE(perspfile::write(path("persp.tmp"), Drawing{}));
    EXPECT_TRUE(exists("persp.tmp"));
    EXPECT_TRUE(readAll("persp.tmp").isEmpty());
    Drawing d;
    EXPECT_EQ(perspfile::read(path("persp.tmp"), 1, d), ReadStatus::Short);
    EXPECT_EQ(perspfile::read(path("absent.tmp"), 1, d), ReadStatus::Missing);

    writeAll("persp.tmp", "avion\r\n 1  2 \r\n 3 \r\n");
    EXPECT_EQ(perspfile::read(path("persp.tmp"), 1, d), ReadStatus::Short);

    // A name holding a comma is read whole.
    Drawing named = twoStations();
    named.name = QStringLiteral("a,b");
    ASSERT_TRUE(perspfile::write(path("persp.tmp"), named));
    ASSERT_EQ(perspfile::read(path("persp.tmp"), 2, d), ReadStatus::Ok);
    EXPECT_EQ(d.name, QStringLiteral("a,b"));
}

TEST_F(PerspFileTest, IsWhatTheRecordsWriterWrites)
{
    // Every kind of 4-byte value: random bit patterns over all exponents,
    // values of a drawing, whole numbers, powers of two and the switch to
    // the exponent form.
    std::mt19937 gen(20240601);
    Drawing d;
    d.name = QStringLiteral("avion§é");
    auto add = [&](float v) { (d.X.size() == d.Y.size() ? d.X : d.Y).push_back(v); };
    for (int i = 0; i < 60000; ++i) {
        std::uint32_t bits = gen();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            add(v);
    }
    std::uniform_real_distribution<float> mm(-2000, 2000);
    for (int i = 0; i < 30000; ++i)
        add(mm(gen));
    for (int i = -40; i <= 40; ++i) {
        add(std::ldexp(1.f, i));
        add(-std::ldexp(1.f, i) * 3);
        add(float(i) / 8);
        add(std::pow(10.f, float(i) / 4));
    }
    for (float v : {0.f, -0.f, 1e7f, 9999999.f, 1234567.f, 12345678.f, 1e-4f, 9.99e-5f, 0.1f, 1.f / 3,
                    std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min()})
        add(v);
    if (d.X.size() > d.Y.size())
        d.Y.push_back(1);

    ASSERT_TRUE(perspfile::write(path("persp.tmp"), d));
    {
        records::RecordWriter w(path("records.tmp"), records::OpenMode::Write);
        w.text(d.name);
        w.endRecord();
        for (size_t j = 0; j < d.X.size(); ++j) {
            w.f4(d.X[j]).f4(d.Y[j]);
            w.endRecord();
        }
        ASSERT_TRUE(w.close());
    }
    const QList<QByteArray> mine = readAll("persp.tmp").split('\n');
    const QList<QByteArray> theirs = readAll("records.tmp").split('\n');
    ASSERT_EQ(mine.size(), theirs.size());
    int differing = 0;
    for (qsizetype i = 0; i < mine.size() && differing < 10; ++i)
        if (mine[i] != theirs[i]) {
            ++differing;
            ADD_FAILURE() << "line " << i << ": " << mine[i].toStdString() << " | " << theirs[i].toStdString();
        }

    // The records reader reads the file back as the drawing's own reader does.
    Drawing back;
    const int n = int(d.X.size()) / 361;
    ASSERT_EQ(perspfile::read(path("persp.tmp"), n, back), perspfile::ReadStatus::Ok);
    records::RecordReader r(path("persp.tmp"));
    QString name;
    ASSERT_TRUE(r.line(name));
    EXPECT_EQ(back.name, name);
    for (size_t j = 0; j < back.X.size(); ++j) {
        float x = 0, y = 0;
        ASSERT_TRUE(r.f4(x) && r.f4(y));
        ASSERT_EQ(std::memcmp(&x, &back.X[j], 4), 0) << j;
        ASSERT_EQ(std::memcmp(&y, &back.Y[j], 4), 0) << j;
    }
}

// Values that six digits or fewer give back exactly, where the 7-digit
// rounding does not: a writer that stops at 7 digits without looking for
// the fewest writes them differently from the records writer.
TEST_F(PerspFileTest, WritesTheFewestDigitsWhereSevenAreNotTheShortest)
{
    Drawing d;
    d.name = QStringLiteral("avion");
    // Six-digit decimals just above a power of two, where a float's spacing
    // is coarsest against its decimal digits.
    std::vector<float> chosen;
    for (int b = -40; b <= 30 && chosen.size() < 361; ++b) {
        for (int i = 0; i < 2000 && chosen.size() < 361; ++i) {
            char decimal[32];
            std::snprintf(decimal, sizeof decimal, "%.5e", std::ldexp(1 + i * 1e-5, b));
            const float v = std::strtof(decimal, nullptr);
            char seven[32];
            std::snprintf(seven, sizeof seven, "%.6e", double(v)); // 7 significant digits
            if (std::strtod(seven, nullptr) != std::strtod(decimal, nullptr))
                chosen.push_back(b % 2 ? v : -v);
        }
    }
    ASSERT_EQ(chosen.size(), 361u) << "the fixture needs values of this kind";
    chosen[0] = 0.000979745f;
    d.X = chosen;
    d.Y.assign(chosen.rbegin(), chosen.rend());
    ASSERT_TRUE(perspfile::write(path("persp.tmp"), d));

    const QList<QByteArray> lines = readAll("persp.tmp").split('\n');
    ASSERT_GE(lines.size(), 362);
    EXPECT_EQ(lines[1], QByteArray(" .000979745 ") + records::numberText(d.Y[0]).toLatin1() + " \r");
    for (int j = 0; j < 361; ++j)
        EXPECT_EQ(lines[j + 1], (records::numberText(d.X[size_t(j)]) + " " + records::numberText(d.Y[size_t(j)]) +
                                 " \r")
                                    .toLatin1())
            << j;
}
