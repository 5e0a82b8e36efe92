// A scanned three-view drawing of tens of megapixels imports as a small
// picture does: the toolkit's image reader refuses, by default, any picture
// that takes more than 128 MB to decode.
#include "TracingFixture.h"

#include "platform/Twips.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

using namespace platform;

namespace {

// 8000 x 4500 pixels: 144 MB as the 32-bit image the reader decodes to.
constexpr int kBigWidth = 8000, kBigHeight = 4500;

// Four quadrants of their own colour, so a picture painted turned, cut or
// shifted shows it.
QImage quadrants(int w, int h, QImage::Format format)
{
    QImage img(w, h, format);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(200, 30, 30));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(30, 160, 30));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(30, 30, 200));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(220, 200, 40));
    return img;
}

bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class LargeScanTest : public TracingTest {
protected:
    void SetUp() override
    {
        TracingTest::SetUp();
        f->show();
        setFileDialogResponder([this](const FileDialogRequest&) { return nextFile; });
    }
    void importProfile(const QString& file)
    {
        nextFile = file;
        f->profil_Click();
    }
    void importTop(const QString& file)
    {
        nextFile = file;
        f->dessus_Click();
    }
    // The colours a view shows at the centres of the painted picture's quadrants.
    std::vector<QRgb> shownQuadrants(const PictureBox* view, float w, float h) const
    {
        const QImage img = view->grabDrawing();
        std::vector<QRgb> c;
        for (float fy : {0.25f, 0.75f})
            for (float fx : {0.25f, 0.75f})
                c.push_back(img.pixel(twipsToPixelsX(w * fx), twipsToPixelsY(h * fy)));
        return c;
    }

    QString nextFile;
};

} // namespace

TEST_F(LargeScanTest, AScanAboveTheReadersLimitImportsAndIsPaintedAsASmallOneIs)
{
    // The same drawing scanned small, as a reference.
    ASSERT_TRUE(quadrants(kBigWidth / 10, kBigHeight / 10, QImage::Format_RGB32).save(path("petit.bmp")));
    importProfile(path("petit.bmp"));
    const float smallRapport = Module1.rapport;
    const float largimage = Module1.largimage, hautimage = Module1.hautimage;
    const std::vector<QRgb> reference = shownQuadrants(f->Picture1, largimage, hautimage);
    ASSERT_TRUE(near(reference[0], qRgb(200, 30, 30)) && near(reference[3], qRgb(220, 200, 40)));

    const QImage big = quadrants(kBigWidth, kBigHeight, QImage::Format_RGB888);
    ASSERT_GT(qint64(kBigWidth) * kBigHeight * 4, qint64(QImageReader::allocationLimit()) << 20);
    // JPEG decodes at a smaller size itself; BMP is decoded whole, then reduced.
    QImageWriter jpeg(path("grand.jpg"));
    jpeg.setQuality(60);
    ASSERT_TRUE(jpeg.write(big));
    ASSERT_TRUE(big.save(path("grand.bmp")));

    for (const char* name : {"grand.jpg", "grand.bmp"}) {
        SCOPED_TRACE(name);
        f->Picture1->Cls();
        f->Picture2->Cls();
        Module1.rapport = 0;
        importProfile(path(name));
        // Fitted from the picture's full size: the same fit as the small scan's.
        EXPECT_FLOAT_EQ(f->Picture3->ScaleWidth(), pixelsToTwipsX(kBigWidth));
        EXPECT_FLOAT_EQ(f->Picture3->ScaleHeight(), pixelsToTwipsY(kBigHeight));
        EXPECT_FLOAT_EQ(Module1.rapport, smallRapport / 10);
        EXPECT_FLOAT_EQ(Module1.largimage, largimage);
        EXPECT_FLOAT_EQ(Module1.hautimage, hautimage);
        // Held at a few megapixels, not at the scan's 36.
        EXPECT_LE(f->Picture3->Picture().sizeInBytes() + f->Picture3->image().sizeInBytes(), qsizetype(40) << 20);

        importTop(path(name));
        EXPECT_FLOAT_EQ(Module1.largimagedessus, Module1.rapport * pixelsToTwipsX(kBigWidth));
        EXPECT_FLOAT_EQ(Module1.hautimagedessus, Module1.rapport * pixelsToTwipsY(kBigHeight));
        EXPECT_TRUE(Module1.vueprofil.isEmpty()); // the top view was taken
        const std::vector<QRgb> profile = shownQuadrants(f->Picture1, largimage, hautimage);
        const std::vector<QRgb> top = shownQuadrants(f->Picture2, Module1.largimagedessus, Module1.hautimagedessus);
        for (int q = 0; q < 4; ++q) {
            EXPECT_TRUE(near(profile[size_t(q)], reference[size_t(q)])) << "profile quadrant " << q;
            EXPECT_TRUE(near(top[size_t(q)], reference[size_t(q)])) << "top view quadrant " << q;
        }
    }
    EXPECT_TRUE(messages.messages.empty());

    // A file that is no picture still imports as nothing, quietly.
    writeAll("faux.jpg", QByteArray(4096, 'x'));
    const float rapport = Module1.rapport;
    importProfile(path("faux.jpg"));
    EXPECT_FLOAT_EQ(Module1.rapport, rapport);
    EXPECT_FLOAT_EQ(f->Picture3->ScaleWidth(), pixelsToTwipsX(kBigWidth));
    EXPECT_TRUE(messages.messages.empty());
}
