#pragma once
// Whether the system's default printer can take a document now. A print
// queue can exist and still print nothing: stopped, disabled or refusing
// jobs; a document sent there would wait for ever, or be dropped, without a
// word.
#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

enum class PrinterStatus { None, Ready, Unavailable };

// The state of the system's default printer, asked now.
PrinterStatus defaultPrinterStatus();

// Whether the system has a default printer, the one a document goes to
// when no output file is set.
bool hasDefaultPrinter();

// Whether the print system took the document last sent to a printer: CUPS
// drops a job for a queue that refuses jobs, and Qt does not say so.
bool lastJobAccepted();

// The program's message for a printer that cannot take a document
// ("Périphérique indisponible").
void sayPrinterUnavailable();

// The libraries' answers the state is read from, as they give them. Tests
// put their own in place of the system's; an empty member asks the system.
struct PrintSystemAnswers {
    struct DefaultPrinter {
        QString name; // empty: no printer
        QPrinter::PrinterState state = QPrinter::Idle;
    };
    using QueueAttributes = std::vector<std::pair<QByteArray, QByteArray>>;
    // Qt's default printer, its name and state.
    std::function<DefaultPrinter()> defaultPrinter;
    // The print server's attributes of a queue by name and instance
    // ("printer-state" "5", "printer-is-accepting-jobs" "false", ...);
    // nothing when the queue is not one of the server's.
    std::function<std::optional<QueueAttributes>(const QByteArray& name, const QByteArray& instance)> queue;
    // The IPP status of the print server's last request (0 successful-ok).
    std::function<int()> lastRequestStatus;
};
void setPrintSystemAnswers(PrintSystemAnswers answers);

} // namespace platform
