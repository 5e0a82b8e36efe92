// The drop-down lists of the print windows show their prompts and items
// whole, inside their window.
#include "PrintFixture.h"

#include "printing/Form10.h"
#include "printing/Form12.h"
#include "view3d/Form9.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Shows the three print windows in turn, after one section file has been written and chosen for
// them, and measures their drop-down lists as laid out. For every visible list, the field left by
// the current style must be at least as wide as the prompt and each item, and the list must end
// inside the window.
class PromptsTest : public PrintFixture {};

// The width of the field in which the list draws its text.
int textField(QComboBox* box)
{
    // QComboBox::initStyleOption is protected, so the values the style needs for the field are
    // filled in by hand.
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.rect = QRect(QPoint(0, 0), box->size());
    opt.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
}

void expectShownWhole(QWidget* window)
{
    window->show();
    // Pending layout and resize events run first, so the sizes measured below are those on screen.
    QCoreApplication::processEvents();
    const auto boxes = window->findChildren<QComboBox*>();
    ASSERT_FALSE(boxes.empty());
    for (QComboBox* box : boxes) {
        if (!box->isVisibleTo(window))
            continue;
        const QFontMetrics fm = box->fontMetrics();
        QStringList texts{box->placeholderText()};
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        for (const QString& t : texts)
            EXPECT_GE(textField(box), fm.horizontalAdvance(t)) << t.toStdString();
        EXPECT_LE(box->geometry().right(), window->width()) << box->placeholderText().toStdString();
    }
}

} // namespace

TEST_F(PromptsTest, PrintWindowListsShowTheirPromptsWhole)
{
    platform::MessageRecorder rec;
    writeSection("avion_c.sct", 40, 30, 20);
    single("avion_c.sct");
    expectShownWhole(forms::get<Form10>());
    forms::unload<Form10>();
    expectShownWhole(forms::get<Form12>());
    forms::unload<Form12>();
    Module1.style3d = style3d::Cache;
    expectShownWhole(forms::get<Form9>());
}
