#pragma once
// The section print window "Impression des sections": prints the single
// section or every station of the series at scale 1/N, one sheet per
// section, on an A4 printer or a larger-format printer (A3 to A0).
#include "common/printsettings.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

#include "common/modes.h"

#include <QString>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sectionprint {
struct PrintedSection;
struct SheetFormat;
}

class Form10 : public platform::Form, public printsettings::Settings {
    Q_OBJECT
public:
    Form10();

    QLabel* Etiquette1;
    QLabel* Etiquette4;
    QLabel* Etiquette2;
    QLabel* Etiquette5;
    QLabel* Etiquette3;
    QLabel* Etiquette7;
    QGroupBox* Cadre1;
    QRadioButton* Option1[2];
    QComboBox* typeprinter;
    QLabel* Etiquette8;
    QComboBox* Liste1;
    QLabel* Etiquette9;
    QComboBox* couleurtrait;
    QLabel* Etiquette6;
    platform::TextBox* Texte1;
    QFrame* Line1;
    QLabel* Label1;
    QComboBox* mode;
    QComboBox* copies;
    QComboBox* qualite;
    QFrame* Line2;
    QPushButton* Commande2[2];
    QLabel* Image1;

    void Form_Load() override;
    void copies_Click();
    void couleurtrait_Click();
    void Liste1_Click();
    void mode_Click();
    void Option1_Click(int Index);
    void qualite_Click();
    void typeprinter_Click();
    // Key filter of the scale box: a refused key is withheld (KeyAscii = 0).
    void Texte1_KeyPress(int& KeyAscii);
    // 0 "Imprimer", 1 "Annuler". Every way out but the refusals that keep
    // the window open unloads it: the window must not be used afterwards.
    void Commande2_Click(int Index);

    // The choices this window shows; a print uses these, whatever another
    // print window wrote meanwhile into the shared settings.
    float chosenWidth() const { return chosenWidth_; }
    float chosenColour() const { return chosenColour_; }
    QString chosenFormat() const;

private:
    void buildControls();
    // The end of a print or a cancel: width back to 1, clock hidden, unload.
    void finish();
    // Shows the scale box for another try.
    void askForScale();
    // The frame, the scale and the sheets; StayOpen after a refusal that
    // leaves the window open for another try.
    enum class Outcome { Done, StayOpen };
    Outcome printSections(const std::vector<sectionprint::PrintedSection>& sections, bool series,
                          const sectionprint::SheetFormat& sheet, bool a4Printer);

    float chosenWidth_ = 1;
    float chosenColour_ = 0;
    QString pickedFormat_ = printformat::Absent; // of the larger printer
};
