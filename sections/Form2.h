#pragma once
// The calculation window "Calcul des sections": calculates the section of
// every station, draws them superimposed and opens the output windows.
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <vector>

class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2();

    // Controls
    platform::PictureBox* Picture1; // drawing area of the calculated sections
    QPushButton* Command1;          // "Fermer"
    QPushButton* Command2;          // "Calculer les sections"
    QLabel* Label1;                 // title
    QLabel* Label2;                 // progress text, shown while calculating
    QMenu* record;                  // "Enregistrer les sections"
    QAction* sct;
    QAction* dxf;
    QMenu* visu3D;                  // "Visualisation 3D"
    QAction* squel;
    QAction* cache;
    QMenu* printsection;            // "Imprimer les sections"
    QAction* multiform;
    QAction* multifeuil;

    void Form_Load() override;
    void Form_Resize() override;
    void Command1_Click(); // "Fermer"
    void Command2_Click(); // "Calculer les sections"
    void sct_Click();
    void dxf_Click();
    void squel_Click();
    void cache_Click();
    void multiform_Click();
    void multifeuil_Click();

    // Save state of the current calculation: the sections count as saved
    // only when every file of the series was written by the save dialog or
    // by the DXF export. The dialogs note what they wrote; the state goes
    // to `enregistrement`.
    QSet<QString> savedFiles;
    bool seriesSaved() const;
    void noteSaved(const std::vector<QString>& sectionNames);

private:
    void setOutputMenusEnabled(bool on);
    void drawSections();
    // Hides the busy text and shows why the calculation writes nothing.
    void refuseCalculation(const QString& problem, const QString& title);
};
