#pragma once
// The DXF dialog "Enregistrer en format DXF": writes the single section
// picked in the save dialog, or every section of the series, as one DXF
// drawing each in a folder the user chooses.
#include "platform/FileLists.h"
#include "platform/Form.h"

#include <QLabel>
#include <QPushButton>

class Feuille1 : public platform::Form {
    Q_OBJECT
public:
    Feuille1();

    // Controls
    QLabel* Etiquette7;        // "début de série"
    QLabel* Etiquette1[2];     // 1 the first DXF name, 0 the last or only one
    QLabel* Etiquette6;        // "fin de série" or "section"
    QPushButton* Commande1[2]; // 0 "OK", 1 "Annuler"
    platform::DriveListBox* unité1;
    platform::DirListBox* Répertoire1;
    platform::FileListBox* Fichier1;
    platform::DirListBox* Répertoire2; // hidden: the working folder
    platform::DriveListBox* unité2;    // hidden: the working drive
    QLabel* Etiquette2;        // "Chemin d'enregistrement"
    QLabel* Etiquette5;        // path preview

    void Form_Load() override;
    void Form_Resize() override;
    void Répertoire1_Change();
    void unité1_Change();
    void unité2_Change();
    void Commande1_Click(int index);

private:
    void seriesLabels();
    void singleLabels();
    void exportSingle();
    void exportSeries();
    void endDialog();
};
