/*
 * Paints the clock into a transparent pixmap on the first call and hands out that same pixmap
 * afterwards. The first call needs a running QGuiApplication, as QPixmap does.
 */
#include "view3d/clockicon.h"

#include <QPainter>

namespace view3d {

const QPixmap& clockPixmap()
{
    static const QPixmap pm = [] {
        QPixmap p(32, 32);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.setPen(QPen(QColor(40, 40, 40), 2));
        g.setBrush(QColor(255, 255, 230));
        g.drawEllipse(QRectF(2, 2, 28, 28));
        // Twelve hour marks, then the hands at ten past ten.
        g.setPen(QPen(QColor(40, 40, 40), 1));
        // Each mark is the same short line above the centre, turned 30 degrees further; save and
        // restore keep the turns from adding up.
        for (int h = 0; h < 12; ++h) {
            g.save();
            g.translate(16, 16);
            g.rotate(30.0 * h);
            g.drawLine(QPointF(0, -12), QPointF(0, -10));
            g.restore();
        }
        g.setPen(QPen(QColor(0, 0, 128), 2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(16, 16), QPointF(10, 11));
        g.drawLine(QPointF(16, 16), QPointF(23, 9));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 0, 0));
        // Painted last, so the red hub covers the joint of the hands.
        g.drawEllipse(QPointF(16, 16), 1.5, 1.5);
        return p;
    }();
    return pm;
}

} // namespace view3d
