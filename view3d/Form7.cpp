/*
 * Connects the window for the style `Cache` to the drawing steps it inherits from View3DWindow.
 * Loading stores the style and window size in Module1 and hides the bars; a resize lays the window
 * out and draws from zero angles. After that, the bars and left-button drags set new angles, and
 * each change ends in a fresh drawing.
 */
#include "view3d/Form7.h"

#include "common/Module1.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "view3d/Form9.h"
#include "view3d/calc/drag.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

namespace {
const QString kStyle = style3d::Cache;
}

Form7::Form7()
{
    const OptionsMenu m = setUpWindow(QStringLiteral("Représentation 3D avec lignes invisibles cachées"),
                                      {.print = [this] { imprime_Click(); },
                                       .quit = [this] { quitte_Click(); },
                                       .thetaBar = [this] { DéfilementH1_Change(); },
                                       .phiBar = [this] { DéfilementV1_Change(); }});
    fich = m.menu;
    imprime = m.print;
    quitte = m.quit;
    connect(surface(), &platform::PictureBox::mouseMove, this,
            [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); });
}

void Form7::Form_Load()
{
    Module1.pasboucle = 1;
    storeScreenSize();
    Module1.style3d = kStyle;
    maximize();
    surface()->AutoRedraw = true;
    DéfilementH1->hide();
    DéfilementV1->hide();
    prepareLabels();
}

void Form7::Form_Resize()
{
    // Nothing to lay out or draw before the window shows, nor while it is an icon.
    if (!isVisible() || isMinimized())
        return;
    layOutAndDrawFromZero(true, kStyle, kStep);
}

void Form7::DéfilementH1_Change() { scrollTheta(kStyle, kStep); }

void Form7::DéfilementV1_Change() { scrollPhi(kStyle, kStep, true); }

// Runs from setEtiquette5 when the text changed and writes the shared φ back through the same
// method. The nested call ends once the text already matches.
void Form7::Etiquette5_Change() { setEtiquette5(angleText(Module1.phi)); }

void Form7::Form_MouseMove(int button, int, float x, float y)
{
    // 1 is the left button; moves with another button or none do not turn the drawing.
    if (button != 1)
        return;
    const view3d::DragAngles a = view3d::dragAngles(x, y, Module1.largeurecran, Module1.hauteurecran);
    // One drawing for a diagonal move, not one for each bar.
    scrollBoth(a.theta, a.phi, kStyle, kStep);
}

void Form7::imprime_Click() { Form9::showFor3DWindow(); }

void Form7::quitte_Click()
{
    // A bar not yet at 0 runs its change handler here, so its shared angle returns to 0 before the
    // window goes.
    DéfilementH1->setValue(0);
    DéfilementV1->setValue(0);
    forms::unload<Form7>(); // last: the window is gone
}
