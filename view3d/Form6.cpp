#include "view3d/Form6.h"

#include "common/Module1.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "view3d/Form9.h"

namespace {
const QString kStyle = style3d::Squelette;
}

Form6::Form6()
{
    const OptionsMenu m = setUpWindow(QStringLiteral("Représentation 3D squelette"),
                                      {.print = [this] { imprime_Click(); },
                                       .quit = [this] { kit_Click(); },
                                       .thetaBar = [this] { DéfilementH1_Change(); },
                                       .phiBar = [this] { DéfilementV1_Change(); }});
    fichi = m.menu;
    imprime = m.print;
    kit = m.quit;
    // The angle signs carry the symbol face from the window's creation.
    Etiquette2->setFont(platform::mapFont(QStringLiteral("Symbol"), 13.5, true));
    Etiquette4->setFont(platform::mapFont(QStringLiteral("Symbol"), 13.5, true));
}

void Form6::Form_Load()
{
    maximize();
    storeScreenSize();
    surface()->AutoRedraw = true;
    DéfilementH1->hide();
    DéfilementV1->hide();
    prepareLabels();
    Module1.style3d = kStyle;
}

void Form6::Form_Resize()
{
    // Nothing to lay out or draw before the window shows, nor while it is an icon.
    if (!isVisible() || isMinimized())
        return;
    layOutAndDrawFromZero(false, kStyle, kStep);
}

void Form6::DéfilementH1_Change() { scrollTheta(kStyle, kStep); }

void Form6::DéfilementV1_Change() { scrollPhi(kStyle, kStep, false); }

void Form6::imprime_Click() { Form9::showFor3DWindow(); }

void Form6::kit_Click()
{
    DéfilementH1->setValue(0);
    DéfilementV1->setValue(0);
    forms::unload<Form6>(); // last: the window is gone
}
