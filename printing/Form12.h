#pragma once
// The multi-sheet print window "Impression format A4 multifeuilles": prints
// the single section or every station of the series at full size, tiled over
// as many A4 portrait pages as it needs.
#include "common/printsettings.h"
#include "platform/Form.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace sectionprint {
struct PrintedSection;
}

// Its orientation stays portrait: the pages are A4 portrait.
class Form12 : public platform::Form, public printsettings::Settings {
    Q_OBJECT
public:
    Form12();

    QLabel* Etiquette1;
    QLabel* Etiquette4;
    QLabel* Etiquette2;
    QLabel* Etiquette5;
    QLabel* Etiquette3;
    QComboBox* Listeepaisseur;
    QComboBox* copies;
    QComboBox* qualite;
    QPushButton* Commande2[2];
    QLabel* Image1;

    void Form_Load() override;
    void Listeepaisseur_Click();
    void copies_Click();
    void qualite_Click();
    // 0 "Imprimer", 1 "Annuler". Every way out but a printer that cannot
    // take the pages unloads the window: it must not be used afterwards.
    void Commande2_Click(int Index);

    // The outline width this window shows; its prints are always black.
    float chosenWidth() const { return chosenWidth_; }

private:
    void buildControls();
    // The frame, the grid and the pages; StayOpen when the printer could not
    // take them (said), so the window stays for another try.
    enum class Outcome { Done, StayOpen };
    Outcome printTiled(const std::vector<sectionprint::PrintedSection>& sections, bool series);
    // Width back to 1, clock hidden, unload, printer origin back to (0, 0).
    void finish();

    float chosenWidth_ = 1;
};
