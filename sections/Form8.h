#pragma once
// The save dialog "Enregistrer sous...": copies one section file, or the
// whole series of the last calculation, from the working folder to a
// folder the user chooses.
#include "platform/FileLists.h"
#include "platform/Form.h"
#include "platform/TextBox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class Form8 : public platform::Form {
    Q_OBJECT
public:
    Form8();

    // Controls
    QRadioButton* Option1[2];     // 0 "section unique", 1 "série de sections"
    QLabel* Etiquette7;           // "début de série"
    platform::TextBox* Texte1[2]; // 1 first file of the series, 0 last file or the single section
    QLabel* Etiquette6;           // "fin de série", "section" or "section unique"
    QPushButton* Commande1[2];    // 0 "OK", 1 "Annuler"
    QLabel* Etiquette1;           // "Unité"
    platform::DriveListBox* Unité1;
    QLabel* Etiquette3;           // "Fichiers"
    platform::FileListBox* Fichier1;
    QLabel* Etiquette2;           // "Répertoires"
    platform::DirListBox* Répertoire1;
    platform::DriveListBox* Unité2;     // hidden: the working drive
    platform::DirListBox* Répertoire2;  // hidden: the working folder
    QLabel* Etiquette4;           // "Chemin d'enregistrement"
    QLabel* Etiquette5;           // path preview of the copy

    void Form_Load() override;
    void Form_Resize() override;
    void Option1_Click(int index);
    void Fichier1_Click();
    void Texte1_Change(int index);
    void Répertoire1_Change();
    void Unité1_Change();
    void Unité2_Change();
    void Répertoire2_Change();
    void Commande1_Click(int index);

private:
    void seriesMode();
    void singleMode();
    void copySingle();
    void copySeries();
    void endDialog();

    QString picked_; // the single section picked in the list (or shown at opening)
};
