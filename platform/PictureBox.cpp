#include "platform/PictureBox.h"

#include "platform/Twips.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The most pixels a loaded picture is held at: what a view filling a 4K
// screen shows. A larger scan (a three-view drawing at 600 dpi runs to tens
// of megapixels) is decoded at that many pixels; its full size stays the box's.
constexpr qint64 kHeldPixels = qint64(3840) * 2160;
// The most the image reader may take for one picture (MB; some 250
// megapixels): a format that cannot decode at a smaller size (BMP, GIF) is
// decoded whole, then reduced, and only what is held is kept.
constexpr qint64 kReadLimitMb = 1024;

// The size a picture of `full` pixels is held at, in its proportions.
QSize heldSize(QSize full)
{
    const double area = double(full.width()) * double(full.height());
    if (area <= double(kHeldPixels))
        return full;
    const double k = std::sqrt(double(kHeldPixels) / area);
    return QSize(std::max(1, int(full.width() * k)), std::max(1, int(full.height() * k))).boundedTo(full);
}

// The image reader refuses a picture over its allocation limit (128 MB by
// default): for the decoding of a large picture the limit is raised, for
// that read only, to what the whole picture takes.
class ReadLimit {
public:
    explicit ReadLimit(QSize stored) : previous_(QImageReader::allocationLimit())
    {
        const qint64 needMb = (qint64(stored.width()) * stored.height() * 4 >> 20) + 1;
        if (previous_ > 0 && needMb > previous_)
            QImageReader::setAllocationLimit(int(std::min(needMb, kReadLimitMb)));
    }
    ~ReadLimit() { QImageReader::setAllocationLimit(previous_); }
    ReadLimit(const ReadLimit&) = delete;
    ReadLimit& operator=(const ReadLimit&) = delete;

private:
    int previous_;
};

// Reads the picture at most kHeldPixels large; its full size, as the file
// shows it (turned by its orientation), in `full`.
QImage readHeld(const QString& file, QSize& full)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size(); // as stored, before the turn
    // Decoded at the held size straight away where the format can (JPEG
    // does it in its decoding, from an image up to twice as large each way).
    if (stored.isValid() && heldSize(stored) != stored && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(heldSize(stored));
    QImage img;
    {
        const ReadLimit limit(stored.isValid() ? stored : QSize(0, 0));
        img = reader.read();
    }
    if (img.isNull())
        return img;
    full = stored.isValid() ? stored : img.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        full.transpose();
    if (heldSize(img.size()) != img.size())
        img = img.scaled(heldSize(img.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}
} // namespace

int buttonSum(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
}

int shiftSum(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
}

QCursor viewCursor()
{
    static const QCursor cursor = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 0, 255), 1.5));
        p.drawEllipse(QPointF(15.5, 15.5), 9, 9);
        p.setPen(QPen(QColor(0, 0, 255), 1));
        p.drawLine(QPointF(0, 15.5), QPointF(31, 15.5));
        p.drawLine(QPointF(15.5, 0), QPointF(15.5, 31));
        p.end();
        return QCursor(pm, 15, 15);
    }();
    return cursor;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    resizeImage(QSize(std::max(1, width()), std::max(1, height())));
}

float PictureBox::ScaleWidth() const { return pixelsToTwipsX(width()); }
float PictureBox::ScaleHeight() const { return pixelsToTwipsY(height()); }

bool PictureBox::LoadPicture(const QString& file)
{
    if (file.isEmpty())
        return false;
    QSize full;
    QImage img = readHeld(file, full);
    if (img.isNull())
        return false;
    picture_ = std::move(img);
    if (AutoSize)
        setGeometryTw(this, leftTw(this), topTw(this), pixelsToTwipsX(full.width()), pixelsToTwipsY(full.height()));
    return true;
}

void PictureBox::setMousePointer(int code)
{
    pointer_ = code;
    switch (code) {
    case CustomPointer: setCursor(viewCursor()); break;
    case SizeNSPointer: setCursor(Qt::SizeVerCursor); break;
    case CrossPointer: setCursor(Qt::CrossCursor); break;
    default: unsetCursor(); break;
    }
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    update();
}

QImage PictureBox::grabDrawing() const
{
    const QImage& img = image();
    const QSize shown = size().boundedTo(img.size());
    return shown == img.size() ? img : img.copy(QRect(QPoint(0, 0), shown));
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Only what is to be shown again: a drawing on a maximised window
    // changes over its own extent, not over the whole window.
    const QImage& img = image();
    for (const QRect& r : e->region())
        p.drawImage(r.topLeft(), img, r);
    if (border_) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    resizeImage(QSize(std::max(1, width()), std::max(1, height())));
    emit resized();
}

void PictureBox::changed()
{
    // One repaint request per burst of drawing: thousands of points or lines
    // are drawn between two repaints. The request waits for the event loop,
    // when the burst is over and its extent known.
    if (!updatePending_) {
        updatePending_ = true;
        QMetaObject::invokeMethod(this, [this] { requestPaint(); }, Qt::QueuedConnection);
    }
}

void PictureBox::requestPaint()
{
    updatePending_ = false;
    const std::vector<QRect> area = takeDirty();
    if (area.empty())
        return;
    QRegion r;
    r.setRects(area.data(), int(area.size()));
    update(r);
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    emit mouseDown(buttonSum(e->buttons() | e->button()), shiftSum(e->modifiers()),
                   pixelsToTwipsX(e->position().x()), pixelsToTwipsY(e->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMove(buttonSum(e->buttons()), shiftSum(e->modifiers()), pixelsToTwipsX(e->position().x()),
                   pixelsToTwipsY(e->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp(buttonSum(e->button()), shiftSum(e->modifiers()), pixelsToTwipsX(e->position().x()),
                 pixelsToTwipsY(e->position().y()));
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    emit keyDown(e->key(), shiftSum(e->modifiers()));
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).unicode() < 256)
        emit keyPress(t.at(0).unicode());
}

} // namespace platform
