#pragma once
// The main window "Fuselage tressanes": the profile and top views, the
// project parameters, the working folder and the tracing buttons.
#include "common/tracefiles.h"
#include "platform/FileDialog.h"
#include "platform/FileLists.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <vector>

namespace tracing {
struct MainLayout;
}

class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();

    // Controls
    platform::PictureBox* Picture1; // profile view
    platform::PictureBox* Picture2; // top view
    platform::PictureBox* Picture3; // hidden holder of the profile image
    platform::PictureBox* Picture4; // hidden holder of the top-view image
    platform::TextBox* Text1;       // length (mm)
    platform::TextBox* Text2;       // number of sections
    platform::TextBox* Text3;       // comment
    platform::TextBox* Text4;       // generic name
    platform::DriveListBox* Drive1;
    platform::DirListBox* Dir1;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QPushButton* Command1[3];       // profile axis, upper contour, lower contour
    QPushButton* Command2[2];       // top-view axis, side contour
    QPushButton* Command3;          // "Effacer tout"
    QPushButton* Command4;          // "Quitter"
    QPushButton* Command5;          // "Valider les contours"
    QPushButton* Command6;          // "Sections du fuselage"
    QPushButton* Command7;          // placing the support sections
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    platform::OpenFileDialog cmdlg1;
    platform::OpenFileDialog cmdlg2;
    QMenu* kel3d;
    QAction* paint;
    QAction* profil;
    QAction* dessus;
    QAction* loop;

    // Start-up and layout
    void Form_Load() override;
    void Form_Resize() override;

    // Parameters and working folder
    void Text1_KeyPress(int& KeyAscii);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Dir1_Change();
    void Drive1_Change();

    // Main commands
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void loop_Click();
    void paint_Click();

    // View images
    void profil_Click();
    void dessus_Click();

private:
    void createControls();
    void connectControls();
    // The texts of the laid-out controls: the layout follows the captions' widths.
    void setLayoutCaptions();
    void applyLayout(const tracing::MainLayout& l);
    void showWorkingFolder();
    // The tracing buttons as at start: only the profile axis enabled.
    void setFirstTracingState();
    bool firstLayoutDone_ = false;
    bool revertingFolder_ = false;

    // ---- Tracing: axes, stations, support sections, contours, shaping,
    // validation and the choice of a support section to draw.
public:
    enum class Contour { Sup, Inf, Cote };

    void Command1_Click(int Index);  // 0 profile axis, 1 upper contour, 2 lower contour
    void Command2_Click(int Index);  // 0 top-view axis, 1 side contour
    void Command5_Click();           // "Valider les contours"
    void Command7_Click();           // placing the support sections
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_KeyPress(int KeyAscii);
    void Picture2_MouseDown(int Button, int Shift, float X, float Y);
    void Picture2_MouseMove(int Button, int Shift, float X, float Y);

    // Chain drawing of the upper, lower and side contour.
    void tracesup();
    void traceinf();
    void tracecote();

    // "Effacer tout": the parameters are free again, the placing forgotten.
    void releaseTracingState();
    // Shows the support-section editor for `numappui` and `absappui`.
    void openSupportSectionEditor();

private:
    void connectTracing();
    QString workFile(const QString& name) const;
    void reportMissingFile(const QString& name);
    void reportWriteFailure(const QString& name);
    // Refuses a change of the length or of the number of sections once the
    // axis is traced; true when the change handler must stop.
    bool refuseLockedParameter(platform::TextBox* box, const QString& locked);

    void axisClick(float X, float Y);
    void topAxisClick(float Y);
    void supportClick(int Button, float X);
    void startContour(Contour c);
    void contourClick(Contour c, float Y);
    void chooseSupportClick(float X);
    void shapeMove(Contour c, int Button, float X, float Y);
    bool drawChain(Contour c);

    void drawAxisLine(platform::PictureBox* view, float axisY);
    void drawStations(platform::PictureBox* view, float mmDx, float letterDx, bool stationColours);
    void drawSupports(platform::PictureBox* view, float axisY, const std::vector<tracefiles::SupportPos>& supports);
    bool readSupportFile(std::vector<tracefiles::SupportPos>& out);

    bool parametersLocked_ = false; // the axis is traced: length and sections stay
    QString lockedLength_;
    QString lockedSections_;
    bool restoringParameter_ = false;
    double lastSupportPosition_ = 0; // mm of the last support section clicked
    bool shapingWarned_ = false;      // a shaping file problem is said once per contour
    bool contoursValidated_ = false;  // "Valider les contours" has written the mm files once
};
