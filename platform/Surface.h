#pragma once
// The drawing operations shared by picture boxes, windows and the printer.
// Coordinates in twips (x right, y down). Every operation is painted on the
// surface's device and, where the log is kept, appended to an operation log
// that tests read. The printer always keeps it (its pages are made of it);
// the surfaces on screen keep it only once screen logging is switched on.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <span>
#include <vector>

class QPainter;

namespace platform {

// RGB value as the program holds it: red + 256 * green + 65536 * blue.
constexpr int RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
QColor toQColor(int rgb);

// Whether the surfaces on screen keep their operation log. The tests switch
// it on to read what was drawn; the program leaves it off, since a drawing
// area that is never cleared would keep every line it ever drew.
void setScreenLogging(bool on);
bool screenLogging();

// Device coordinates, in pixels, within which every drawing is painted:
// far beyond any window or printed sheet, and far within what the
// toolkit's painter and an int hold. What lies beyond is painted nowhere
// (a line crossing that border is painted up to it).
constexpr double kDeviceReach = 1 << 22;
inline bool withinReach(double v) { return v >= -kDeviceReach && v <= kDeviceReach; } // false for NaN
inline bool withinReach(const QPointF& p) { return withinReach(p.x()) && withinReach(p.y()); }
// Clips the segment (x0, y0)-(x1, y1) to the rectangle [left, right] x
// [top, bottom] (Liang-Barsky); false when nothing of it is left in there,
// or an end is not a finite number.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
                 double bottom);

enum DrawStyleCode { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };
// The dashes of a style at width 1: lengths in device pixels along the line,
// drawn and skipped in turn from its start (the toolkit's pen patterns, with
// which the printer draws them). Empty for a solid line.
std::span<const double> dashPattern(int style);

struct DrawOp {
    enum class Kind { Line, Box, Point, Circle, Text, Picture };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line / box corners; point, circle centre and text position in x1, y1
    float radius = 0;                     // circle
    int color = 0;                        // RGB value
    int width = 1;                        // DrawWidth at the time
    int style = 0;                        // DrawStyle at the time
    QString text;                         // printed text
    QString fontName;
    float fontSize = 0;
    bool fontBold = false;
    float w = 0, h = 0;                   // painted picture size
};

class Surface {
public:
    Surface();
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Drawing state.
    int DrawWidth = 1;      // pixels of the device, 1 to 10
    int DrawStyle = 0;      // DrawStyleCode
    int ForeColor = 0;      // RGB, used by Print and where no colour is given
    int BackColor = RGB(255, 255, 255);
    QString FontName = QStringLiteral("MS Sans Serif");
    float FontSize = 8.25f; // points
    bool FontBold = false;
    float CurrentX = 0;
    float CurrentY = 0;
    bool AutoRedraw = false; // drawings persist (they always do here; kept for the program's settings)

    // A colour of -1 means ForeColor.
    void Line(float x1, float y1, float x2, float y2, int color = -1);
    void LineTo(float x2, float y2, int color = -1); // from the current position
    // The lines from each of `count` points to the next, as Line draws and
    // logs them one after another, in one call: an outline of hundreds of
    // lines goes to the device as one chain.
    void Polyline(const float* x, const float* y, size_t count, int color = -1);
    void Box(float x1, float y1, float x2, float y2, int color = -1);
    void PSet(float x, float y, int color = -1);
    // The points of `count` coordinates, as PSet draws and logs them one
    // after another, in one call: a traced curve is drawn as a thousand
    // dots per segment at every move of a drag.
    void Points(const float* x, const float* y, size_t count, int color = -1);
    void Circle(float x, float y, float radius, int color = -1);
    void Print(const QString& text);
    void PaintPicture(const QImage& picture, float x, float y, float width, float height);
    void Cls();

    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    // Every operation since the last Cls (the printer: since the last page),
    // or since startNewLog(); empty where no log is kept.
    const std::vector<DrawOp>& ops() const { return ops_; }
    // The log starts again from the next operation; what is drawn stays.
    // For a surface that is never cleared and draws anew at each command.
    void startNewLog() { ops_.clear(); }

protected:
    // Whether this surface keeps its operation log.
    virtual bool keepsLog() const { return true; }
    // The painter of the device, or nullptr when there is nothing to paint on.
    virtual QPainter* painter() = 0;
    virtual void donePainting() {}
    // Device pixels per twip.
    virtual double pixelsPerTwipX() const = 0;
    virtual double pixelsPerTwipY() const = 0;
    // Twip origin (the printer's ScaleLeft and ScaleTop).
    virtual float originX() const { return 0; }
    virtual float originY() const { return 0; }
    // Clears the device to BackColor.
    virtual void clearDevice() = 0;

    QFont currentFont() const;

    // The device pixels an operation painted through the painter reach,
    // its line width included. Queued lines are told by the device as it
    // paints them.
    virtual void touched(const QRectF& /*devicePixels*/) {}

    // Paints one line of text in the painter's font and pen with its top
    // left corner at `topLeft` (device pixels); returns its advance in
    // pixels. By default laid out anew at each call.
    virtual double paintText(QPainter& p, const QPointF& topLeft, const QString& text);
    // Paints the `source` part of a picture (its pixels) stretched over
    // `target` (device pixels, within reach); by default through the
    // painter, smoothly.
    virtual void paintStretched(QPainter& p, const QRectF& target, const QImage& picture, const QRectF& source);
    // Paints points `width` device pixels square centred on `centres`
    // (device pixels, within reach) straight into the device, which notes
    // what it painted; false when the device cannot, and the painter does it.
    virtual bool paintPoints(std::span<const QPointF> /*centres*/, int /*width*/, int /*rgb*/) { return false; }
    // Paints the dashes of a line one pixel wide from `a` to `b` (device
    // pixels, within reach) straight into the device, which notes what it
    // painted; `along` is how far along its dashes the line is at `a` (the
    // part before it lay beyond reach). False when the device cannot, and
    // the painter does it.
    virtual bool paintDashedLine(const QPointF& /*a*/, const QPointF& /*b*/, double /*along*/,
                                 std::span<const double> /*dashes*/, int /*rgb*/)
    {
        return false;
    }
    // Whether solid lines of width 1 may be painted in batches: a run of
    // such lines in one colour goes to the painter in one call (a polyline
    // when each starts where the last ended). The device must then call
    // paintPendingLines() before its drawing is read or its painter ends.
    virtual bool batchesLines() const { return false; }
    void paintPendingLines();
    // Paints one batch: a chain of points, or pairs of points when not
    // chained, in device pixels. By default through the painter.
    virtual void paintLineBatch(const std::vector<QPointF>& pts, bool chained, int rgb);

private:
    void record(DrawOp&& op);
    void paintLine(QPointF a, QPointF b, int rgb);
    void logLine(float x1, float y1, float x2, float y2, int color);
    bool preparePen(QPainter& p, int rgb, bool lineLike);
    // Twips to device pixels, the device's scale and origin asked once.
    struct DeviceScale {
        explicit DeviceScale(const Surface& s);
        QPointF operator()(float x, float y) const { return QPointF((double(x) - ox) * sx, (double(y) - oy) * sy); }
        double sx, sy, ox, oy;
    };
    QPointF dev(float x, float y) const;
    // Queues a solid width-1 line; false when it must be painted at once.
    bool queueLine(const QPointF& a, const QPointF& b, int rgb);

    std::vector<DrawOp> ops_;
    // The font of the last text and the settings it was made for.
    mutable QFont font_;
    mutable QString fontName_;
    mutable int fontPixels_ = -1;
    mutable bool fontBold_ = false;
    std::vector<QPointF> pending_; // queued lines: a chain of points, or pairs when not chained
    std::vector<QPointF> points_;  // the points of one Points call, in device pixels
    int pendingColor_ = 0;
    bool pendingChained_ = true;
};

// Which parts of an image were painted, in square tiles: a drawing of thin
// lines on a large window touches a small share of it, and only that share
// needs clearing and showing again (a 3D step with its paint takes 1.3 to
// 1.9 times as long when the whole window is). Each tile holds two marks:
// painted since it was last shown (Dirty), and since the last clear (Ink).
class TileMap {
public:
    static constexpr int kShift = 5; // tiles of 32 x 32 pixels
    enum Mark : unsigned char { Dirty = 1, Ink = 2, Both = 3 };

    // An empty map for an image of that size.
    void reset(QSize image);
    // Takes `marks` off every tile.
    void clear(unsigned char marks);
    void markAll(unsigned char marks);
    // Marks the tiles of the pixels x0..x1, y0..y1 (inclusive, within the image).
    void mark(int x0, int y0, int x1, int y1, unsigned char marks = Both)
    {
        const int tx1 = x1 >> kShift, ty1 = y1 >> kShift;
        for (int ty = y0 >> kShift; ty <= ty1; ++ty)
            for (int tx = x0 >> kShift; tx <= tx1; ++tx)
                tiles_[size_t(ty) * size_t(cols_) + size_t(tx)] |= marks;
        any_ |= marks;
    }
    // The same for any rectangle, clipped to the image.
    void markPixels(const QRect& r, unsigned char marks = Both);
    bool any(unsigned char marks) const { return (any_ & marks) != 0; }
    // The tiles holding `marks` as pixels of the image, one rectangle for
    // each run of such tiles in a row of tiles.
    std::vector<QRect> runs(unsigned char marks) const;
    // Every tile painted since the last clear is to be shown again.
    void inkToDirty();

private:
    bool has(int tx, int ty, unsigned char marks) const
    {
        return (tiles_[size_t(ty) * size_t(cols_) + size_t(tx)] & marks) != 0;
    }
    int cols_ = 0, rows_ = 0;
    QSize image_;
    std::vector<unsigned char> tiles_;
    unsigned char any_ = 0;
};

// A surface on an image in memory; the base of picture boxes and windows.
class ImageSurface : public Surface {
public:
    ImageSurface();
    ~ImageSurface() override;
    // Grows the image to take in `size` pixels, keeping what is drawn; a
    // smaller size leaves it as it is (the box that shows it shows its top
    // left part).
    void resizeImage(QSize size);
    // The drawing so far (ends any painting in progress).
    const QImage& image() const;
    // Ends the painting in progress, so the image is complete.
    void flush() const;

protected:
    QPainter* painter() override;
    void donePainting() override;
    double pixelsPerTwipX() const override;
    double pixelsPerTwipY() const override;
    void clearDevice() override;
    bool batchesLines() const override { return true; }
    // Lines one pixel wide, solid and dashed, are set straight into the
    // image by one loop, so a dashed line shows some of the pixels of the
    // solid line over the same points and no others. The painter's stroker
    // costs some twenty times as much per pixel: the drawings of the views
    // take 1.4 to 2.1 times as long through it.
    void paintLineBatch(const std::vector<QPointF>& pts, bool chained, int rgb) override;
    bool paintDashedLine(const QPointF& a, const QPointF& b, double along, std::span<const double> dashes,
                         int rgb) override;
    // Points are set straight into the image too: a traced curve is drawn as
    // thousands of them at every move of a drag.
    bool paintPoints(std::span<const QPointF> centres, int width, int rgb) override;
    // The last picture is kept as stretched: the views repaint the same
    // image at the same size at every move of a drag.
    void paintStretched(QPainter& p, const QRectF& target, const QImage& picture, const QRectF& source) override;
    // Texts are kept laid out: the views draw the same labels at every move
    // of a drag, and laying them out took a fifth of a contour drag's step.
    double paintText(QPainter& p, const QPointF& topLeft, const QString& text) override;
    void touched(const QRectF& devicePixels) override;
    bool keepsLog() const override { return screenLogging(); }
    // Called after painted operations; takeDirty() then gives their area.
    virtual void changed() {}
    // The pixels painted or cleared since the last call (lines still
    // queued are painted first), as rectangles within the image.
    std::vector<QRect> takeDirty();

private:
    mutable QImage image_;
    mutable QPainter* painter_ = nullptr; // kept open between operations
    int background_ = -1;       // the colour of the image outside the ink (-1: not one colour)
    TileMap tiles_;             // painted since the last clear, or since takeDirty()
    QImage stretched_;          // the last picture as painted over stretchedArea_
    qint64 stretchedKey_ = 0;   // its picture's cache key
    QRectF stretchedTarget_;
    QRect stretchedArea_;
    QRectF stretchedSource_;
    struct LaidOutText {
        QStaticText text;
        double advance = 0;
    };
    struct FontTexts {
        QFont font;
        QHash<QString, LaidOutText> texts;
    };
    std::vector<FontTexts> laidOut_; // a few fonts: the views' labels come in two or three
};

} // namespace platform
