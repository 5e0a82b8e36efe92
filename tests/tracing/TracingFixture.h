#pragma once
// A main window on a temporary working folder, with the steps of a tracing
// as one-line helpers. The geometry used throughout: nose (1000, 2000), tail
// x 3000, length 1000 mm, so echelle is 0.5 mm per unit; 5 stations 500
// units apart; top-view axis at y 1500; support sections at 200 and 600 mm
// (x 1400 and 2200), so Z 0 to Z 3.
#include "support/TestEnv.h"

#include "common/Module1.h"
#include "common/tracefiles.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "tracing/Form1.h"

#include <QImage>

class TracingTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        f = forms::get<Form1>();
        f->resize(1200, 900);
        f->Form_Resize();
    }
    void TearDown() override
    {
        forms::unloadAll();
        platform::clearFileDialogResponder();
        WorkFolderTest::TearDown();
    }

    void params(const QString& length = "1000", const QString& sections = "5", const QString& name = "avion")
    {
        f->Text1->setText(length);
        f->Text2->setText(sections);
        f->Text4->setText(name);
    }
    // Imports a plain image into both views through the open-file dialogs.
    void importImages()
    {
        QImage img(400, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(path("vue.bmp")));
        const QString file = path("vue.bmp");
        platform::setFileDialogResponder([file](const platform::FileDialogRequest&) { return file; });
        f->profil_Click();
        f->dessus_Click();
    }
    void click1(float x, float y, int button = 1) { f->Picture1_MouseDown(button, 0, x, y); }
    void click2(float x, float y, int button = 1) { f->Picture2_MouseDown(button, 0, x, y); }
    void axis()
    {
        f->Command1_Click(0);
        click1(1000, 2000);
        click1(3000, 2400); // the tail is put on the axis
    }
    void topAxis()
    {
        f->Command2_Click(0);
        click2(200, 1500);
        click2(3500, 1900);
    }
    // A support section clicked where the last move put the read-out.
    void support(float x)
    {
        f->Picture1_MouseMove(0, 0, x, 2000);
        click1(x, 2000);
    }
    void supports()
    {
        f->Command7_Click();
        support(1400);
        support(2200);
        f->Picture1_KeyPress('f');
    }
    void upper() { contour(1, {2000, 1800, 1700, 2000}); }
    void lower() { contour(2, {2000, 2300, 2200, 2000}); }
    void side()
    {
        f->Command2_Click(1);
        for (float y : {1500.f, 1300.f, 1200.f, 1500.f})
            click2(5000, y); // the x comes from the support section
    }
    void contour(int index, std::initializer_list<float> ys)
    {
        f->Command1_Click(index);
        for (float y : ys)
            click1(5000, y);
    }
    // Every step before the side contour: parameters, both axes, the support
    // sections, the upper and lower contours.
    void throughLower()
    {
        params();
        axis();
        topAxis();
        supports();
        upper();
        lower();
    }
    void throughSide()
    {
        throughLower();
        side();
    }

    std::vector<tracefiles::Segment> segments(const QString& name, int count = 4)
    {
        std::vector<tracefiles::Segment> s;
        EXPECT_TRUE(tracefiles::readSegments(path(name), count, s)) << name.toStdString();
        return s;
    }
    // Which of the tracing buttons are enabled, as a string of 0 and 1:
    // Command1(0), Command1(1), Command1(2), Command2(0), Command2(1), Command7, Command5.
    std::string buttons() const
    {
        std::string s;
        for (QPushButton* b : {f->Command1[0], f->Command1[1], f->Command1[2], f->Command2[0], f->Command2[1],
                               f->Command7, f->Command5})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
    static int count(const platform::PictureBox* view, platform::DrawOp::Kind kind)
    {
        int n = 0;
        for (const auto& op : view->ops())
            n += op.kind == kind;
        return n;
    }

    platform::MessageRecorder messages;
    Form1* f = nullptr;
};
