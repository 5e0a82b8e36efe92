#pragma once
// A window of the program: a top-level window whose client area is its own
// drawing surface, with controls placed on it in twips. Form_Load runs once
// when the window is loaded, Form_Resize at every change of its size.
// Closing the window with its close box unloads it; no handler runs. The
// program ends with its last window (see Forms.h).
#include "platform/PictureBox.h"

#include <QMainWindow>

namespace platform {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The window's own drawing surface and the parent of its controls.
    PictureBox* surface() const { return surface_; }
    QWidget* client() const { return surface_; }

    // Outer size of the window, twips.
    float Width() const;
    float Height() const;
    // Inner size of the client area, twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // Runs Form_Load once (the registry calls it when the window is first referenced).
    void load();
    // Shows the window, modeless.
    void Show();
    // Maximises the window; where no window manager does it, the window
    // takes the whole available screen.
    void maximize();

    virtual void Form_Load() {}
    virtual void Form_Resize() {}

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    PictureBox* surface_;
    bool loaded_ = false;
};

} // namespace platform
