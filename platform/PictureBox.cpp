#include "platform/PictureBox.h"

#include "platform/Twips.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

namespace platform {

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
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage img = reader.read();
    if (img.isNull())
        return false;
    picture_ = std::move(img);
    if (AutoSize)
        setGeometryTw(this, leftTw(this), topTw(this), pixelsToTwipsX(picture_.width()),
                      pixelsToTwipsY(picture_.height()));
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
