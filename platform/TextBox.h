#pragma once
// A one-line text box whose key-press handler sees each typed character
// before it reaches the box, as its ASCII code; a handler that sets the code
// to 0 withholds it. Every change of the text, typed or set, emits change().
#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setTextValue(const QString& t) { setText(t); }
    // Types one character as the keyboard would: key press handler first,
    // then the box (for tests and for the program's simulated keys).
    void typeChar(int keyAscii);

signals:
    void keyPress(int& keyAscii);
    void change();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace platform
