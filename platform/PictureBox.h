#pragma once
// A picture box: a widget with a persistent drawing surface, mouse and key
// events in twips, an optional loaded picture and its own mouse pointers.
#include "platform/Surface.h"

#include <QImage>
#include <QWidget>

namespace platform {

enum MousePointerCode { DefaultPointer = 0, CrossPointer = 2, SizeNSPointer = 7, CustomPointer = 99 };

// Mouse buttons as the program counts them: a sum of 1 left, 2 right, 4 middle.
int buttonSum(Qt::MouseButtons buttons);
// Shift state as a sum of 1 shift, 2 control, 4 alt.
int shiftSum(Qt::KeyboardModifiers mods);

class PictureBox : public QWidget, public ImageSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Inner size in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // Loads a JPEG, BMP or GIF file as the box's picture; false when the
    // file is no picture. With AutoSize the box takes the picture's size.
    // A large picture is held at the few megapixels a view can show (its
    // full size still the box's): Picture() is then smaller than the box.
    bool LoadPicture(const QString& file);
    const QImage& Picture() const { return picture_; }
    void ClearPicture() { picture_ = QImage(); }
    bool AutoSize = false;

    void setMousePointer(int code);
    int MousePointer() const { return pointer_; }

    void setBorder(bool on);

    // What the box shows: the drawing over the box's extent (for tests and
    // screenshots).
    QImage grabDrawing() const;

signals:
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void keyPress(int keyAscii);
    void keyDown(int keyCode, int shift);
    void resized();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changed() override;

private:
    void requestPaint();

    QImage picture_;
    int pointer_ = DefaultPointer;
    bool border_ = true;
    bool updatePending_ = false;
};

// The views' own pointer: a blue circle crossed by a horizontal and a vertical line.
QCursor viewCursor();

} // namespace platform
