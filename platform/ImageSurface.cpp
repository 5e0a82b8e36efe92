// The surface on an image in memory of picture boxes and windows, and the
// tiles that say which of its parts were painted.
#include "platform/Surface.h"

#include "platform/Twips.h"
#include "platform/vectorstate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

// ---- TileMap

void TileMap::reset(QSize image)
{
    image_ = image;
    cols_ = (std::max(0, image.width()) + (1 << kShift) - 1) >> kShift;
    rows_ = (std::max(0, image.height()) + (1 << kShift) - 1) >> kShift;
    tiles_.assign(size_t(cols_) * size_t(rows_), 0);
    any_ = 0;
}

void TileMap::clear(unsigned char marks)
{
    if (any_ & marks)
        for (unsigned char& t : tiles_)
            t &= static_cast<unsigned char>(~marks);
    any_ &= static_cast<unsigned char>(~marks);
}

void TileMap::markAll(unsigned char marks)
{
    for (unsigned char& t : tiles_)
        t |= marks;
    if (!tiles_.empty())
        any_ |= marks;
}

void TileMap::markPixels(const QRect& r, unsigned char marks)
{
    const QRect in = r & QRect(QPoint(0, 0), image_);
    if (!in.isEmpty())
        mark(in.left(), in.top(), in.right(), in.bottom(), marks);
}

void TileMap::inkToDirty()
{
    if (!(any_ & Ink))
        return;
    for (unsigned char& t : tiles_)
        if (t & Ink)
            t = Dirty;
    any_ = (any_ & ~Ink) | Dirty;
}

std::vector<QRect> TileMap::runs(unsigned char marks) const
{
    std::vector<QRect> out;
    if (!(any_ & marks))
        return out;
    const int t = 1 << kShift;
    for (int ty = 0; ty < rows_; ++ty) {
        for (int tx = 0; tx < cols_;) {
            if (!has(tx, ty, marks)) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < cols_ && has(tx, ty, marks))
                ++tx;
            out.push_back(QRect(start * t, ty * t, (tx - start) * t, t) & QRect(QPoint(0, 0), image_));
        }
    }
    return out;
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
    if (size.width() < 1 || size.height() < 1)
        return;
    // Never smaller than it was: what was drawn beyond a box that shrinks
    // for a while shows again when it grows back.
    size = size.expandedTo(image_.size());
    if (size == image_.size())
        return;
    flush();
    QImage next(size, QImage::Format_RGB32);
    next.fill(toQColor(BackColor));
    TileMap tiles;
    tiles.reset(size);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
        // The tiles keep their place: what was painted stays where it was.
        // What showed the old background shows it on the new one only when
        // the two are the same colour.
        if (background_ != BackColor)
            tiles.markPixels(image_.rect(), TileMap::Ink);
        else
            for (const QRect& r : tiles_.runs(TileMap::Ink))
                tiles.markPixels(r, TileMap::Ink);
    }
    image_ = std::move(next);
    background_ = BackColor;
    tiles_ = std::move(tiles);
    tiles_.markAll(TileMap::Dirty);
    changed();
}

std::vector<QRect> ImageSurface::takeDirty()
{
    paintPendingLines(); // their tiles are known once they are painted
    std::vector<QRect> r = tiles_.runs(TileMap::Dirty);
    tiles_.clear(TileMap::Dirty);
    return r;
}

void ImageSurface::touched(const QRectF& d)
{
    if (!std::isfinite(d.left()) || !std::isfinite(d.top()) || !std::isfinite(d.right()) || !std::isfinite(d.bottom()))
        return; // painted nowhere
    // Far outside any image: kept within int range.
    auto px = [](double v) { return int(std::clamp(v, -1e8, 1e8)); };
    const QRect r(QPoint(px(std::floor(d.left())) - 1, px(std::floor(d.top())) - 1),
                  QPoint(px(std::ceil(d.right())) + 1, px(std::ceil(d.bottom())) + 1));
    tiles_.markPixels(r);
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

// Whether the image's pixels are 32-bit colours that may be set straight
// (the painter kept open on it paints into the same pixels).
bool pixelsInReach(const QImage& image)
{
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// The first and last pixels of a segment within the image (a pixel covers
// [i, i + 1) each way), the segment clipped to it; false when none of it
// lies there.
struct EndPixels {
    int x0, y0, x1, y1;
};
inline bool endPixels(int w, int h, double& x0, double& y0, double& x1, double& y1, EndPixels& e)
{
    // Both ends inside, as nearly every segment of a drawing fitted to its
    // window: no clipping. A NaN fails every comparison.
    if (x0 >= 0 && y0 >= 0 && x1 >= 0 && y1 >= 0 && x0 < w && x1 < w && y0 < h && y1 < h) {
        e = {int(x0), int(y0), int(x1), int(y1)};
        return true;
    }
    if (!clipSegment(x0, y0, x1, y1, 0, 0, w - 1e-9, h - 1e-9))
        return false;
    e = {std::clamp(int(std::floor(x0)), 0, w - 1), std::clamp(int(std::floor(y0)), 0, h - 1),
         std::clamp(int(std::floor(x1)), 0, w - 1), std::clamp(int(std::floor(y1)), 0, h - 1)};
    return true;
}

// Sets the pixels of a solid line. Pixels are read only until one differs:
// read, they cost more than they are set, the rows of a large drawing lying
// far apart in memory.
struct SolidInk {
    QRgb c;
    bool painted = false;
    void set(QRgb* p)
    {
        if (!painted)
            painted = *p != c;
        *p = c;
    }
    void movedX() {}
    void movedY() {}
};

// Sets the pixels of a dashed line whose centres fall in its dashes, the
// distance along the line of each pixel being that of its centre.
class DashInk {
public:
    // `along`: the first pixel's distance; `perX`, `perY`: what a step of
    // one pixel across or down adds to it.
    DashInk(QRgb c, std::span<const double> dashes, double along, double perX, double perY)
        : dashes_(dashes), perX_(perX), perY_(perY), solid_{c}
    {
        double period = 0;
        for (double d : dashes)
            period += d;
        double at = std::fmod(std::max(along, 0.0), period);
        while (at >= dashes_[piece_] && piece_ + 1 < dashes_.size())
            at -= dashes_[piece_++];
        left_ = dashes_[piece_] - at;
    }
    void set(QRgb* p)
    {
        if (piece_ % 2 == 0) // dashes and gaps in turn
            solid_.set(p);
    }
    void movedX() { advance(perX_); }
    void movedY() { advance(perY_); }
    bool painted() const { return solid_.painted; }

private:
    void advance(double by)
    {
        left_ -= by;
        while (left_ <= 0) {
            piece_ = piece_ + 1 < dashes_.size() ? piece_ + 1 : 0;
            left_ += dashes_[piece_];
        }
    }
    std::span<const double> dashes_;
    double perX_, perY_;
    size_t piece_ = 0;
    double left_ = 0; // what is left of the current piece
    SolidInk solid_;
};

// Bresenham's steps from one end pixel to the other, both included: one
// pixel per step along the longer axis.
template <class Ink>
inline void walk(QRgb* bits, qsizetype stride, const EndPixels& e, Ink& ink)
{
    const int dx = std::abs(e.x1 - e.x0), dy = -std::abs(e.y1 - e.y0);
    const int sx = e.x0 < e.x1 ? 1 : -1;
    const qsizetype sy = e.y0 < e.y1 ? stride : -stride;
    QRgb* p = bits + e.y0 * stride + e.x0;
    int err = dx + dy;
    for (int n = std::max(dx, -dy);; --n) {
        ink.set(p);
        if (n == 0)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p += sx;
            ink.movedX();
        }
        if (e2 <= dx) {
            err += dx;
            p += sy;
            ink.movedY();
        }
    }
}

// A line over pixels that already show its colour changes nothing to show
// again or to clear: they are ink painted since the last clear, whose tiles
// are marked, or the background itself.
inline void markPainted(TileMap& tiles, const EndPixels& e, bool painted)
{
    if (painted)
        tiles.mark(std::min(e.x0, e.x1), std::min(e.y0, e.y1), std::max(e.x0, e.x1), std::max(e.y0, e.y1));
}

} // namespace

void ImageSurface::paintLineBatch(const std::vector<QPointF>& pts, bool chained, int rgb)
{
    if (image_.isNull())
        return;
    const size_t step = chained ? 1 : 2;
    if (!pixelsInReach(image_)) {
        Surface::paintLineBatch(pts, chained, rgb);
        for (size_t i = 1; i < pts.size(); i += step)
            touched(QRectF(pts[i - 1], pts[i]).normalized());
        return;
    }
    // The toolkit's painter may have left the vector registers in use, and
    // the segments' coordinates are floating-point arithmetic (with them
    // cleared the calculation runs some 1.1 times as fast).
    vectorstate::clearUpper();
    // The painter kept open on the image paints straight into the same pixels.
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb c = toQColor(rgb).rgb();
    const int w = image_.width(), h = image_.height();
    for (size_t i = 1; i < pts.size(); i += step) {
        double x0 = pts[i - 1].x(), y0 = pts[i - 1].y(), x1 = pts[i].x(), y1 = pts[i].y();
        EndPixels e;
        if (!endPixels(w, h, x0, y0, x1, y1, e))
            continue;
        SolidInk ink{c};
        walk(bits, stride, e, ink);
        markPainted(tiles_, e, ink.painted);
    }
}

bool ImageSurface::paintDashedLine(const QPointF& a, const QPointF& b, double along, std::span<const double> dashes,
                                   int rgb)
{
    if (image_.isNull() || !pixelsInReach(image_))
        return false;
    double x0 = a.x(), y0 = a.y(), x1 = b.x(), y1 = b.y();
    EndPixels e;
    if (!endPixels(image_.width(), image_.height(), x0, y0, x1, y1, e))
        return true; // outside the image: nothing to set
    // The same pixels as the solid line (the same ends, the same steps), of
    // which those whose distance along the line from `a` falls in a dash.
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double ux = length > 0 ? (b.x() - a.x()) / length : 0, uy = length > 0 ? (b.y() - a.y()) / length : 0;
    // The first pixel's centre projected on the line; each step goes the
    // line's way.
    const double first =
        along + std::hypot(x0 - a.x(), y0 - a.y()) + (e.x0 + 0.5 - x0) * ux + (e.y0 + 0.5 - y0) * uy;
    QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    DashInk ink(toQColor(rgb).rgb(), dashes, first, std::abs(ux), std::abs(uy));
    walk(bits, stride, e, ink);
    markPainted(tiles_, e, ink.painted());
    return true;
}

bool ImageSurface::paintPoints(std::span<const QPointF> centres, int width, int rgb)
{
    if (image_.isNull() || !pixelsInReach(image_))
        return false;
    // The painter kept open on the image paints straight into the same
    // pixels (an image being painted is deep-copied, never shared); an
    // image shared with a copy is detached first, as the painter would.
    QRgb* bits = image_.isDetached() ? reinterpret_cast<QRgb*>(const_cast<uchar*>(image_.constBits()))
                                     : reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int iw = image_.width(), ih = image_.height();
    const QRgb c = qRgb(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
    const double half = width / 2.0;
    // A curve's dots lie a small part of a pixel apart: most cover the
    // pixels of the one before, which are set already.
    int lastX0 = -1, lastY0 = -1, lastX1 = -1, lastY1 = -1;
    for (const QPointF& centre : centres) {
        // The pixels an aliased fill of the width x width square covers;
        // none when it lies outside the image, so the values rounded below
        // lie near the image.
        if (!(centre.x() + half > 0 && centre.x() - half < iw && centre.y() + half > 0 && centre.y() - half < ih))
            continue;
        const int x0 = std::max(0, qRound(centre.x() - half));
        const int y0 = std::max(0, qRound(centre.y() - half));
        const int x1 = std::min(iw, qRound(centre.x() + half));
        const int y1 = std::min(ih, qRound(centre.y() + half));
        if (x0 >= x1 || y0 >= y1 || (x0 == lastX0 && y0 == lastY0 && x1 == lastX1 && y1 == lastY1))
            continue;
        for (int y = y0; y < y1; ++y)
            std::fill(bits + y * stride + x0, bits + y * stride + x1, c);
        tiles_.mark(x0, y0, x1 - 1, y1 - 1);
        lastX0 = x0;
        lastY0 = y0;
        lastX1 = x1;
        lastY1 = y1;
    }
    return true;
}

double ImageSurface::paintText(QPainter& p, const QPointF& topLeft, const QString& text)
{
    // A laid-out text breaks its lines where the painter's own text runs on.
    if (text.contains(QLatin1Char('\n')))
        return Surface::paintText(p, topLeft, text);
    const QFont& font = p.font();
    auto cache = std::find_if(laidOut_.begin(), laidOut_.end(), [&](const FontTexts& c) { return c.font == font; });
    // Bounded: a few fonts and their texts, whatever is drawn.
    if (cache == laidOut_.end()) {
        if (laidOut_.size() >= 4)
            laidOut_.erase(laidOut_.begin());
        cache = laidOut_.insert(laidOut_.end(), FontTexts{font, {}});
    } else if (cache->texts.size() > 1024) {
        cache->texts.clear();
    }
    auto it = cache->texts.find(text);
    if (it == cache->texts.end()) {
        LaidOutText t;
        t.text = QStaticText(text);
        t.text.setTextFormat(Qt::PlainText);
        t.text.prepare(QTransform(), font);
        t.advance = QFontMetricsF(font).horizontalAdvance(text);
        it = cache->texts.insert(text, t);
    }
    p.drawStaticText(topLeft, it->text);
    return it->advance;
}

void ImageSurface::paintStretched(QPainter& p, const QRectF& target, const QImage& picture, const QRectF& source)
{
    // An opaque picture covers the pixels whose centres lie in the target;
    // one with transparency is kept with its transparency.
    const bool opaque = !picture.hasAlphaChannel();
    const QRect covered(QPoint(int(std::ceil(target.left() - 0.5)), int(std::ceil(target.top() - 0.5))),
                        QPoint(int(std::ceil(target.right() - 0.5)) - 1, int(std::ceil(target.bottom() - 0.5)) - 1));
    const QRect area = (opaque ? covered : target.toAlignedRect()).intersected(image_.rect());
    if (area.isEmpty())
        return;
    if (picture.cacheKey() != stretchedKey_ || target != stretchedTarget_ || area != stretchedArea_
        || source != stretchedSource_) {
        // Stretched once with the same painter settings, shifted by whole
        // pixels: the same pixels as painted directly.
        QImage img(area.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.translate(-area.topLeft());
        Surface::paintStretched(q, target, picture, source);
        q.end();
        stretched_ = std::move(img);
        stretchedKey_ = picture.cacheKey();
        stretchedTarget_ = target;
        stretchedArea_ = area;
        stretchedSource_ = source;
    }
    p.drawImage(area.topLeft(), stretched_);
}

double ImageSurface::pixelsPerTwipX() const { return 1.0 / screenTwipsPerPixelX(); }
double ImageSurface::pixelsPerTwipY() const { return 1.0 / screenTwipsPerPixelY(); }

void ImageSurface::clearDevice()
{
    flush();
    if (!image_.isNull()) {
        // Outside the tiles painted since the last clear the image already
        // shows the background: a drawing on a large window is cleared, and
        // shown again, over its own tiles only.
        const bool direct = pixelsInReach(image_);
        if (background_ != BackColor || !direct) {
            image_.fill(toQColor(BackColor));
            tiles_.markAll(TileMap::Dirty);
        } else if (tiles_.any(TileMap::Ink)) {
            const QRgb c = toQColor(BackColor).rgb();
            QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
            const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
            for (const QRect& r : tiles_.runs(TileMap::Ink))
                for (int y = r.top(); y <= r.bottom(); ++y)
                    std::fill(bits + y * stride + r.left(), bits + y * stride + r.right() + 1, c);
        }
        background_ = BackColor;
    }
    tiles_.inkToDirty();
    changed();
}

} // namespace platform
