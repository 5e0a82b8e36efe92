#include "platform/DropDown.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace platform {

namespace {
// Widens the list, keeping its left, so that its prompt and every item show
// whole; it never grows past its parent's right edge.
void widenToShowText(QComboBox* box)
{
    const QFontMetrics fm = box->fontMetrics();
    int text = fm.horizontalAdvance(box->placeholderText());
    for (int i = 0; i < box->count(); ++i)
        text = qMax(text, fm.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    // A little room beyond the exact advance, as the style's text margins round.
    const int needed =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text + 4, fm.height()), box).width();
    int width = qMax(box->width(), needed);
    if (const QWidget* parent = box->parentWidget(); parent && parent->width() > box->x())
        width = qMin(width, qMax(box->width(), parent->width() - box->x()));
    box->resize(width, box->height());
}
} // namespace

void DropDownList::showEvent(QShowEvent* e)
{
    widenToShowText(this);
    QComboBox::showEvent(e);
}

void DropDownList::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        widenToShowText(this);
    QComboBox::changeEvent(e);
}

QComboBox* dropDownList(QWidget* parent, const QString& prompt, float left, float top, float width, float height)
{
    auto* box = new DropDownList(parent);
    box->setPlaceholderText(prompt);
    box->setCurrentIndex(-1);
    setGeometryTw(box, left, top, width, height);
    return box;
}

} // namespace platform
