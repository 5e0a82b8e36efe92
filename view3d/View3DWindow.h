#pragma once
// What the two 3D windows share: the "&Options" menu, the angle scroll
// bars, the labels, the busy clock, their layout, and one drawing of the
// turned fuselage with its failure told once.
#include "platform/Form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <functional>

class View3DWindow : public platform::Form {
    Q_OBJECT
public:
    View3DWindow();

    // Controls
    QScrollBar* DéfilementH1; // θ, -180 to 180
    QScrollBar* DéfilementV1; // φ, -180 (top) to 180
    QLabel* Etiquette1;       // generic name
    QLabel* Etiquette2;       // "q=" in the symbol face: θ
    QLabel* Etiquette3;       // value of θ
    QLabel* Etiquette4;       // "j=" in the symbol face: φ
    QLabel* Etiquette5;       // value of φ
    QLabel* Etiquette6;       // logo
    QLabel* horlo;            // busy clock, shown while a drawing is made

    // Drawings made since the window was created (each one a full run).
    int drawingCount() const { return drawings_; }

protected:
    // The handlers a window gives its menu items and angle bars.
    struct Handlers {
        std::function<void()> print;    // "&Imprimer le dessin 3D"
        std::function<void()> quit;     // "&Quitter"
        std::function<void()> thetaBar; // DéfilementH1 moved
        std::function<void()> phiBar;   // DéfilementV1 moved
    };
    // The "&Options" menu and its two items.
    struct OptionsMenu {
        QMenu* menu;
        QAction* print;
        QAction* quit;
    };
    // The set-up both constructors share: the title, the menu and the angle
    // bars wired to their handlers. The menu items run once the menu is done
    // with them, since quitting unloads the window.
    OptionsMenu setUpWindow(const QString& title, const Handlers& handlers);

    // The layout of Form_Resize from the outer size; `symbolFonts` sets the
    // symbol face on the two angle signs (the hidden-line window does, the
    // wireframe window has it from its creation).
    void layOut(bool symbolFonts);
    // Prepares the labels at load.
    void prepareLabels();
    // One drawing: clock shown, the run, clock hidden; a failure is told
    // once, until a drawing succeeds again.
    void drawFuselage(const QString& style, float step);
    // The outer size into `largeurecran` and `hauteurecran`.
    void storeScreenSize();
    // Form_Resize of both windows once shown: layout, then the opening
    // drawing at angles 0 with the clock painted.
    void layOutAndDrawFromZero(bool symbolFonts, const QString& style, float step);
    // A move of the θ bar: cleared, the angle taken, its caption, a drawing.
    void scrollTheta(const QString& style, float step);
    // A move of the φ bar likewise; the hidden-line window also puts the θ
    // caption again first.
    void scrollPhi(const QString& style, float step, bool thetaCaptionFirst);
    // A drag to θ and φ: the bars set, and one drawing with both angles,
    // the one the two bars' changes would leave one after the other.
    void scrollBoth(int theta, int phi, const QString& style, float step);
    // An angle from its scroll bar, in degrees and in radians (`pi` stored first).
    static void takeTheta(int degrees);
    static void takePhi(int degrees);

    // Sets the text of Etiquette5; a change runs etiquette5Changed().
    void setEtiquette5(const QString& text);
    virtual void etiquette5Changed() {}

    void setSignCaption(QLabel* label, const QString& symbolText);

    // Whether the busy clock is painted before the drawing (the opening one).
    bool paintClock_ = false;

private:
    bool failureShown_ = false;
    int drawings_ = 0;
};

// "Text of a number" followed by the degree sign: " 30°", "-15°".
QString angleText(float degrees);
