#pragma once
// The 3D print window "Préparation de l'impression du dessin 3D": the kind
// of printer and its paper format, the drawing's orientation, monochrome or
// colour, the printer's orientation, copies and quality; "Imprimer" prints
// the 3D drawing last made on screen.
#include "common/printsettings.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class Form9 : public platform::Form, public printsettings::Settings {
    Q_OBJECT
public:
    Form9();

    // Shows the window for a 3D window's menu; when the load found no 3D
    // drawing (and said so), the window is unloaded instead.
    static void showFor3DWindow();

    // Controls
    QLabel* Etiquette1;
    QLabel* Etiquette2;          // generic name
    QLabel* Etiquette3;
    QLabel* Etiquette4;          // style of the 3D drawing
    QGroupBox* Cadre1;           // "Type de dessin"
    QRadioButton* Option1[2];    // monochrome, colour
    QGroupBox* Cadre2;           // "Orientation du dessin"
    QRadioButton* Option2[2];    // vertical, horizontal
    QGroupBox* Cadre3;           // "Type d'imprimante"
    QRadioButton* typeprinter[2]; // A4 printer, larger printer
    QComboBox* formatprinter;
    QFrame* Line1;
    QLabel* Label1;              // advice on the printer orientation
    QComboBox* mode;
    QComboBox* copies;
    QComboBox* qualite;
    QFrame* Line2;
    QPushButton* Commande2[2];   // "Imprimer", "Annuler"
    QLabel* Image1;              // busy clock

    void Form_Load() override;
    void copies_Click();
    void formatprinter_Click();
    void mode_Click();
    void qualite_Click();
    void typeprinter_Click(int index);
    void Commande2_Click(int index);

    // The format key of the larger printer as this window's list shows it
    // ("A4" to "A0", or "absent" before a pick): the printout uses it,
    // whatever another print window wrote meanwhile into `printformat`.
    QString chosenFormat() const;

    // True when the load found no 3D drawing to print.
    bool nothingToPrint() const { return nothingToPrint_; }

private:
    void createControls();
    // The printout; false when it was refused and the window stays open.
    bool print3D();
    bool nothingToPrint_ = false;
};
