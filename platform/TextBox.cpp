/*
 * Offers key events and simulated keys to a handler through keyPress before the line edit acts on
 * them, and drops a key whose code comes back as 0.
 */
#include "platform/TextBox.h"

#include <QKeyEvent>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit change(); });
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    // Keys that carry no text, such as arrows, and characters above code 255 go straight to the
    // line edit without a keyPress.
    if (t.isEmpty() || t.at(0).unicode() > 255) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    int ascii = t.at(0).unicode();
    if (e->key() == Qt::Key_Backspace)
        ascii = 8;
    emit keyPress(ascii);
    if (ascii == 0)
        return;
    QLineEdit::keyPressEvent(e);
}

void TextBox::typeChar(int keyAscii)
{
    int ascii = keyAscii;
    emit keyPress(ascii);
    if (ascii == 0)
        return;
    if (ascii == 8) {
        backspace();
        return;
    }
    if (ascii < 32)
        return; // Enter and control keys change nothing in a one-line box
    insert(QString(QChar(ascii)));
}

} // namespace platform
