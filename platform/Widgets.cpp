/*
 * Creates small controls owned by their Qt parent and places them through setGeometryTw, so their
 * twip positions stay readable afterwards.
 */
#include "platform/Widgets.h"

#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace platform {

QLabel* label(QWidget* parent, const QString& text, float left, float top, float width, float height)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTw(l, left, top, width, height);
    return l;
}

QRadioButton* optionButton(QWidget* parent, const QString& text, float left, float top, float width, float height)
{
    auto* b = new QRadioButton(text, parent);
    setGeometryTw(b, left, top, width, height);
    return b;
}

QFrame* separator(QWidget* parent, float top, float width)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The frame is 30 twips high and starts 15 above the line: a top of 4800 covers 4785 to 4815.
    setGeometryTw(line, 0, top - 15, width, 30);
    return line;
}

void setTextColour(QWidget* w, int r, int g, int b)
{
    // Works on a copy of the palette so that the other colours keep their values.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(r, g, b));
    w->setPalette(p);
}

} // namespace platform
