#pragma once
// The wireframe 3D window "Représentation 3D squelette": the fuselage turned
// by θ and φ with the scroll bars, generator lines every 6 degrees, the
// front ones red and the back ones dark blue.
#include "view3d/View3DWindow.h"

#include <QAction>
#include <QMenu>

class Form6 : public View3DWindow {
    Q_OBJECT
public:
    Form6();

    QMenu* fichi;     // "&Options"
    QAction* imprime; // "&Imprimer le dessin 3D"
    QAction* kit;     // "&Quitter"

    static constexpr float kStep = 6; // degrees between generator lines

    void Form_Load() override;
    void Form_Resize() override;
    void DéfilementH1_Change();
    void DéfilementV1_Change();
    void imprime_Click();
    void kit_Click();
};
