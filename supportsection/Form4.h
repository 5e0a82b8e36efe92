#pragma once
// The support-section editor "Dessin des sections d'appui": the right half
// of one support section's outline drawn over an optional image, as straight
// lines or as cubic Bézier segments whose handles can be dragged once the
// outline is closed with the key z, and shaped on validation into the
// support section's 361-point outline file.
#include "common/supportfiles.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "supportsection/calc/outlineediting.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class Form4 : public platform::Form {
    Q_OBJECT
public:
    Form4();

    // Controls
    platform::PictureBox* Picture1; // drawing area
    platform::PictureBox* Picture3; // hidden holder of the imported image
    platform::OpenFileDialog cmdlg3;
    QRadioButton* Option1[2];       // "Interpolation linéaire", "Interpolation par courbes de Bézier"
    QPushButton* Command1;          // "Quitter"
    QPushButton* Command2;          // "Tout effacer"
    QPushButton* Command3;          // "Valider le tracé"
    QLabel* Label1;                 // height read-out, mm
    QLabel* Label2;                 // horizontal read-out, mm
    QLabel* Label3;                 // title
    QLabel* Label4;                 // hint shown while an outline is drawn
    QAction* import;                // "Importer une image de la section d'appui"
    QAction* glass;                 // "Activer la loupe"

    // Opening and layout
    void Form_Load() override;
    void Form_Resize() override;
    // The main window calls it at every choice, before showing the editor,
    // for the support section now in `numappui`. An editor already open
    // starts afresh on it, laid out exactly as a fresh opening would be
    // (title, heights, scale, control places, an empty drawing area with its
    // axis, no image); the same support section chosen again keeps the
    // drawing in progress; a freshly loaded editor is laid out when shown.
    // False when that support section cannot be drawn: the user has been
    // told why and the editor is closed.
    bool openFor();
    // How the main window's choice shows the editor: opened for the support
    // section, then shown unless it was refused.
    void showForChosenSupport();

    void Option1_Click(int Index);
    void Command1_Click(); // "Quitter"
    void Command2_Click(); // "Tout effacer"
    void Command3_Click(); // "Valider le tracé"
    void import_Click();
    void glass_Click();

    // Drawing and shaping of the outline
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_KeyPress(int KeyAscii);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);

    // Whether the last layout found the support section's heights and a scale.
    bool geometryReady() const { return geometryReady_; }

private:
    void createControls();
    void connectControls();
    // What an opening resets, once the window is maximised.
    void startOpening();
    // Layout steps. A support section that cannot be drawn (points not
    // traced yet, or traced points that give it no height or no width) is
    // refused with the message the user then gets, and the editor closes.
    struct Refusal {
        QString title;
        QString text;
    };
    bool readSectionGeometry(Refusal& refusal);
    void refuseSection(const Refusal& refusal);
    void drawAxisLine(float toX);
    // Drawing steps
    QString drawingPath() const;
    // The image and the drawing of this opening carried to a new layout of
    // the same support section, so that they keep their place on it; then
    // the area repainted.
    void carryDrawingToLayout(const supportsection::AreaLayout& from);
    void paintDrawnPoints(const supportfiles::Drawing& drawing);
    bool drawingKindMatches();
    void restartDrawing();
    void closeBezierOutline();
    void closeLinearDrawing();
    // Display steps
    void tracebezier();
    void repaintOutline();
    // The drawing area cleared, its image and the symmetry-axis line.
    void paintBackground();
    bool readClosedOutline(supportfiles::Drawing& drawing);
    // Validation steps
    bool shapeOutline(QString& problem);
    void leaveToMainWindow(bool lastSupportDone);
    static void hideMainWindowHint();
    void drawingFileProblem();

    bool geometryReady_ = false;
    float laidOutFor_ = -1; // the support section of the last layout
    bool layoutMessageShown_ = false;
    bool drawingMessageShown_ = false;
    // The kind of records in the drawing file of this opening: "" before the
    // first click, else "lineaire" or "bezier"; the two are never mixed.
    QString drawingKind_;
    // A Bézier outline closed with z in this opening and not reopened since.
    bool outlineClosed_ = false;
};
