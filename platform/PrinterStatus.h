#pragma once
// Whether the system's default printer can take a document now. A print
// queue can exist and still print nothing: stopped, disabled or refusing
// jobs; a document sent there would wait for ever without a word.

namespace platform {

enum class PrinterStatus { None, Ready, Unavailable };

// The state of the system's default printer, asked now.
PrinterStatus defaultPrinterStatus();

} // namespace platform
