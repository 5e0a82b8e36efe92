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

bool clipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
                 double bottom)
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return false;
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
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

namespace {
// The segment a-b within reach of the device; false when none of it is.
bool toReach(QPointF& a, QPointF& b)
{
    if (withinReach(a) && withinReach(b))
        return true;
    double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
    if (!clipSegment(x0, y0, x1, y1, -kDeviceReach, -kDeviceReach, kDeviceReach, kDeviceReach))
        return false;
    a = QPointF(x0, y0);
    b = QPointF(x1, y1);
    return true;
}

// The device's extent in the painter's coordinates, widened by more than
// any pen's half width: what lies beyond it shows nowhere.
QRectF deviceArea(const QPainter& p)
{
    const QPaintDevice* d = p.device();
    QRectF r(0, 0, d ? d->width() : 0, d ? d->height() : 0);
    if (!p.worldTransform().isIdentity())
        r = p.worldTransform().inverted().mapRect(r);
    return r.adjusted(-16, -16, 16, 16);
}

// A picture's target (device pixels) and source (its pixels) brought within
// reach: a picture stretched beyond it is painted over the part of its
// target within reach, from the part of the picture that falls there (not
// mirrored, should its target run backwards); false when none of it is.
bool pictureInReach(QRectF& target, QRectF& source)
{
    if (withinReach(target.topLeft()) && withinReach(target.bottomRight()))
        return true;
    const QRectF t = target.normalized();
    if (!std::isfinite(t.left()) || !std::isfinite(t.top()) || !std::isfinite(t.right()) || !std::isfinite(t.bottom()))
        return false;
    const QRectF part = t & QRectF(QPointF(-kDeviceReach, -kDeviceReach), QPointF(kDeviceReach, kDeviceReach));
    if (part.isEmpty())
        return false;
    const double kx = source.width() / t.width(), ky = source.height() / t.height();
    source = QRectF(source.left() + (part.left() - t.left()) * kx, source.top() + (part.top() - t.top()) * ky,
                    part.width() * kx, part.height() * ky);
    target = part;
    return source.width() > 0 && source.height() > 0;
}
} // namespace

std::span<const double> dashPattern(int style)
{
    static constexpr double dash[] = {4, 2};
    static constexpr double dot[] = {1, 2};
    static constexpr double dashDot[] = {4, 2, 1, 2};
    static constexpr double dashDotDot[] = {4, 2, 1, 2, 1, 2};
    switch (style) {
    case Dash: return dash;
    case Dot: return dot;
    case DashDot: return dashDot;
    case DashDotDot: return dashDotDot;
    default: return {};
    }
}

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
        paintLine(toDevice(x1, y1), toDevice(x2, y2), c);
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::paintLine(QPointF a, QPointF b, int c)
{
    const QPointF start = a;
    if (!toReach(a, b))
        return;
    if (queueLine(a, b, c)) {
        // The widget repaints after the handler: one notice for each batch.
        if (pending_.size() == 2)
            donePainting();
        return;
    }
    paintPendingLines();
    // The part beyond reach counts: the dashes stay where the whole line puts them.
    const std::span<const double> dashes = DrawWidth <= 1 ? dashPattern(DrawStyle) : std::span<const double>();
    if (!dashes.empty() && paintDashedLine(a, b, std::hypot(a.x() - start.x(), a.y() - start.y()), dashes, c)) {
        donePainting();
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    // Only the part over the device goes to the painter: its dashes along a
    // line of millions of pixels would not be drawn at all.
    const QRectF area = deviceArea(*p);
    double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
    if (clipSegment(x0, y0, x1, y1, area.left(), area.top(), area.right(), area.bottom())
        && preparePen(*p, c, true)) {
        const double cut = std::hypot(x0 - start.x(), y0 - start.y());
        if (cut > 0 && p->pen().style() != Qt::SolidLine) {
            // The dashes stay where the whole line puts them.
            QPen pen = p->pen();
            double period = 0;
            for (qreal d : pen.dashPattern())
                period += d;
            if (period > 0)
                pen.setDashOffset(std::fmod(cut / pen.widthF(), period));
            p->setPen(pen);
        }
        a = QPointF(x0, y0);
        b = QPointF(x1, y1);
        p->drawLine(a, b);
        touched(around(a, b, 1 + DrawWidth / 2.0));
    }
    donePainting();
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
        QPointF from = a, to = b;
        if (toReach(from, to))
            queueLine(from, to, c);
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
    const QPointF a0 = dev(x1, y1), b0 = dev(x2, y2);
    const bool numbers = !std::isnan(a0.x()) && !std::isnan(a0.y()) && !std::isnan(b0.x()) && !std::isnan(b0.y());
    if (QPainter* p = numbers ? painter() : nullptr) {
        // Edges beyond the device show nowhere: they may move to its border.
        const QRectF area = deviceArea(*p);
        auto into = [&area](const QPointF& d) {
            return QPointF(std::clamp(d.x(), area.left(), area.right()), std::clamp(d.y(), area.top(), area.bottom()));
        };
        const QPointF a = into(a0), b = into(b0);
        if (preparePen(*p, c, true)) {
            p->drawRect(QRectF(a, b).normalized());
            touched(around(a, b, 1 + DrawWidth / 2.0));
        }
        donePainting();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::PSet(float x, float y, int color) { Points(&x, &y, 1, color); }

void Surface::Points(const float* x, const float* y, size_t count, int color)
{
    if (count == 0)
        return;
    paintPendingLines();
    const int c = color < 0 ? ForeColor : color;
    if (keepsLog())
        for (size_t i = 0; i < count; ++i) {
            DrawOp op;
            op.kind = DrawOp::Kind::Point;
            op.x1 = x[i]; op.y1 = y[i]; op.color = c;
            record(std::move(op));
        }
    const int w = std::max(1, DrawWidth);
    const DeviceScale toDevice(*this);
    points_.clear();
    for (size_t i = 0; i < count; ++i) {
        const QPointF d = toDevice(x[i], y[i]);
        if (withinReach(d)) // the others are on no device
            points_.push_back(d);
    }
    if (!points_.empty() && DrawStyle != Invisible) {
        if (paintPoints(points_, w, c)) {
            donePainting();
        } else if (QPainter* p = painter()) {
            const QColor q = toQColor(c);
            for (const QPointF& d : points_) {
                p->fillRect(QRectF(d.x() - w / 2.0, d.y() - w / 2.0, w, w), q);
                touched(around(d, d, 1 + w / 2.0));
            }
            donePainting();
        }
    }
    CurrentX = x[count - 1];
    CurrentY = y[count - 1];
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
    const QPointF d = dev(x, y);
    const double rx = std::fabs(radius * pixelsPerTwipX()), ry = std::fabs(radius * pixelsPerTwipY());
    // A circle reaching beyond reach is painted nowhere: the program's
    // circles are small markers, and such a one lies outside every device.
    const bool inReach = withinReach(QPointF(d.x() - rx, d.y() - ry)) && withinReach(QPointF(d.x() + rx, d.y() + ry));
    if (QPainter* p = inReach ? painter() : nullptr) {
        if (preparePen(*p, c, true)) {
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
    // Kept to sizes a font can have.
    const double size = FontSize * 20.0 * pixelsPerTwipY();
    const int px = size >= 0 ? int(std::min(size, 4096.0) + 0.5) : 0;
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
    // A text far beyond reach lies outside every device.
    if (QPainter* p = withinReach(dev(CurrentX, CurrentY)) ? painter() : nullptr) {
        const QFont f = currentFont();
        p->setFont(f);
        p->setPen(toQColor(ForeColor));
        const QString shown = isSymbolFace(FontName) ? symbolToGreek(text) : text;
        const QPointF d = dev(CurrentX, CurrentY);
        const double advance = paintText(*p, d, shown);
        // Glyphs may reach somewhat beyond their advance and line.
        touched(around(d, QPointF(d.x() + advance, d.y() + height * pixelsPerTwipY()),
                       2 + QFontMetricsF(f).height() / 2));
        donePainting();
    }
    // Then one line down, at the left edge.
    CurrentX = originX();
    CurrentY = CurrentY + height;
}

double Surface::paintText(QPainter& p, const QPointF& topLeft, const QString& text)
{
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
    return fm.horizontalAdvance(text);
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
    QRectF target(dev(x, y), dev(x + width, y + height));
    QRectF source(picture.rect());
    if (!pictureInReach(target, source))
        return;
    if (QPainter* p = painter()) {
        paintStretched(*p, target, picture, source);
        touched(around(target.topLeft(), target.bottomRight(), 1));
        donePainting();
    }
}

void Surface::paintStretched(QPainter& p, const QRectF& target, const QImage& picture, const QRectF& source)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(target, picture, source);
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
