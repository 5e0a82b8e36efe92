/*
 * Paints in two passes: the style draws the button without its caption, then the caption is drawn
 * word-wrapped on top.
 */
#include "platform/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {}
CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Left in place, the text would also be drawn by the style, under the wrapped copy.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    // The painter does not grey text by itself, so a disabled button takes its colour from the
    // disabled group.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace platform
