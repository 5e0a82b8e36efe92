/*
 * Maps format keys to paper and loads one job's settings into the printer object that the whole
 * program shares. Those settings stay there until replaced, so preparePrinter comes before each
 * document.
 */
#include "common/ui/printpage.h"

#include "common/modes.h"

#include "platform/Printer.h"

namespace printpage {

QPageSize::PageSizeId paperOf(const QString& printformat)
{
    // Both key families are tested, so callers need not say which kind of print they run.
    if (printformat == printformat::A3 || printformat == printformat::SectionA3)
        return QPageSize::A3;
    if (printformat == printformat::A2 || printformat == printformat::SectionA2)
        return QPageSize::A2;
    if (printformat == printformat::A1 || printformat == printformat::SectionA1)
        return QPageSize::A1;
    if (printformat == printformat::A0 || printformat == printformat::SectionA0)
        return QPageSize::A0;
    return QPageSize::A4;
}

void preparePrinter(QPageSize::PageSizeId paper, int orientation, int copies, int quality,
                    const QString& workFolder)
{
    platform::Printer& p = platform::printer();
    p.setPaperSize(paper);
    p.Orientation = orientation;
    p.Copies = copies;
    p.PrintQuality = quality;
    // An empty folder leaves the fallback set by an earlier call in place.
    if (!workFolder.isEmpty())
        p.setFallbackFolder(workFolder);
}

bool printerReady()
{
    if (platform::printer().available())
        return true;
    platform::sayPrinterUnavailable();
    return false;
}

} // namespace printpage
