/*
 * Supplies the widgets and the first printing steps that the section print windows share. For a
 * print, printedSeries tells a series from a single section, commonFrame merges the outlines into
 * one frame and refuses an empty one, and outline draws a section through the caller's own mapping
 * from point index to page position. The choice and the file names come from the shared Module1.
 */
#include "printing/printwindow.h"

#include "common/Module1.h"
#include "platform/Fonts.h"
#include "platform/Icons.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/Widgets.h"
#include "printing/calc/sectionframe.h"

#include <QComboBox>
#include <QLabel>
#include <cmath>

namespace sectionprint {

QLabel* label(QWidget* parent, float left, float top, float width, float height)
{
    return platform::label(parent, QString(), left, top, width, height);
}

void fillItems(QComboBox* box, const QStringList& items)
{
    // Emptying the list first lets a window load again without doubled items.
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1); // the prompt shows until an item is picked
}

void fillWidths(QComboBox* box)
{
    box->clear();
    box->addItem(QStringLiteral("1 pixel (épaisseur par défaut)"));
    for (int i = 2; i <= 10; ++i)
        box->addItem(QString::number(i) + QStringLiteral(" pixels"));
    box->setCurrentIndex(-1);
}

void fileNameLook(QLabel* l)
{
    l->setFont(platform::mapFont(QStringLiteral("Arial"), 10, false));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
}

void showSeries(QLabel* title, QLabel* between, QLabel* first, QLabel* andLabel, QLabel* last)
{
    title->setText(QStringLiteral("La série de sections de fuselage à imprimer est comprise :"));
    between->setText(QStringLiteral("entre"));
    andLabel->setText(QStringLiteral("et"));
    fileNameLook(first);
    fileNameLook(last);
    first->setText(Module1.debutserie);
    last->setText(Module1.finserie);
}

QLabel* clock(QWidget* parent, float left, float top)
{
    auto* image = new QLabel(parent);
    image->setPixmap(QPixmap::fromImage(platform::clockPicture()));
    platform::setGeometryTw(image, left, top, 540, 540);
    // Stays hidden until showClock, so the window opens without it.
    image->hide();
    return image;
}

void showClock(QLabel* clock)
{
    clock->show();
    // show() alone only schedules a paint, which would wait for the event loop while the print
    // keeps it busy; repaint() draws at once.
    clock->repaint();
}

std::optional<bool> printedSeries()
{
    if (Module1.choixserie == choixserie::Serie)
        return true;
    if (Module1.choixserie == choixserie::Unique)
        return false;
    // Commande2_Click takes the empty result like "Annuler" and closes the window.
    return std::nullopt;
}

bool commonFrame(const std::vector<PrintedSection>& sections, bool series, Frame& frame)
{
    // The frame is only ever widened, so the caller must hand over a fresh one. With no sections
    // it stays empty and ends in the message below.
    for (const PrintedSection& s : sections)
        accumulate(frame, s.data.x, s.data.y);
    if (!frame.empty())
        return true;
    platform::msgBox(QStringLiteral("La section ") + Module1.fichiersection.toUpper()
                         + (series ? QStringLiteral(" n'a pas de dimensions et ne peut être imprimée")
                                   : QStringLiteral(" n'a pas de dimensions et ne peut être tracée")),
                     platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, QStringLiteral("Section ponctuelle"));
    return false;
}

void outline(platform::Printer& p, const std::function<PagePoint(int)>& pointAt, float width, float colour)
{
    for (int i = 0; i < kPoints; ++i) {
        const PagePoint q = pointAt(i);
        // Point 0 places the pen, because the text printed before has moved it; the first LineTo
        // therefore has no length.
        if (i == 0) {
            p.CurrentX = q.x;
            p.CurrentY = q.y;
        }
        // Width and style are set again here because the axes and registration marks of the page
        // before leave their own on the printer.
        p.DrawWidth = int(std::lround(width));
        p.DrawStyle = platform::Solid;
        p.LineTo(q.x, q.y, int(std::lround(colour)));
    }
}

} // namespace sectionprint
