#include "common/ui/printpage.h"

#include "platform/Printer.h"

namespace printpage {

QPageSize::PageSizeId paperOf(const QString& printformat)
{
    if (printformat == QLatin1String("A3") || printformat == QLatin1String("150"))
        return QPageSize::A3;
    if (printformat == QLatin1String("A2") || printformat == QLatin1String("210"))
        return QPageSize::A2;
    if (printformat == QLatin1String("A1") || printformat == QLatin1String("300"))
        return QPageSize::A1;
    if (printformat == QLatin1String("A0") || printformat == QLatin1String("410"))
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
