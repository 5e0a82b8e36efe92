#pragma once
// Where the main window's controls go, in twips, from the window's outer
// size and the widths of the captions the parameter row and the title are
// chained to. The window applies it at every resize.
namespace tracing {

struct Rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// A caption sized to its text: only its place is laid out.
struct Place {
    float left = 0;
    float top = 0;
};

// The widths of the captions, twips, as their texts make them.
struct MainCaptions {
    float Label1 = 0; // the title
    float Label2 = 0; // length
    float Label3 = 0; // number of sections
    float Label6 = 0; // comment
    float Label7 = 0; // generic name
};

// Fixed sizes of the layout, twips.
constexpr float kButtonHeight = 495;
constexpr float kButtonGap = 150;
constexpr float kReadoutWidth = 500; // Label4 and Label5, right of the views
constexpr float kReadoutHeight = 300;

struct MainLayout {
    Rect Picture1; // profile view
    Rect Picture2; // top view
    Place Label1, Label2, Label3, Label6, Label7, Label8, Label12;
    Rect Text1, Text2, Text3, Text4;
    Rect Frame1, Frame2, Drive1, Dir1;
    Rect Command1[3], Command2[2], Command3, Command4, Command5, Command6, Command7;
    float label4Left = 0; // Label4 and Label5 keep their tops
    float label5Left = 0;
    float label9Top = 0; // the working folder keeps its left
};

MainLayout mainLayout(float windowWidth, float windowHeight, const MainCaptions& captions);

// The proportion Label8 shows: the profile view's width over its height,
// to two decimals, in 8-byte floating point.
double viewProportion(const Rect& view);

} // namespace tracing
