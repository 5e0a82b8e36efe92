// The traced views keep what they show when the main window is made small
// for a while (un-maximised) and maximised again.
#include "TracingFixture.h"

#include "platform/Twips.h"

#include <QCoreApplication>
#include <QPainter>

using namespace platform;

namespace {

class ShrinkGrowTest : public TracingTest {
protected:
    void SetUp() override
    {
        TracingTest::SetUp();
        f->show();
        f->maximize();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    // As the user does it: the window restored to a small size, then maximised.
    void shrinkAndGrow()
    {
        f->setWindowState(Qt::WindowNoState);
        f->resize(420, 320);
        settle();
        ASSERT_LT(f->Picture1->height(), big.height());
        f->maximize();
        settle();
        ASSERT_EQ(f->Picture1->size(), big);
    }
    // What the two views show on screen.
    std::pair<QImage, QImage> shown() const
    {
        return {f->Picture1->grab().toImage(), f->Picture2->grab().toImage()};
    }
    // A view picture of its own colours, painted over the whole view.
    void importColouredImages()
    {
        QImage img(400, 100, QImage::Format_RGB32);
        img.fill(QColor(230, 240, 200));
        QPainter(&img).fillRect(200, 50, 200, 50, QColor(190, 210, 240));
        ASSERT_TRUE(img.save(path("vue.bmp")));
        const QString file = path("vue.bmp");
        setFileDialogResponder([file](const FileDialogRequest&) { return file; });
        f->profil_Click();
        f->dessus_Click();
    }
    bool redAt(const QImage& img, float xTw, float yTw) const
    {
        return img.pixel(twipsToPixelsX(xTw), twipsToPixelsY(yTw)) == qRgb(255, 0, 0);
    }

    QSize big;
};

} // namespace

TEST_F(ShrinkGrowTest, EverythingDrawnShowsAgainWhenTheWindowGrowsBack)
{
    big = f->Picture1->size();
    importColouredImages();
    params();
    axis();
    topAxis();
    f->Command7_Click(); // the nose and tail lines of the placing
    const auto placing = shown();
    // The tail line runs down the whole view, below what the small window shows.
    ASSERT_TRUE(redAt(placing.first, Module1.xqueue, Module1.hauteurvue - 30));

    shrinkAndGrow();
    EXPECT_TRUE(shown() == placing) << "the views after the placing began";

    support(1400);
    support(2200);
    f->Picture1_KeyPress('f');
    upper();
    lower();
    side();
    const auto traced = shown();
    shrinkAndGrow();
    EXPECT_TRUE(shown() == traced) << "the traced views";
    EXPECT_TRUE(messages.messages.empty());
}
