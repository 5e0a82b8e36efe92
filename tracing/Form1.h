#pragma once
// The main window "Fuselage tressanes": the profile and top views, the
// project parameters, the working folder and the tracing buttons.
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
    void showWorkingFolder();
    bool firstLayoutDone_ = false;
    bool revertingFolder_ = false;
};
