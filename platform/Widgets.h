#pragma once
// The small controls the windows place in twips: labels, option buttons,
// separators, and the colour of a control's text.
#include <QString>

class QFrame;
class QLabel;
class QRadioButton;
class QWidget;

namespace platform {

// A word-wrapped label, its text at the top left, placed in twips.
QLabel* label(QWidget* parent, const QString& text, float left, float top, float width, float height);
// An option button placed in twips.
QRadioButton* optionButton(QWidget* parent, const QString& text, float left, float top, float width, float height);
// A sunken horizontal line across `width` twips, centred on `top`.
QFrame* separator(QWidget* parent, float top, float width);
// The colour of a control's text.
void setTextColour(QWidget* w, int r, int g, int b);

} // namespace platform
