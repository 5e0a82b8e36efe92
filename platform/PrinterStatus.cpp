#include "platform/PrinterStatus.h"

#include "platform/MessageBox.h"

#include <QPrinterInfo>

#ifdef FUSELAGE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace platform {

namespace {

using Answers = PrintSystemAnswers;

Answers& answers()
{
    static Answers a;
    return a;
}

Answers::DefaultPrinter askQt()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {};
    return {info.printerName(), info.state()};
}

Answers::DefaultPrinter defaultPrinter() { return answers().defaultPrinter ? answers().defaultPrinter() : askQt(); }

std::optional<Answers::QueueAttributes> askCups([[maybe_unused]] const QByteArray& name,
                                                [[maybe_unused]] const QByteArray& instance)
{
#ifdef FUSELAGE_HAVE_CUPS
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return std::nullopt;
    Answers::QueueAttributes out;
    for (int i = 0; i < dest->num_options; ++i)
        out.emplace_back(dest->options[i].name, dest->options[i].value);
    cupsFreeDests(1, dest);
    return out;
#else
    return std::nullopt; // without the print server's library, Qt's answer stands
#endif
}

int askLastRequestStatus()
{
#ifdef FUSELAGE_HAVE_CUPS
    return int(cupsLastError());
#else
    return 0;
#endif
}

QByteArray attribute(const Answers::QueueAttributes& attributes, const char* name)
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return {};
}

// What the print server says of the queue: stopped (state 5), or not
// accepting jobs. Qt tells the first only.
bool queueRefuses(const QString& printerName)
{
    // Qt names an instance of a queue "queue/instance".
    const QByteArray id = printerName.toUtf8();
    const int slash = id.indexOf('/');
    const QByteArray name = slash < 0 ? id : id.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : id.mid(slash + 1);
    const std::optional<Answers::QueueAttributes> attributes =
        answers().queue ? answers().queue(name, instance) : askCups(name, instance);
    if (!attributes)
        return false; // not a queue of this server: Qt's answer stands
    return attribute(*attributes, "printer-state") == "5"
        || attribute(*attributes, "printer-is-accepting-jobs").compare("false", Qt::CaseInsensitive) == 0;
}

} // namespace

void setPrintSystemAnswers(PrintSystemAnswers a) { answers() = std::move(a); }

PrinterStatus defaultPrinterStatus()
{
    const Answers::DefaultPrinter info = defaultPrinter();
    if (info.name.isEmpty())
        return PrinterStatus::None;
    if (info.state == QPrinter::Error || info.state == QPrinter::Aborted)
        return PrinterStatus::Unavailable;
    if (queueRefuses(info.name))
        return PrinterStatus::Unavailable;
    return PrinterStatus::Ready;
}

bool hasDefaultPrinter() { return !defaultPrinter().name.isEmpty(); }

bool lastJobAccepted()
{
    // Qt sends the document with the server's last request and keeps its
    // answer to itself; an IPP status from 0x0400 on is an error.
    const int status = answers().lastRequestStatus ? answers().lastRequestStatus() : askLastRequestStatus();
    return status < 0x0400;
}

void sayPrinterUnavailable()
{
    msgBox(QStringLiteral("Impression impossible ! L'imprimante n'est pas alimentée ou indisponible"),
           MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Périphérique indisponible"));
}

} // namespace platform
