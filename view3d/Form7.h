#pragma once
// The hidden-line 3D window "Représentation 3D avec lignes invisibles
// cachées": the fuselage turned by θ and φ, by the scroll bars or by
// dragging with the left button, generator lines facing away left out.
#include "view3d/View3DWindow.h"

#include <QAction>
#include <QMenu>

class Form7 : public View3DWindow {
    Q_OBJECT
public:
    Form7();

    QMenu* fich;      // "&Options"
    QAction* imprime; // "&Imprimer le dessin 3D"
    QAction* quitte;  // "&Quitter"

    // Degrees between generator lines: the window's own, so a shaping in the
    // support-section editor (which changes `pasboucle`) leaves it alone.
    static constexpr float kStep = 1;

    void Form_Load() override;
    void Form_Resize() override;
    void DéfilementH1_Change();
    void DéfilementV1_Change();
    void Etiquette5_Change();
    void Form_MouseMove(int button, int shift, float x, float y);
    void imprime_Click();
    void quitte_Click();

protected:
    void etiquette5Changed() override { Etiquette5_Change(); }
};
