#pragma once
// A command button whose caption wraps over several lines when it is wider
// than the button, as the program's long captions need.
#include <QPushButton>

namespace platform {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace platform
