/*
 * Fills a QMainWindow with one PictureBox and links Qt's events to the form's handlers and the
 * window registry. Size changes reach Form_Resize only once load() has begun. Closing a visible
 * window tells the registry, which may then end the program.
 */
#include "platform/Form.h"

#include "platform/Forms.h"
#include "platform/Icons.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace platform {

Form::Form(QWidget* parent) : QMainWindow(parent), surface_(new PictureBox(this))
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    surface_->setBorder(false);
    surface_->BackColor = RGB(212, 208, 200);
    surface_->Cls();
    setCentralWidget(surface_);
    setWindowIcon(aeroplaneIcon());
}

Form::~Form() = default;

float Form::Width() const { return pixelsToTwipsX(frameGeometry().width()); }
float Form::Height() const { return pixelsToTwipsY(frameGeometry().height()); }
float Form::ScaleWidth() const { return surface_->ScaleWidth(); }
float Form::ScaleHeight() const { return surface_->ScaleHeight(); }

void Form::load()
{
    if (loaded_)
        return;
    // Set before the call, so a Show() from inside Form_Load does not run it again.
    loaded_ = true;
    Form_Load();
}

void Form::Show()
{
    load();
    show();
    raise();
    activateWindow();
}

void Form::maximize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (loaded_)
        Form_Resize();
}

void Form::closeEvent(QCloseEvent* e)
{
    QMainWindow::closeEvent(e);
    // Qt hides the window only after this handler, so it passes itself to be left out of the
    // count.
    if (e->isAccepted() && isVisible())
        forms::detail::windowGoing(this);
}

} // namespace platform
