#include "platform/Surface.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace platform {

QColor toQColor(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

Surface::Surface() = default;
Surface::~Surface() = default;

QPointF Surface::dev(float x, float y) const
{
    return QPointF((double(x) - originX()) * pixelsPerTwipX(), (double(y) - originY()) * pixelsPerTwipY());
}

void Surface::record(DrawOp op)
{
    op.width = DrawWidth;
    op.style = DrawStyle;
    ops_.push_back(std::move(op));
}

bool Surface::preparePen(QPainter& p, int rgb, bool lineLike)
{
    if (DrawStyle == Invisible)
        return false;
    QPen pen(toQColor(rgb));
    pen.setWidthF(std::max(1, DrawWidth));
    pen.setCapStyle(Qt::FlatCap);
    // Dashes show only at width 1; wider lines are solid.
    if (lineLike && DrawWidth <= 1) {
        switch (DrawStyle) {
        case Dash: pen.setStyle(Qt::DashLine); break;
        case Dot: pen.setStyle(Qt::DotLine); break;
        case DashDot: pen.setStyle(Qt::DashDotLine); break;
        case DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    return true;
}

void Surface::Line(float x1, float y1, float x2, float y2, int color)
{
    const int c = color < 0 ? ForeColor : color;
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = c;
    record(op);
    if (QPainter* p = painter()) {
        if (preparePen(*p, c, true))
            p->drawLine(dev(x1, y1), dev(x2, y2));
        donePainting();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::LineTo(float x2, float y2, int color) { Line(CurrentX, CurrentY, x2, y2, color); }

void Surface::Box(float x1, float y1, float x2, float y2, int color)
{
    const int c = color < 0 ? ForeColor : color;
    DrawOp op;
    op.kind = DrawOp::Kind::Box;
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = c;
    record(op);
    if (QPainter* p = painter()) {
        if (preparePen(*p, c, true))
            p->drawRect(QRectF(dev(x1, y1), dev(x2, y2)).normalized());
        donePainting();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::PSet(float x, float y, int color)
{
    const int c = color < 0 ? ForeColor : color;
    DrawOp op;
    op.kind = DrawOp::Kind::Point;
    op.x1 = x; op.y1 = y; op.color = c;
    record(op);
    if (QPainter* p = painter()) {
        if (DrawStyle != Invisible) {
            const double w = std::max(1, DrawWidth);
            const QPointF d = dev(x, y);
            p->fillRect(QRectF(d.x() - w / 2, d.y() - w / 2, w, w), toQColor(c));
        }
        donePainting();
    }
    CurrentX = x;
    CurrentY = y;
}

void Surface::Circle(float x, float y, float radius, int color)
{
    const int c = color < 0 ? ForeColor : color;
    DrawOp op;
    op.kind = DrawOp::Kind::Circle;
    op.x1 = x; op.y1 = y; op.radius = radius; op.color = c;
    record(op);
    if (QPainter* p = painter()) {
        if (preparePen(*p, c, true))
            p->drawEllipse(dev(x, y), radius * pixelsPerTwipX(), radius * pixelsPerTwipY());
        donePainting();
    }
    CurrentX = x;
    CurrentY = y;
}

QFont Surface::currentFont() const
{
    // Points to device pixels: 20 twips per point.
    const int px = int(FontSize * 20.0 * pixelsPerTwipY() + 0.5);
    return mapFontPixels(FontName, px, FontBold);
}

float Surface::TextWidth(const QString& text) const
{
    const QString shown = isSymbolFace(FontName) ? symbolToGreek(text) : text;
    return float(QFontMetricsF(currentFont()).horizontalAdvance(shown) / pixelsPerTwipX());
}

float Surface::TextHeight(const QString& text) const
{
    const int lines = std::max<qsizetype>(1, text.count('\n') + 1);
    return float(lines * QFontMetricsF(currentFont()).height() / pixelsPerTwipY());
}

void Surface::Print(const QString& text)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = CurrentX; op.y1 = CurrentY; op.color = ForeColor; op.text = text;
    op.fontName = FontName; op.fontSize = FontSize; op.fontBold = FontBold;
    record(op);
    const float height = TextHeight(text);
    if (QPainter* p = painter()) {
        const QFont f = currentFont();
        p->setFont(f);
        p->setPen(toQColor(ForeColor));
        const QString shown = isSymbolFace(FontName) ? symbolToGreek(text) : text;
        const QPointF d = dev(CurrentX, CurrentY);
        p->drawText(QPointF(d.x(), d.y() + QFontMetricsF(f).ascent()), shown);
        donePainting();
    }
    // Then one line down, at the left edge.
    CurrentX = originX();
    CurrentY = CurrentY + height;
}

void Surface::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.x1 = x; op.y1 = y; op.w = width; op.h = height;
    record(op);
    if (picture.isNull())
        return;
    if (QPainter* p = painter()) {
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRectF(dev(x, y), dev(x + width, y + height)), picture);
        donePainting();
    }
}

void Surface::Cls()
{
    clearDevice();
    ops_.clear();
    CurrentX = 0;
    CurrentY = 0;
}

// ---- ImageSurface

ImageSurface::ImageSurface() = default;
ImageSurface::~ImageSurface() { flush(); }

void ImageSurface::flush() const
{
    delete painter_;
    painter_ = nullptr;
}

const QImage& ImageSurface::image() const
{
    flush();
    return image_;
}

void ImageSurface::resizeImage(QSize size)
{
    if (size.width() < 1 || size.height() < 1 || size == image_.size())
        return;
    flush();
    QImage next(size, QImage::Format_RGB32);
    next.fill(toQColor(BackColor));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
}

QPainter* ImageSurface::painter()
{
    if (image_.isNull())
        return nullptr;
    if (!painter_)
        painter_ = new QPainter(&image_);
    return painter_;
}

void ImageSurface::donePainting() { changed(); }

double ImageSurface::pixelsPerTwipX() const { return 1.0 / screenTwipsPerPixelX(); }
double ImageSurface::pixelsPerTwipY() const { return 1.0 / screenTwipsPerPixelY(); }

void ImageSurface::clearDevice()
{
    flush();
    if (!image_.isNull())
        image_.fill(toQColor(BackColor));
    changed();
}

} // namespace platform
