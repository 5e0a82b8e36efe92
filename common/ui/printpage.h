#pragma once
// Printer page routines shared by the print windows: the paper a format key
// names, the settings a print gives the printer before its first page, and
// the printer's state asked before anything is drawn.
#include <QPageSize>
#include <QString>

namespace printpage {

// The paper of a format key: "A4".."A0" (3D print) or "105", "150", "210",
// "300", "410" (section print, A4 to A0). Any other key gives A4.
QPageSize::PageSizeId paperOf(const QString& printformat);

// Sets the global printer for the next document: paper, orientation
// (1 portrait, 2 landscape), copies, quality (-1, -3, -4), and the folder a
// PDF goes to when the system has no printer (the working folder).
void preparePrinter(QPageSize::PageSizeId paper, int orientation, int copies, int quality,
                    const QString& workFolder);

// Whether the printer can take the document now; when it cannot, says so
// ("Périphérique indisponible") and gives false: nothing is to be drawn.
bool printerReady();

} // namespace printpage
