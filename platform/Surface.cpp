#include "platform/Surface.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
bool screenLog = false;

// The rectangle through two points, widened by `margin` each way.
QRectF around(const QPointF& a, const QPointF& b, double margin)
{
    return QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin);
}
} // namespace

void setScreenLogging(bool on) { screenLog = on; }
bool screenLogging() { return screenLog; }

QColor toQColor(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

Surface::Surface() = default;
Surface::~Surface() = default;

QPointF Surface::dev(float x, float y) const { return DeviceScale(*this)(x, y); }

Surface::DeviceScale::DeviceScale(const Surface& s)
    : sx(s.pixelsPerTwipX()), sy(s.pixelsPerTwipY()), ox(s.originX()), oy(s.originY())
{
}

void Surface::logLine(float x1, float y1, float x2, float y2, int color)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = color;
    record(std::move(op));
}

void Surface::record(DrawOp&& op)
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
    if (keepsLog())
        logLine(x1, y1, x2, y2, c);
    if (DrawStyle != Invisible) {
        // The device's scale asked once for both ends: a drawing is made of
        // thousands of lines.
        const DeviceScale toDevice(*this);
        const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
        if (queueLine(a, b, c)) {
            // The widget repaints after the handler: one notice for each batch.
            if (pending_.size() == 2)
                donePainting();
        } else if (QPainter* p = painter()) {
            paintPendingLines();
            if (preparePen(*p, c, true)) {
                p->drawLine(a, b);
                touched(around(a, b, 1 + DrawWidth / 2.0));
            }
            donePainting();
        }
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::LineTo(float x2, float y2, int color) { Line(CurrentX, CurrentY, x2, y2, color); }

void Surface::Polyline(const float* x, const float* y, size_t count, int color)
{
    if (count < 2)
        return;
    const int c = color < 0 ? ForeColor : color;
    if (!batchesLines() || DrawStyle != Solid || DrawWidth > 1) {
        for (size_t i = 1; i < count; ++i)
            Line(x[i - 1], y[i - 1], x[i], y[i], c);
        return;
    }
    if (keepsLog())
        for (size_t i = 1; i < count; ++i)
            logLine(x[i - 1], y[i - 1], x[i], y[i], c);
    // The points as Line takes them to the device.
    const DeviceScale toDevice(*this);
    QPointF a = toDevice(x[0], y[0]);
    for (size_t i = 1; i < count; ++i) {
        const QPointF b = toDevice(x[i], y[i]);
        queueLine(a, b, c);
        a = b;
    }
    donePainting();
    CurrentX = x[count - 1];
    CurrentY = y[count - 1];
}

void Surface::Box(float x1, float y1, float x2, float y2, int color)
{
    paintPendingLines();
    const int c = color < 0 ? ForeColor : color;
    if (keepsLog()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Box;
        op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = c;
        record(std::move(op));
    }
    if (QPainter* p = painter()) {
        const QPointF a = dev(x1, y1), b = dev(x2, y2);
        if (preparePen(*p, c, true)) {
            p->drawRect(QRectF(a, b).normalized());
            touched(around(a, b, 1 + DrawWidth / 2.0));
        }
        donePainting();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::PSet(float x, float y, int color)
{
    paintPendingLines();
    const int c = color < 0 ? ForeColor : color;
    if (keepsLog()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Point;
        op.x1 = x; op.y1 = y; op.color = c;
        record(std::move(op));
    }
    const int w = std::max(1, DrawWidth);
    const QPointF d = dev(x, y);
    if (DrawStyle != Invisible && paintPoint(d, w, c)) {
        donePainting();
    } else if (QPainter* p = painter()) {
        if (DrawStyle != Invisible) {
            p->fillRect(QRectF(d.x() - w / 2.0, d.y() - w / 2.0, w, w), toQColor(c));
            touched(around(d, d, 1 + w / 2.0));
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
    if (keepsLog()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Circle;
        op.x1 = x; op.y1 = y; op.radius = radius; op.color = c;
        record(std::move(op));
    }
    if (QPainter* p = painter()) {
        if (preparePen(*p, c, true)) {
            const QPointF d = dev(x, y);
            const double rx = std::fabs(radius * pixelsPerTwipX()), ry = std::fabs(radius * pixelsPerTwipY());
            p->drawEllipse(d, rx, ry);
            touched(around(QPointF(d.x() - rx, d.y() - ry), QPointF(d.x() + rx, d.y() + ry), 1 + DrawWidth / 2.0));
        }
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
    if (keepsLog()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.x1 = CurrentX; op.y1 = CurrentY; op.color = ForeColor; op.text = text;
        op.fontName = FontName; op.fontSize = FontSize; op.fontBold = FontBold;
        record(std::move(op));
    }
    const float height = TextHeight(text);
    if (QPainter* p = painter()) {
        const QFont f = currentFont();
        p->setFont(f);
        p->setPen(toQColor(ForeColor));
        const QString shown = isSymbolFace(FontName) ? symbolToGreek(text) : text;
        const QPointF d = dev(CurrentX, CurrentY);
        const QFontMetricsF fm(f);
        p->drawText(QPointF(d.x(), d.y() + fm.ascent()), shown);
        // Glyphs may reach somewhat beyond their advance and line.
        touched(around(d, QPointF(d.x() + fm.horizontalAdvance(shown), d.y() + height * pixelsPerTwipY()),
                       2 + fm.height() / 2));
        donePainting();
    }
    // Then one line down, at the left edge.
    CurrentX = originX();
    CurrentY = CurrentY + height;
}

void Surface::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    paintPendingLines();
    if (keepsLog()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Picture;
        op.x1 = x; op.y1 = y; op.w = width; op.h = height;
        record(std::move(op));
    }
    if (picture.isNull())
        return;
    if (QPainter* p = painter()) {
        const QPointF a = dev(x, y), b = dev(x + width, y + height);
        paintStretched(*p, QRectF(a, b), picture);
        touched(around(a, b, 1));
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

} // namespace platform
