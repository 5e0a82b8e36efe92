#pragma once
// What the two section print windows share: their labels, lists, buttons
// and clock, the printer choices their lists give, and the first steps of a
// print (which sections, their common frame, the outline on the page).
#include "platform/Twips.h"
#include "printing/sectionsource.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace platform {
class Printer;
}

namespace sectionprint {

struct Frame;

// A word-wrapped label, text at the top left, placed in twips.
QLabel* label(QWidget* parent, float left, float top, float width, float height);
// The items, and no pick: the prompt shows.
void fillItems(QComboBox* box, const QStringList& items);
// The outline widths, "1 pixel (épaisseur par défaut)" to "10 pixels".
void fillWidths(QComboBox* box);
// Arial 10 in red: how the window names the section files it prints.
void fileNameLook(QLabel* l);
// The labels that name the series: "... est comprise :" "entre" first "et"
// last, the two names in red.
void showSeries(QLabel* title, QLabel* between, QLabel* first, QLabel* andLabel, QLabel* last);

// The hidden clock, 540 twips square.
QLabel* clock(QWidget* parent, float left, float top);
// The clock is painted before the work starts.
void showClock(QLabel* clock);

// "Imprimer" (the default) and "Annuler", 1095 x 375 twips at `top`, then
// the hidden clock at (clockLeft, clockTop). A click runs Commande2_Click
// queued, by the application: the print may unload the window, and with it
// the button.
template <class Window>
QLabel* printButtons(Window* window, QWidget* parent, QPushButton* (&buttons)[2], float left0, float left1,
                     float top, float clockLeft, float clockTop)
{
    buttons[0] = new QPushButton(QStringLiteral("Imprimer"), parent);
    buttons[1] = new QPushButton(QStringLiteral("Annuler"), parent);
    platform::setGeometryTw(buttons[0], left0, top, 1095, 375);
    platform::setGeometryTw(buttons[1], left1, top, 1095, 375);
    buttons[0]->setDefault(true);
    QLabel* image = clock(parent, clockLeft, clockTop);
    for (int i = 0; i < 2; ++i) {
        QObject::connect(
            buttons[i], &QPushButton::clicked, qApp,
            [self = QPointer<Window>(window), i] {
                if (self)
                    self->Commande2_Click(i);
            },
            Qt::QueuedConnection);
    }
    return image;
}

// What the save dialog chose: true for the series, false for the single
// section, nothing when neither was chosen.
std::optional<bool> printedSeries();

// The common frame of the sections; a frame with no height or no width is
// refused with its message ("Section ponctuelle") and false comes back.
bool commonFrame(const std::vector<PrintedSection>& sections, bool series, Frame& frame);

// Point i of an outline on the page, in twips.
struct PagePoint {
    float x;
    float y;
};
// The solid polyline through the 361 outline points, closed by point 360,
// at the width (pixels) and in the colour, both rounded to the nearest.
void outline(platform::Printer& p, const std::function<PagePoint(int)>& pointAt, float width, float colour);

} // namespace sectionprint
