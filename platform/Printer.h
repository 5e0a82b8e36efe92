#pragma once
// The printer object: one global instance. It prints through QPrinter to the
// system's default printer; with no printer installed it writes the document
// as a PDF file in the fallback folder (the working folder) and says where.
// A test sets an output PDF file and reads the operation log of each page.
#include "platform/PrinterStatus.h"
#include "platform/Surface.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QPainter;

namespace platform {

// Where a printer prints on its sheet, in points from the sheet's top left
// corner as the document sees it: the sheet less the printer's own minimum
// margins (given for the upright sheet, so turned for a landscape page).
QRectF imageableArea(QPageLayout layout);

class Printer : public Surface {
public:
    Printer();
    ~Printer() override;

    int Orientation = 1;   // 1 portrait, 2 landscape
    int Copies = 1;
    int PrintQuality = -4; // -1, -3 or -4 (lowest to highest)

    // Paper of the next document (A4 by default).
    void setPaperSize(QPageSize::PageSizeId id);
    QPageSize::PageSizeId paperSize() const { return paper_; }

    // Page size in twips for the current paper and orientation.
    float Width() const;
    float Height() const;
    // Origin of the page in twips.
    float ScaleLeft = 0;
    float ScaleTop = 0;
    // The printable area in twips: the whole sheet in a PDF file, the area
    // inside the printer's own margins on a printer.
    float ScaleWidth() const;
    float ScaleHeight() const;

    void NewPage();
    // Sends the document; right after NewPage it adds no blank sheet.
    // Returns false (after a French message) when it could not be printed,
    // or when the print system did not accept it.
    bool EndDoc();

    // Where the document goes: an explicit PDF file (tests), or the system's
    // default printer, or a PDF in the fallback folder when there is none.
    // Setting a PDF file also forgets the log of the last document sent.
    void setOutputPdf(const QString& path);
    // Tests: the document goes to the PDF file `path` as a printer whose
    // minimum margins (points, upright sheet) are `margins` would print it:
    // its origin at the corner of the imageable area, its printable area
    // that area, its state and its acceptance asked of the print system.
    void setPrinterStandIn(const QString& path, const QMarginsF& margins);
    void clearOutputPdf();
    void setFallbackFolder(const QString& folder);
    bool hasSystemPrinter() const;
    // Whether the next document can be printed now: not when it would go to
    // the system's printer and that printer cannot take it. A PDF file can
    // always be written.
    bool available() const;
    // Tests: the state the system's printer is taken to be in, also while
    // the document goes to an output PDF file in its place. Empty: the
    // system is asked.
    void setStatusProbe(std::function<PrinterStatus()> probe) { statusProbe_ = std::move(probe); }
    // The file the last document went to, when it went to a file.
    QString lastOutputFile() const { return lastFile_; }

    // The operation log of every page of the document in progress (or of
    // the last one sent), one list per page; the page being drawn included.
    const std::vector<std::vector<DrawOp>>& pages() const;
    int pageCount() const { return int(pages().size()); }
    // Whether a document has been started (something drawn) and not yet sent.
    bool documentOpen() const;

protected:
    QPainter* painter() override;
    double pixelsPerTwipX() const override;
    double pixelsPerTwipY() const override;
    float originX() const override { return ScaleLeft; }
    float originY() const override { return ScaleTop; }
    void clearDevice() override {}

private:
    void begin();
    QSizeF printableTw() const;
    // The stand-in printer's imageable area for the next document, points.
    QRectF standInArea() const;
    // Ends the painting at the end of the program, without a message.
    static void atExit();
    struct Impl;
    std::unique_ptr<Impl> d_;
    QPageSize::PageSizeId paper_ = QPageSize::A4;
    QString outputPdf_;
    std::optional<QMarginsF> standInMargins_; // the PDF file stands in for a printer
    QString fallbackFolder_;
    QString lastFile_;
    std::function<PrinterStatus()> statusProbe_;
    std::vector<std::vector<DrawOp>> pages_;     // finished pages of the document in progress
    std::vector<std::vector<DrawOp>> lastPages_; // pages of the last document sent
    mutable std::vector<std::vector<DrawOp>> view_;
};

// The global printer.
Printer& printer();

} // namespace platform
