/*
 * Paints two 32 x 32 pictures with QPainter, anew at each call. Each starts from a transparent
 * image, since a new QImage holds undefined pixels, and lays its shapes from back to front, so
 * later ones cover earlier ones. The icon is the aeroplane picture turned into a pixmap, which
 * needs a running QGuiApplication.
 */
#include "platform/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace platform {

QImage aeroplanePicture()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor body(40, 70, 140);
    p.setPen(QPen(QColor(20, 30, 70), 1));
    p.setBrush(body);

    // Fuselage: nose at the top, tail at the bottom.
    QPainterPath fuselage;
    // The outlines mirror about x = 16: 18.2 pairs with 13.8 here, 1.5 with 30.5 in the wing. Move
    // both sides together.
    fuselage.moveTo(16, 1.5);
    fuselage.cubicTo(18.2, 3, 18.2, 8, 18, 12);
    fuselage.lineTo(17.4, 27);
    fuselage.lineTo(14.6, 27);
    fuselage.lineTo(14, 12);
    fuselage.cubicTo(13.8, 8, 13.8, 3, 16, 1.5);
    p.drawPath(fuselage);

    // Main wing, slightly swept.
    QPainterPath wing;
    wing.moveTo(14.2, 10.5);
    wing.lineTo(1.5, 15.5);
    wing.lineTo(1.5, 18);
    wing.lineTo(14.4, 16);
    wing.lineTo(17.6, 16);
    wing.lineTo(30.5, 18);
    wing.lineTo(30.5, 15.5);
    wing.lineTo(17.8, 10.5);
    wing.closeSubpath();
    p.drawPath(wing);

    // Tailplane.
    QPainterPath tail;
    tail.moveTo(14.8, 23);
    tail.lineTo(9, 27);
    tail.lineTo(9, 29);
    tail.lineTo(14.7, 28);
    tail.lineTo(17.3, 28);
    tail.lineTo(23, 29);
    tail.lineTo(23, 27);
    tail.lineTo(17.2, 23);
    tail.closeSubpath();
    p.drawPath(tail);

    // Canopy.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 210, 255));
    p.drawEllipse(QRectF(15, 4.5, 2, 4));
    p.end();
    return img;
}

QIcon aeroplaneIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(aeroplanePicture()));
    return icon;
}

QImage clockPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(255, 250, 225));
    // Radius 14 plus half the 2-pixel pen reaches 15 from the centre, so the rim stays inside the
    // image.
    p.drawEllipse(c, 14, 14);

    // Hour marks.
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    for (int h = 0; h < 12; ++h) {
        const double a = qDegreesToRadians(h * 30.0);
        const double r1 = h % 3 == 0 ? 9.5 : 11;
        // Angles run clockwise from twelve, and y grows downwards, hence the minus before the
        // cosine. For h = 3 the angle is 90 degrees and the mark runs from (25.5, 16) to (28.5,
        // 16).
        p.drawLine(QPointF(c.x() + r1 * std::sin(a), c.y() - r1 * std::cos(a)),
                   QPointF(c.x() + 12.5 * std::sin(a), c.y() - 12.5 * std::cos(a)));
    }
    // Hands at ten past ten.
    auto hand = [&](double degrees, double length, double width, const QColor& colour) {
        const double a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, QPointF(c.x() + length * std::sin(a), c.y() - length * std::cos(a)));
    };
    // The hour hand stands at 10 x 30 + 10 x 0.5 = 305 degrees, the minute hand at 10 x 6 = 60.
    hand(305, 7, 2.2, QColor(30, 30, 30));
    hand(60, 10.5, 1.6, QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(c, 1.6, 1.6);
    p.end();
    return img;
}

} // namespace platform
