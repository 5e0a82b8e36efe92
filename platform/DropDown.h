#pragma once
// A drop-down list that shows a prompt until an item is picked.
#include <QComboBox>
#include <QString>

class QWidget;

namespace platform {

// A drop-down list whose prompt and items always show whole: it widens
// itself, keeping its left, when it is shown or its font changes, never past
// its window's right edge.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// A drop-down list placed in twips, its prompt shown until an item is picked.
QComboBox* dropDownList(QWidget* parent, const QString& prompt, float left, float top, float width, float height);

} // namespace platform
