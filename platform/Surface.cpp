#include "platform/Surface.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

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

bool Surface::queueLine(const QPointF& a, const QPointF& b, int rgb)
{
    if (!batchesLines() || DrawStyle != Solid || DrawWidth > 1)
        return false;
    if (!pending_.empty() && rgb != pendingColor_)
        paintPendingLines();
    if (!pending_.empty() && pendingChained_ && pending_.back() != a) {
        if (pending_.size() > 2) {
            paintPendingLines(); // a chain ends: the next one starts afresh
        } else {
            pendingChained_ = false; // single lines one after another: kept as pairs
        }
    }
    if (pending_.empty()) {
        pending_ = {a, b};
        pendingColor_ = rgb;
        pendingChained_ = true;
        return true;
    }
    if (!pendingChained_)
        pending_.push_back(a);
    pending_.push_back(b);
    return true;
}

void Surface::paintPendingLines()
{
    if (pending_.empty())
        return;
    std::vector<QPointF> pts;
    pts.swap(pending_);
    paintLineBatch(pts, pendingChained_, pendingColor_);
    pts.clear();
    if (pending_.empty())
        pending_.swap(pts); // keeps the room for the next batch
}

void Surface::paintLineBatch(const std::vector<QPointF>& pts, bool chained, int rgb)
{
    QPainter* p = painter();
    if (!p)
        return;
    QPen pen(toQColor(rgb));
    pen.setWidthF(1);
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    if (chained)
        p->drawPolyline(pts.data(), int(pts.size()));
    else
        p->drawLines(pts.data(), int(pts.size() / 2));
}

void Surface::Line(float x1, float y1, float x2, float y2, int color)
{
    const int c = color < 0 ? ForeColor : color;
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = c;
    record(op);
    if (DrawStyle == Invisible) {
        // Nothing to paint.
    } else if (queueLine(dev(x1, y1), dev(x2, y2), c)) {
        // The widget repaints after the handler: one notice for each batch.
        if (pending_.size() == 2)
            donePainting();
    } else if (QPainter* p = painter()) {
        paintPendingLines();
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
    paintPendingLines();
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
    paintPendingLines();
    const int c = color < 0 ? ForeColor : color;
    DrawOp op;
    op.kind = DrawOp::Kind::Point;
    op.x1 = x; op.y1 = y; op.color = c;
    record(op);
    if (DrawStyle != Invisible && paintPoint(dev(x, y), std::max(1, DrawWidth), c)) {
        donePainting();
    } else if (QPainter* p = painter()) {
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
    paintPendingLines();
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
    // The same font is kept while the settings stay, so its glyphs and
    // metrics are looked up once, not at every text.
    if (px != fontPixels_ || FontBold != fontBold_ || FontName != fontName_) {
        font_ = mapFontPixels(FontName, px, FontBold);
        fontPixels_ = px;
        fontBold_ = FontBold;
        fontName_ = FontName;
    }
    return font_;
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
    paintPendingLines();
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
    paintPendingLines();
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.x1 = x; op.y1 = y; op.w = width; op.h = height;
    record(op);
    if (picture.isNull())
        return;
    if (QPainter* p = painter()) {
        paintStretched(*p, QRectF(dev(x, y), dev(x + width, y + height)), picture);
        donePainting();
    }
}

void Surface::paintStretched(QPainter& p, const QRectF& target, const QImage& picture)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(target, picture);
}

void Surface::Cls()
{
    pending_.clear(); // cleared anyway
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
    // Queued lines belong to the drawing being read.
    const_cast<ImageSurface*>(this)->paintPendingLines();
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

namespace {

// Clips the segment to [0, w) x [0, h) (Liang-Barsky); false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double w, double h)
{
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0, w - 1e-9 - x0, y0, h - 1e-9 - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
    }
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

// A segment through the pixels it crosses, both ends included (a pixel
// covers [i, i + 1) each way).
void setSegment(QRgb* bits, qsizetype stride, int w, int h, QPointF a, QPointF b, QRgb c)
{
    double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    if (!clipSegment(x0, y0, x1, y1, w, h))
        return;
    int ix0 = std::clamp(int(std::floor(x0)), 0, w - 1), iy0 = std::clamp(int(std::floor(y0)), 0, h - 1);
    const int ix1 = std::clamp(int(std::floor(x1)), 0, w - 1), iy1 = std::clamp(int(std::floor(y1)), 0, h - 1);
    const int dx = std::abs(ix1 - ix0), sx = ix0 < ix1 ? 1 : -1;
    const int dy = -std::abs(iy1 - iy0), sy = iy0 < iy1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        bits[iy0 * stride + ix0] = c;
        if (ix0 == ix1 && iy0 == iy1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; ix0 += sx; }
        if (e2 <= dx) { err += dx; iy0 += sy; }
    }
}

} // namespace

void ImageSurface::paintLineBatch(const std::vector<QPointF>& pts, bool chained, int rgb)
{
    if (image_.isNull())
        return;
    const QImage::Format f = image_.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) {
        Surface::paintLineBatch(pts, chained, rgb);
        return;
    }
    // The painter kept open on the image paints straight into the same pixels.
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb c = toQColor(rgb).rgb();
    const int w = image_.width(), h = image_.height();
    if (chained) {
        for (size_t i = 1; i < pts.size(); ++i)
            setSegment(bits, stride, w, h, pts[i - 1], pts[i], c);
    } else {
        for (size_t i = 1; i < pts.size(); i += 2)
            setSegment(bits, stride, w, h, pts[i - 1], pts[i], c);
    }
}

bool ImageSurface::paintPoint(const QPointF& centre, int width, int rgb)
{
    if (image_.isNull())
        return false;
    const QImage::Format f = image_.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    // The pixels an aliased fill of the width x width square covers.
    const double half = width / 2.0;
    const int x0 = std::max(0, qRound(centre.x() - half));
    const int y0 = std::max(0, qRound(centre.y() - half));
    const int x1 = std::min(image_.width(), qRound(centre.x() + half));
    const int y1 = std::min(image_.height(), qRound(centre.y() + half));
    if (x0 >= x1 || y0 >= y1)
        return true; // outside the image: nothing to set
    // The painter kept open on the image paints straight into the same
    // pixels (an image being painted is deep-copied, never shared); an
    // image shared with a copy is detached first, as the painter would.
    QRgb* bits = image_.isDetached() ? reinterpret_cast<QRgb*>(const_cast<uchar*>(image_.constBits()))
                                     : reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb c = qRgb(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
    for (int y = y0; y < y1; ++y)
        std::fill(bits + y * stride + x0, bits + y * stride + x1, c);
    return true;
}

void ImageSurface::paintStretched(QPainter& p, const QRectF& target, const QImage& picture)
{
    // An opaque picture covers the pixels whose centres lie in the target;
    // one with transparency is kept with its transparency.
    const bool opaque = !picture.hasAlphaChannel();
    const QRect covered(QPoint(int(std::ceil(target.left() - 0.5)), int(std::ceil(target.top() - 0.5))),
                        QPoint(int(std::ceil(target.right() - 0.5)) - 1, int(std::ceil(target.bottom() - 0.5)) - 1));
    const QRect area = (opaque ? covered : target.toAlignedRect()).intersected(image_.rect());
    if (area.isEmpty())
        return;
    if (picture.cacheKey() != stretchedKey_ || target != stretchedTarget_ || area != stretchedArea_) {
        // Stretched once with the same painter settings, shifted by whole
        // pixels: the same pixels as painted directly.
        QImage img(area.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.translate(-area.topLeft());
        Surface::paintStretched(q, target, picture);
        q.end();
        stretched_ = std::move(img);
        stretchedKey_ = picture.cacheKey();
        stretchedTarget_ = target;
        stretchedArea_ = area;
    }
    p.drawImage(area.topLeft(), stretched_);
}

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
