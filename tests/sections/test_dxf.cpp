// The DXF export: the file layout, the dialog, and the files read back by
// a DXF library that no one here wrote (Debian's python3-ezdxf).
#include "common/sectionfile.h"
#include "platform/Forms.h"
#include "sections/Feuille1.h"
#include "sections/SectionCopyFixture.h"
#include "sections/calc/dxf.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using platform::MessageRecorder;
using namespace sectiontest;

namespace {

// A square-ish outline: x rises from point 180 to point 360.
void outline(std::vector<float>& x, std::vector<float>& y)
{
    x.clear();
    y.clear();
    // Both ends are included: 361 points, with point 360 closing the outline on point 0.
    for (int j = 0; j <= 360; ++j) {
        const double t = j * M_PI / 180;
        x.push_back(float(12.5 * std::cos(t)));
        // The two halves differ in height, so a mix-up of top and bottom shows: y[90] is 8.25 and
        // y[270] is -6.5.
        y.push_back(float((j < 180 ? 8.25 : 6.5) * std::sin(t)));
    }
}

// Checks the list of lines by position. Each LINE entity takes 18 lines, nine pairs of a group
// code and its value, so the whole drawing has 4 + 362 * 18 + 4 = 6524 lines.
TEST(DxfLayout, EntitiesOnlyWith362LinesOnLayer10)
{
    std::vector<float> x, y;
    outline(x, y);
    const QStringList l = dxf::drawingLines(x, y);
    ASSERT_EQ(l.size(), dxf::kLineCount);
    EXPECT_EQ(l.mid(0, 4), (QStringList{" 0 ", "SECTION", " 2 ", "ENTITIES"}));
    EXPECT_EQ(l.mid(l.size() - 4), (QStringList{" 0 ", "ENDSEC", " 0 ", "EOF"}));

    const QString first = records::numberText(x[0]) + " ";
    // The first entity follows the four opening lines. Codes 10, 20 and 30 hold the start point,
    // 11, 21 and 31 the end point; 8 is the layer and 62 the colour.
    EXPECT_EQ(l.mid(4, 18), (QStringList{" 0 ", "LINE", " 8 ", "10", "62", "7", " 10 ", first, " 20 ",
                                         records::numberText(y[0]) + " ", " 30 ", " 0 ", " 11 ",
                                         records::numberText(x[1]) + " ", " 21 ", records::numberText(y[1]) + " ",
                                         " 31 ", " 0 "}));
    EXPECT_EQ(first, " 12.5 ");

    // The axes: x at 0° + 10, y at 90° + 10 and at 270° − 10.
    const dxf::Axes a = dxf::axesOf(x, y);
    // With this outline the axis ends are xr = 12.5 + 10 = 22.5, ytop = 8.25 + 10 = 18.25 and ybot
    // = -6.5 - 10 = -16.5.
    EXPECT_EQ(a.xr, x[360] + 10);
    EXPECT_EQ(a.ytop, y[90] + 10);
    EXPECT_EQ(a.ybot, y[270] - 10);
    // Index of the horizontal axis, the first entity after the 360 segments: 4 + 6480 = 6484.
    const int h = 4 + 360 * 18;
    // Skipping 6 lines passes over the entity name, layer and colour and lands on code 10, the
    // start x. The axis runs from xr to -xr at height 0.
    EXPECT_EQ(l.mid(h + 6, 11), (QStringList{" 10 ", records::numberText(a.xr) + " ", " 20 ", " 0 ", " 30 ", " 0 ",
                                             " 11 ", records::numberText(0.0f - a.xr) + " ", " 21 ", " 0 ", " 31 "}));
    // The vertical axis is the next entity, 18 lines on at 6502; it runs from ytop down to ybot at
    // x = 0.
    const int v = h + 18;
    EXPECT_EQ(l.mid(v + 6, 11), (QStringList{" 10 ", " 0 ", " 20 ", records::numberText(a.ytop) + " ", " 30 ", " 0 ",
                                             " 11 ", " 0 ", " 21 ", records::numberText(a.ybot) + " ", " 31 "}));
}

// The numbers in the program's own form: no leading zero, at most 7 digits.
TEST(DxfLayout, PointsAreWrittenInTheProgramsNumberForm)
{
    // A circle of radius 10 gives values that need rounding: at 1 degree x is 9.998477 and y is
    // .1745241.
    std::vector<float> x, y;
    for (int j = 0; j <= 360; ++j) {
        x.push_back(float(10 * std::cos(j * M_PI / 180)));
        y.push_back(float(10 * std::sin(j * M_PI / 180)));
    }
    const QStringList l = dxf::drawingLines(x, y);
    // The first segment, from the point at 0 degrees to the point at 1 degree.
    EXPECT_EQ(l.mid(4 + 6, 12), (QStringList{" 10 ", " 10 ", " 20 ", " 0 ", " 30 ", " 0 ", " 11 ", " 9.998477 ",
                                             " 21 ", " .1745241 ", " 31 ", " 0 "}));
}

// Every x is 3, so no point lies to the right of the one before it. The axis end is then 0, not 3
// + 10 = 13, and both ends of the horizontal axis fall on the origin.
TEST(DxfLayout, AnOutlineThatNeverRisesHasAnAxisOfZeroLength)
{
    std::vector<float> x(361, 3.0f), y(361, 0.0f);
    EXPECT_EQ(dxf::axesOf(x, y).xr, 0.0f);
    const QStringList l = dxf::drawingLines(x, y);
    const int h = 4 + 360 * 18;
    // Within an entity the start x is at offset 7 and the end x at offset 13, each just after its
    // group code.
    EXPECT_EQ(l[h + 7], " 0 ");
    EXPECT_EQ(l[h + 13], " 0 "); // and it ends at (0, 0)
    // An outline short of its 361 points gives an empty list, not a partial drawing.
    x.resize(300);
    y.resize(300);
    EXPECT_TRUE(dxf::drawingLines(x, y).isEmpty());
}

class Feuille1Test : public SectionCopyTest {
protected:
    void SetUp() override
    {
        SectionCopyTest::SetUp();
        // Five stations 60 mm apart reach from the first support at 0 mm to the last at 240 mm,
        // and become proto_a to proto_e.
        calculateWithDestination("dxf", "proto", {{0, 5, 6, 4}, {60, 22, 25, 15}, {150, 18, 20, 14}, {240, 3, 4, 2}},
                                 5, 60);
    }
};

// Takes one dialog through a refusal and a declined overwrite, then a second one through an
// accepted overwrite. The recorder keeps its messages, so the expected counts add up from step to
// step.
TEST_F(Feuille1Test, SeriesExportWritesOneDrawingPerStation)
{
    Feuille1* f = openTo<Feuille1>(QString());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Enregistrer en format DXF"));
    EXPECT_EQ(f->Etiquette1[1]->text(), "proto_a.dxf");
    EXPECT_EQ(f->Etiquette1[0]->text(), "proto_e.dxf");
    EXPECT_EQ(f->Etiquette7->text(), QStringLiteral("début de série"));
    EXPECT_EQ(f->Etiquette6->text(), QStringLiteral("fin de série"));
    EXPECT_EQ(f->Fichier1->Pattern(), "*.dxf");

    // The working folder is refused, critical icon and no title.
    MessageRecorder rec(platform::vbNo);
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(rec.messages[0].title.isEmpty());
    // The refusal leaves the dialog loaded, which is why f can still be used below.
    EXPECT_TRUE(forms::loaded<Feuille1>());

    // proto_c.dxf is there already: declining skips that one only.
    QFile old(dest + "/proto_c.dxf");
    // The file is created empty, so finding it still without lines after the export proves that it
    // was not replaced.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    f->Répertoire1->setPath(dest);
    EXPECT_EQ(f->Etiquette5->text(), QDir::toNativeSeparators(dest + "/proto_a.dxf") + " ... proto_e.dxf");
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[1].text, "Attention un fichier " + QDir::toNativeSeparators(dest + "/proto_c.dxf").toUpper() +
                                        " existe déjà. Voulez-vous le remplacer ?\n\rSi NON choisir un autre répertoire");
    // A declined file does not hold the series dialog open, unlike in the single export. f must
    // not be used after this.
    EXPECT_FALSE(forms::loaded<Feuille1>());
    EXPECT_EQ(destFiles(), (QStringList{"proto_a.dxf", "proto_b.dxf", "proto_c.dxf", "proto_d.dxf", "proto_e.dxf"}));
    EXPECT_TRUE(destLines("proto_c.dxf").isEmpty());
    EXPECT_EQ(destLines("proto_b.dxf").size(), 6524);
    // The current section ends on the last station although proto_c was skipped.
    EXPECT_EQ(Module1.fichiersection, "proto_e.sct");
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre); // proto_c was not written
    EXPECT_EQ(QDir::currentPath(), tmp.path());

    // The axes of every file come from its own section's points.
    for (const char* letter : {"a", "b", "d", "e"}) {
        sectionfile::Section s;
        ASSERT_EQ(sectionfile::read(path(QString("proto_%1.sct").arg(letter)), s), sectionfile::ReadStatus::Ok);
        const QStringList l = destLines(QString("proto_%1.dxf").arg(letter));
        ASSERT_EQ(l.size(), 6524);
        const int h = 4 + 360 * 18;
        // Point 0 serves here for point 360, since the closed outline brings both to the same
        // place.
        EXPECT_EQ(l[h + 7], records::numberText(s.x[0] + 10) + " ") << letter;
        // In the vertical axis, offset 9 is the start y and offset 15 the end y.
        EXPECT_EQ(l[h + 18 + 9], records::numberText(s.y[90] + 10) + " ") << letter;
        EXPECT_EQ(l[h + 18 + 15], records::numberText(s.y[270] - 10) + " ") << letter;
    }

    // Accepting the overwrite writes the whole series: saved.
    MessageRecorder yes(platform::vbYes);
    openTo<Feuille1>(dest)->Commande1_Click(0);
    // All five drawings exist by now, the empty proto_c included, so each one asks its own
    // question.
    EXPECT_EQ(yes.messages.size(), 5u);
    EXPECT_EQ(destLines("proto_c.dxf").size(), 6524);
    EXPECT_EQ(Module1.enregistrement, enregistrement::Enregistre);
}

TEST_F(Feuille1Test, SingleSectionExport)
{
    // The choice of a single section and its name are set before the dialog opens, as its labels
    // are checked straight away.
    Module1.choixserie = choixserie::Unique;
    Module1.fichiersection = "proto_b.sct";
    Feuille1* f = openTo<Feuille1>(QString());
    EXPECT_EQ(f->Etiquette1[0]->text(), "proto_b.dxf");
    EXPECT_EQ(f->Etiquette6->text(), QStringLiteral("section"));
    EXPECT_TRUE(f->Etiquette1[1]->isHidden() && f->Etiquette7->isHidden());
    EXPECT_EQ(f->Etiquette5->text(), QDir::toNativeSeparators(tmp.path() + "/proto_b.dxf"));

    MessageRecorder rec(platform::vbNo);
    // The dialog still points at the working folder, so this click is refused, here with a title
    // and the exclamation icon.
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].title, QStringLiteral("Répertoire interdit"));
    EXPECT_EQ(rec.messages[0].icon, platform::MsgIcon::Exclamation);

    QFile old(dest + "/proto_b.dxf");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    f->Répertoire1->setPath(dest);
    EXPECT_EQ(f->Etiquette5->text(), QDir::toNativeSeparators(dest + "/proto_b.dxf"));
    f->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_TRUE(rec.messages[1].text.endsWith("Si NON choisir un autre répertoire pour l'enregistrement"));
    EXPECT_TRUE(forms::loaded<Feuille1>()); // declined: the dialog stays open
    EXPECT_TRUE(destLines("proto_b.dxf").isEmpty());

    // The same recorder now answers yes, so the second click on the open dialog replaces the empty
    // file.
    rec.answer = platform::vbYes;
    f->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Feuille1>());
    EXPECT_EQ(destLines("proto_b.dxf").size(), 6524);
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre); // one section is not the series

    // Index 1 closes the dialog without an export and leaves the saved state as it was.
    openTo<Feuille1>(QString())->Commande1_Click(1);
    EXPECT_EQ(Module1.enregistrement, enregistrement::PasEnregistre);
    EXPECT_FALSE(forms::loaded<Feuille1>());
}

// proto_a to proto_c come before the missing file in the series, yet none of their drawings may be
// left in the folder, nor any hidden temporary file.
TEST_F(Feuille1Test, AMissingSectionFileWritesNoDrawing)
{
    QFile::remove(path("proto_d.sct"));
    MessageRecorder rec;
    openTo<Feuille1>(dest)->Commande1_Click(0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_TRUE(rec.messages[0].text.contains("proto_d.sct"));
    EXPECT_TRUE(destFiles().isEmpty());
    EXPECT_TRUE(forms::loaded<Feuille1>());
}

// Loads every file with ezdxf; prints, per file, its error (if any), the
// number of errors its audit finds and its LINE entities.
const char* const kReader = R"PY(
import json, sys
try:
    import ezdxf
except ImportError:
    print("NO-EZDXF")
    sys.exit(0)
out = {}
for name in sys.argv[1:]:
    try:
        doc = ezdxf.readfile(name)
    except Exception as e:
        out[name] = {"error": repr(e)}
        continue
    msp = doc.modelspace()
    lines = [[e.dxf.layer, e.dxf.color, list(e.dxf.start), list(e.dxf.end)] for e in msp.query("LINE")]
    out[name] = {"error": "", "audit": len(doc.audit().errors), "entities": len(msp), "lines": lines}
print(json.dumps(out))
)PY";

// Exports six drawings, passes their paths to one Python process and compares the JSON it prints
// with the section files. The test is skipped where Python or ezdxf is not installed.
TEST_F(Feuille1Test, EveryExportedFileReadsInEzdxf)
{
    if (!QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "/usr/bin/python3 is missing";
    // The series, then a single section into another folder.
    MessageRecorder rec(platform::vbYes);
    openTo<Feuille1>(dest)->Commande1_Click(0);
    // proto_c.dxf already exists in the first folder; a folder of its own keeps the overwrite
    // question, and so any message, away.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("seul"));
    Module1.choixserie = choixserie::Unique;
    Module1.fichiersection = "proto_c.sct";
    openTo<Feuille1>(tmp.path() + "/seul")->Commande1_Click(0);
    ASSERT_TRUE(rec.messages.empty());

    QStringList files;
    for (const QString& n : destFiles())
        files << dest + "/" + n;
    files << tmp.path() + "/seul/proto_c.dxf";
    ASSERT_EQ(files.size(), 6);

    QProcess py;
    py.start("/usr/bin/python3", QStringList{"-c", kReader} + files);
    ASSERT_TRUE(py.waitForFinished(120000));
    // Python's print ends with a line break, which has to go before the comparison with the marker
    // below.
    const QByteArray output = py.readAllStandardOutput().trimmed();
    if (output == "NO-EZDXF")
        GTEST_SKIP() << "/usr/bin/python3 has no ezdxf";
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // The object is keyed by the paths exactly as passed on the command line, so the same strings
    // find the results.
    const QJsonObject result = QJsonDocument::fromJson(output).object();

    for (const QString& file : files) {
        const QJsonObject r = result.value(file).toObject();
        ASSERT_EQ(r.value("error").toString(), QString()) << file.toStdString();
        // A file absent from the result would also give an empty error text; the default of -1
        // makes it fail here.
        EXPECT_EQ(r.value("audit").toInt(-1), 0) << file.toStdString();
        // 360 segments and two axes.
        EXPECT_EQ(r.value("entities").toInt(), 362) << file.toStdString();
        const QJsonArray lines = r.value("lines").toArray();
        ASSERT_EQ(lines.size(), 362) << file.toStdString();

        sectionfile::Section s;
        // The section is found by base name in the working folder, so seul/proto_c.dxf is compared
        // with proto_c.sct there.
        const QString section = QFileInfo(file).completeBaseName() + ".sct";
        ASSERT_EQ(sectionfile::read(path(section), s), sectionfile::ReadStatus::Ok);
        const dxf::Axes a = dxf::axesOf(s.x, s.y);
        // Each entry is laid out as the script wrote it: layer, colour, start point, end point.
        auto expectLine = [&](int i, double x1, double y1, double x2, double y2) {
            const QJsonArray e = lines[i].toArray();
            EXPECT_EQ(e[0].toString(), "10");
            EXPECT_EQ(e[1].toInt(), 7);
            const QJsonArray p = e[2].toArray(), q = e[3].toArray();
            // The file holds 7 significant digits.
            const double tol = 1e-6 * (1 + std::fabs(x1) + std::fabs(y1) + std::fabs(x2) + std::fabs(y2));
            // The tolerance grows with the coordinates: where their absolute values sum to 99, it
            // is 0.0001.
            EXPECT_NEAR(p[0].toDouble(), x1, tol) << section.toStdString() << " line " << i;
            EXPECT_NEAR(p[1].toDouble(), y1, tol) << section.toStdString() << " line " << i;
            EXPECT_EQ(p[2].toDouble(), 0.0);
            EXPECT_NEAR(q[0].toDouble(), x2, tol) << section.toStdString() << " line " << i;
            EXPECT_NEAR(q[1].toDouble(), y2, tol) << section.toStdString() << " line " << i;
            EXPECT_EQ(q[2].toDouble(), 0.0);
        };
        // Entity i - 1 joins point i - 1 to point i, so the last one, 359, ends on point 360.
        for (int i = 1; i <= 360; ++i)
            expectLine(i - 1, s.x[size_t(i - 1)], s.y[size_t(i - 1)], s.x[size_t(i)], s.y[size_t(i)]);
        expectLine(360, a.xr, 0, -a.xr, 0);
        expectLine(361, 0, a.ytop, 0, a.ybot);
    }
}

} // namespace
