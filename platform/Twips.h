#pragma once
// Twips: 1440 per inch. On screen the scale comes from the screen's logical
// resolution (15 twips per pixel at 96 dpi).
#include <QWidget>

namespace platform {

double screenTwipsPerPixelX();
double screenTwipsPerPixelY();

// Rounded to the nearest pixel, kept within what an int holds (0 for NaN).
int roundToPixels(double px);
inline int twipsToPixelsX(double tw) { return roundToPixels(tw / screenTwipsPerPixelX()); }
inline int twipsToPixelsY(double tw) { return roundToPixels(tw / screenTwipsPerPixelY()); }
inline float pixelsToTwipsX(double px) { return float(px * screenTwipsPerPixelX()); }
inline float pixelsToTwipsY(double px) { return float(px * screenTwipsPerPixelY()); }

// Places a control in twips relative to its parent's client area. The twip
// values are kept on the widget, so reading them back gives what was set
// (a layout that chains one control's left and width to the next stays exact).
void setGeometryTw(QWidget* w, float left, float top, float width, float height);
void setLeftTw(QWidget* w, float left);
void setTopTw(QWidget* w, float top);
void setWidthTw(QWidget* w, float width);
void setHeightTw(QWidget* w, float height);
float leftTw(const QWidget* w);
float topTw(const QWidget* w);
float widthTw(const QWidget* w);
float heightTw(const QWidget* w);

// A label that sizes itself to its text (AutoSize): sets its caption and
// shrinks or grows to it, keeping its left and top.
void setAutoSizeCaption(QWidget* label, const QString& caption);

} // namespace platform
