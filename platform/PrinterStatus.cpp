#include "platform/PrinterStatus.h"

#include <QPrinter>
#include <QPrinterInfo>

#ifdef FUSELAGE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace platform {

namespace {

#ifdef FUSELAGE_HAVE_CUPS
// What the print server says of the queue: stopped (state 5), or not
// accepting jobs. Qt tells the first only.
bool cupsQueueRefuses(const QString& printerName)
{
    // Qt names an instance of a queue "queue/instance".
    const QByteArray id = printerName.toUtf8();
    const int slash = id.indexOf('/');
    const QByteArray name = slash < 0 ? id : id.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : id.mid(slash + 1);
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return false; // not a queue of this server: Qt's answer stands
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = (state && qstrcmp(state, "5") == 0) || (accepting && qstricmp(accepting, "false") == 0);
    cupsFreeDests(1, dest);
    return refuses;
}
#endif

} // namespace

PrinterStatus defaultPrinterStatus()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrinterStatus::None;
    if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        return PrinterStatus::Unavailable;
#ifdef FUSELAGE_HAVE_CUPS
    if (cupsQueueRefuses(info.printerName()))
        return PrinterStatus::Unavailable;
#endif
    return PrinterStatus::Ready;
}

} // namespace platform
