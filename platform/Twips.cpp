/*
 * Places widgets in twips although Qt works in whole pixels. The setters store the twip value as a
 * dynamic property on the widget, then apply() reads all four values back and converts them to
 * pixel geometry. The getters return the stored value, or one derived from the current pixels when
 * none was set.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The screen's logical resolution, asked once the screen exists: every
// drawing operation converts its twips with it.
double dpi(bool horizontal)
{
    static double known[2] = {0, 0};
    double& d = known[horizontal ? 0 : 1];
    if (d > 0)
        return d;
    const QScreen* s = QGuiApplication::primaryScreen();
    // The 96 dpi fallback is returned without being stored, so a later call asks again once a
    // screen exists.
    if (!s)
        return 96.0;
    const double v = horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
    if (v <= 0)
        return 96.0;
    d = v;
    return d;
}
double dpiX() { return dpi(true); }
double dpiY() { return dpi(false); }

float prop(const QWidget* w, const char* name, double fallback)
{
    const QVariant v = w->property(name);
    return v.isValid() ? v.toFloat() : float(fallback);
}

void apply(QWidget* w)
{
    // A value never set in twips comes from the widget's present pixels, so setting one alone
    // leaves the others as they are.
    const float l = leftTw(w), t = topTw(w), wd = widthTw(w), h = heightTw(w);
    w->setGeometry(twipsToPixelsX(l), twipsToPixelsY(t), std::max(0, twipsToPixelsX(wd)),
                   std::max(0, twipsToPixelsY(h)));
}
} // namespace

int roundToPixels(double px)
{
    if (std::isnan(px))
        return 0;
    // A widget's extent in pixels stays far within an int as well.
    constexpr double limit = 1 << 30;
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined in C++.
    px = std::clamp(px, -limit, limit);
    // The cast truncates towards zero, so half is added away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return int(px + (px >= 0 ? 0.5 : -0.5));
}

double screenTwipsPerPixelX() { return 1440.0 / dpiX(); }
double screenTwipsPerPixelY() { return 1440.0 / dpiY(); }

void setGeometryTw(QWidget* w, float left, float top, float width, float height)
{
    w->setProperty("twLeft", left);
    w->setProperty("twTop", top);
    w->setProperty("twWidth", width);
    w->setProperty("twHeight", height);
    apply(w);
}
void setLeftTw(QWidget* w, float v) { w->setProperty("twLeft", v); apply(w); }
void setTopTw(QWidget* w, float v) { w->setProperty("twTop", v); apply(w); }
void setWidthTw(QWidget* w, float v) { w->setProperty("twWidth", v); apply(w); }
void setHeightTw(QWidget* w, float v) { w->setProperty("twHeight", v); apply(w); }
float leftTw(const QWidget* w) { return prop(w, "twLeft", pixelsToTwipsX(w->x())); }
float topTw(const QWidget* w) { return prop(w, "twTop", pixelsToTwipsY(w->y())); }
float widthTw(const QWidget* w) { return prop(w, "twWidth", pixelsToTwipsX(w->width())); }
float heightTw(const QWidget* w) { return prop(w, "twHeight", pixelsToTwipsY(w->height())); }

void setAutoSizeCaption(QWidget* label, const QString& caption)
{
    if (auto* l = qobject_cast<QLabel*>(label))
        l->setText(caption);
    // The hint is read after the text is set, so it measures the new caption.
    const QSize hint = label->sizeHint();
    setGeometryTw(label, leftTw(label), topTw(label), pixelsToTwipsX(hint.width()),
                  pixelsToTwipsY(hint.height()));
}

} // namespace platform
