// The whole main road through the windows' handlers: a view image, the
// tracing of the axes, the support sections and the three contours, their
// validation, one outline per support section in the editor, the
// calculation, the save and the DXF export, and "Fermer".
#include "common/sectionfile.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "sections/Feuille1.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "sections/SectionsFixture.h"
#include "sections/calcinputs.h"
#include "supportsection/Form4.h"
#include "tracing/Form1.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

using platform::MessageRecorder;
using namespace sectiontest;

namespace {

class EndToEndTest : public WorkFolderTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::clearFileDialogResponder();
        WorkFolderTest::TearDown();
    }

    // A drawing-like view: a fuselage side in black on white.
    QString viewImage()
    {
        QImage img(600, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QRect(20, 40, 560, 120));
        p.end();
        const QString file = path("vue.bmp");
        EXPECT_TRUE(img.save(file));
        return file;
    }

    // Draws a closed Bézier outline in the editor through three points of
    // the right half, then validates it.
    void drawOutline()
    {
        ASSERT_TRUE(forms::loaded<Form4>());
        Form4* e = forms::get<Form4>();
        e->setWindowState(Qt::WindowNoState);
        e->resize(1000, 768);
        e->Form_Resize();
        ASSERT_TRUE(e->geometryReady()) << "support section " << Module1.numappui;
        const float s = Module1.echellesection, top = Module1.hsup, bottom = Module1.hinf;
        const float w = Module1.demilargeur;
        auto click = [&](float X, float Y) { e->Picture1_MouseDown(1, 0, X * s, (top - Y) * s); };
        click(0, top); // the outline starts at the top of the symmetry plane
        click(0.75f * w, 0.7f * top);
        click(w, 0);
        click(0.75f * w, 0.7f * bottom);
        e->Picture1_KeyPress('z');
        e->Command3_Click();
        EXPECT_FALSE(forms::loaded<Form4>());
    }
};

TEST_F(EndToEndTest, FromTheViewImageToTheSavedSectionsAndDrawings)
{
    MessageRecorder messages(platform::vbNo);
    const QString image = viewImage();
    platform::setFileDialogResponder([image](const platform::FileDialogRequest&) { return image; });

    Form1* f = forms::get<Form1>();
    f->resize(1200, 900);
    f->Form_Resize();
    ASSERT_EQ(Module1.repertoire, tmp.path());
    f->Text1->setText("1000");
    f->Text2->setText("5");
    f->Text3->setText("essai, bout à bout");
    f->Text4->setText("avion");
    f->profil_Click();
    f->dessus_Click();

    // Profile axis from the nose (1000, 2000) to the tail at x 3000: 0.5 mm per unit.
    f->Command1_Click(0);
    f->Picture1_MouseDown(1, 0, 1000, 2000);
    f->Picture1_MouseDown(1, 0, 3000, 2000);
    f->Command2_Click(0);
    f->Picture2_MouseDown(1, 0, 200, 1500);
    f->Picture2_MouseDown(1, 0, 3500, 1500);
    // Support sections at 200 and 600 mm, closed with f: Z 0 to Z 3.
    f->Command7_Click();
    for (float x : {1400.f, 2200.f}) {
        f->Picture1_MouseMove(0, 0, x, 2000);
        f->Picture1_MouseDown(1, 0, x, 2000);
    }
    f->Picture1_KeyPress('f');
    ASSERT_EQ(Module1.dernierappui, 3);
    // The contours, one click per support section.
    auto contour = [&](std::initializer_list<float> ys, bool top, int index) {
        if (top)
            f->Command1_Click(index);
        else
            f->Command2_Click(index);
        for (float y : ys)
            top ? f->Picture1_MouseDown(1, 0, 5000, y) : f->Picture2_MouseDown(1, 0, 5000, y);
    };
    contour({1900, 1800, 1700, 1950}, true, 1);  // heights 50, 100, 150, 25 mm
    contour({2100, 2300, 2200, 2050}, true, 2);  // depths 50, 150, 100, 25 mm
    contour({1450, 1300, 1200, 1480}, false, 1); // half-widths 25, 100, 150, 10 mm
    f->Command5_Click();
    for (const char* name : {"ZSUP.tmp", "ZINF.tmp", "ZCOTE.tmp"})
        ASSERT_TRUE(exists(name)) << name;

    // One outline per support section, each opened by a click on it.
    for (float x : {1000.f, 1400.f, 2200.f, 3000.f}) {
        f->Picture1_MouseDown(1, 0, x, 2000);
        drawOutline();
    }
    for (int m = 0; m <= 3; ++m)
        ASSERT_TRUE(exists(records::outlineFileName("avion", float(m)))) << m;
    ASSERT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();

    // The calculation.
    f->Command6_Click();
    ASSERT_TRUE(forms::loaded<Form2>());
    Form2* calc = forms::get<Form2>();
    calc->resize(1200, 900);
    calc->Form_Resize();
    EXPECT_FALSE(calc->sct->isEnabled());
    calc->Command2_Click();
    ASSERT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();
    EXPECT_TRUE(calc->sct->isEnabled());
    EXPECT_EQ(Module1.finserie, "avion_e.sct");
    EXPECT_EQ(calc->Picture1->ops().size(), 2u + 5 * 360);

    std::vector<sectionfile::Section8> st(5);
    for (int k = 1; k <= 5; ++k) {
        const QString name = records::sectionFileName("avion", k);
        ASSERT_EQ(fileLines(readAll(name)).size(), 363) << name.toStdString();
        ASSERT_EQ(sectionfile::read(path(name), st[size_t(k - 1)]), sectionfile::ReadStatus::Ok);
        EXPECT_EQ(st[size_t(k - 1)].header, QStringLiteral("§essai, bout à bout=>>") + name);
        EXPECT_EQ(st[size_t(k - 1)].spacing, 250.0f);
    }
    // The nose and tail stations are the outlines drawn on Z 0 and Z 3.
    interpolation::SupportOutline z0;
    ASSERT_TRUE(calcinputs::readOutline(path(records::outlineFileName("avion", 0)), z0));
    for (int j = 0; j <= 360; ++j)
        EXPECT_EQ(st[0].x[size_t(j)], z0.x[size_t(j)]) << j;
    EXPECT_NEAR(st[0].y[90], 50, 0.01);
    EXPECT_NEAR(st[4].y[270], -25, 0.01);
    // Station C at 500 mm lies between Z 1 (200 mm) and Z 2 (600 mm).
    EXPECT_GT(st[2].y[90], 100);
    EXPECT_LT(st[2].y[90], 150.01);
    EXPECT_LT(st[2].y[270], -100);
    EXPECT_GT(st[2].y[270], -150.01);
    EXPECT_GT(st[2].x[0], 60);
    EXPECT_LT(st[2].x[180], -60);
    for (const auto& s : st)
        EXPECT_NEAR(s.x[360], s.x[0], 1e-6);

    // The save and the DXF export, each into a folder of its own.
    ASSERT_TRUE(QDir(tmp.path()).mkpath("copies/dxf"));
    const QString copies = QDir(tmp.path() + "/copies").canonicalPath();
    calc->sct_Click();
    ASSERT_TRUE(forms::loaded<Form8>());
    forms::get<Form8>()->Répertoire1->setPath(copies);
    forms::get<Form8>()->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Form8>());
    calc->dxf_Click();
    ASSERT_TRUE(forms::loaded<Feuille1>());
    forms::get<Feuille1>()->Répertoire1->setPath(copies + "/dxf");
    forms::get<Feuille1>()->Commande1_Click(0);
    EXPECT_FALSE(forms::loaded<Feuille1>());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Module1.enregistrement, enregistrement::Enregistre);

    for (int k = 1; k <= 5; ++k) {
        const QString name = records::sectionFileName("avion", k);
        sectionfile::Section copy;
        ASSERT_EQ(sectionfile::read(copies + "/" + name, copy), sectionfile::ReadStatus::Ok) << name.toStdString();
        EXPECT_EQ(copy.header, st[size_t(k - 1)].header);
        EXPECT_NEAR(copy.y[90], st[size_t(k - 1)].y[90], 1e-4);
        QFile dxfFile(copies + "/dxf/" + sectionfile::dxfName(name));
        ASSERT_TRUE(dxfFile.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(fileLines(dxfFile.readAll()).size(), 6524);
    }

    // Saved: "Fermer" asks nothing and removes the working section files only.
    calc->Command1_Click();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(forms::loaded<Form2>());
    EXPECT_TRUE(QDir(tmp.path()).entryList({"*.sct"}, QDir::Files).isEmpty());
    EXPECT_EQ(QDir(copies).entryList({"*.sct"}, QDir::Files).size(), 5);
    EXPECT_TRUE(exists(records::outlineFileName("avion", 2)));
}

} // namespace
