#pragma once
// The printer object: one global instance. It prints through QPrinter to the
// system's default printer; with no printer installed it writes the document
// as a PDF file in the fallback folder (the working folder) and says where.
// A test sets an output PDF file and reads the operation log of each page.
#include "platform/Surface.h"

#include <QPageSize>
#include <QString>
#include <memory>
#include <vector>

class QPrinter;
class QPainter;

namespace platform {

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
    // Origin and scale of the page in twips.
    float ScaleLeft = 0;
    float ScaleTop = 0;
    float ScaleWidth() const { return Width(); }
    float ScaleHeight() const { return Height(); }

    void NewPage();
    // Sends the document; right after NewPage it adds no blank sheet.
    // Returns false (after a French message) when it could not be printed.
    bool EndDoc();

    // Where the document goes: an explicit PDF file (tests), or the system's
    // default printer, or a PDF in the fallback folder when there is none.
    void setOutputPdf(const QString& path);
    void clearOutputPdf();
    void setFallbackFolder(const QString& folder);
    bool hasSystemPrinter() const;
    // The file the last document went to, when it went to a file.
    QString lastOutputFile() const { return lastFile_; }

    // The operation log of every page of the document in progress (or of
    // the last one sent), one list per page.
    const std::vector<std::vector<DrawOp>>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }

protected:
    QPainter* painter() override;
    double pixelsPerTwipX() const override;
    double pixelsPerTwipY() const override;
    float originX() const override { return ScaleLeft; }
    float originY() const override { return ScaleTop; }
    void clearDevice() override {}

private:
    void begin();
    // ... implementation details are private to Printer.cpp
    struct Impl;
    std::unique_ptr<Impl> d_;
    QPageSize::PageSizeId paper_ = QPageSize::A4;
    QString outputPdf_;
    QString fallbackFolder_;
    QString lastFile_;
    std::vector<std::vector<DrawOp>> pages_;
};

// The global printer.
Printer& printer();

} // namespace platform
