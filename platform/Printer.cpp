#include "platform/Printer.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace platform {

namespace {
constexpr double twipsPerMm = 1440.0 / 25.4;

// PrintQuality -1, -3 and -4, lowest to highest, as printer resolutions.
int resolutionFor(int quality)
{
    switch (quality) {
    case -1: return 150;
    case -3: return 300;
    default: return 600;
    }
}

QPageLayout::Orientation orientationOf(int code)
{
    return code == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A document name that is not taken yet: "impression.pdf", "impression 2.pdf", ...
QString freePdfName(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    QString path = dir.filePath(QStringLiteral("impression.pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("impression %1.pdf").arg(n));
    return path;
}

const QString printTitle = QStringLiteral("Impression");

// Paper, orientation, resolution and copies of a document. A PDF has the
// whole sheet to draw on. A printer is painted on its whole sheet too, and
// the drawing is then placed inside the printer's imageable area (below).
void configure(QPrinter& p, QPageSize::PageSizeId paper, int orientation, int quality, int copies)
{
    p.setResolution(resolutionFor(quality));
    p.setCopyCount(std::max(1, copies));
    p.setFullPage(true);
    if (p.outputFormat() == QPrinter::PdfFormat) {
        p.setPageLayout(QPageLayout(QPageSize(paper), orientationOf(orientation), QMarginsF(0, 0, 0, 0)));
        return;
    }
    p.setPageSize(QPageSize(paper));
    p.setPageOrientation(orientationOf(orientation));
}

constexpr double twipsPerPoint = 20.0;
} // namespace

QRectF imageableArea(QPageLayout layout)
{
    layout.setUnits(QPageLayout::Point);
    QMarginsF m = layout.minimumMargins();
    // The printer gives them for the sheet as it goes through it, upright;
    // a landscape page is that sheet turned a quarter turn anticlockwise.
    if (layout.orientation() == QPageLayout::Landscape)
        m = QMarginsF(m.bottom(), m.left(), m.top(), m.right());
    const QRectF sheet(QPointF(0, 0), layout.fullRectPoints().size());
    const QRectF area = sheet.marginsRemoved(m);
    return area.isValid() ? area : sheet;
}

// The document in progress: a QPrinter exists only from the first drawing of
// a document to its end, with the settings that held when it began.
struct Printer::Impl {
    std::unique_ptr<QPrinter> device;
    QPainter painter;
    bool started = false;     // begin() was tried for this document
    bool failed = false;      // the output could not be opened: nothing is painted
    bool breakPending = false; // NewPage was asked: the next drawing starts a new sheet
    bool toFallback = false;  // no printer: written as a PDF in the fallback folder
    bool onPrinter = false;   // a printer's sheet: imageable area, acceptance asked once sent
    QString file;             // the PDF file, when the document goes to one
    int orientation = 1;
    QPageSize::PageSizeId paper = QPageSize::A4;
    double pixelsPerTwip = 600.0 / 1440.0;
    QRectF imageablePt; // on a printer: the area it prints, points from the sheet's corner

    void reset()
    {
        if (painter.isActive())
            painter.end();
        device.reset();
        started = failed = breakPending = toFallback = onPrinter = false;
        imageablePt = QRectF();
        file.clear();
    }
};

Printer::Printer() : d_(std::make_unique<Impl>()) { qAddPostRoutine(&Printer::atExit); }

Printer::~Printer()
{
    d_->reset();
}

Printer& printer()
{
    static Printer instance;
    return instance;
}

void Printer::atExit() { printer().d_->reset(); }

void Printer::setPaperSize(QPageSize::PageSizeId id) { paper_ = id; }
void Printer::setOutputPdf(const QString& path)
{
    outputPdf_ = path;
    standInMargins_.reset();
    lastPages_.clear();
}
void Printer::setPrinterStandIn(const QString& path, const QMarginsF& margins)
{
    setOutputPdf(path);
    standInMargins_ = margins;
}
void Printer::clearOutputPdf()
{
    outputPdf_.clear();
    standInMargins_.reset();
}
void Printer::setFallbackFolder(const QString& folder) { fallbackFolder_ = folder; }
bool Printer::hasSystemPrinter() const { return hasDefaultPrinter(); }
bool Printer::available() const
{
    if (statusProbe_)
        return statusProbe_() != PrinterStatus::Unavailable;
    if (!outputPdf_.isEmpty() && !standInMargins_)
        return true;
    return defaultPrinterStatus() != PrinterStatus::Unavailable;
}
bool Printer::documentOpen() const { return d_->started || !pages_.empty() || !ops().empty(); }

float Printer::Width() const
{
    // Paper and orientation change only between documents.
    const bool open = d_->started;
    const QSizeF mm = QPageSize(open ? d_->paper : paper_).size(QPageSize::Millimeter);
    const bool landscape = (open ? d_->orientation : Orientation) == 2;
    return float(std::round((landscape ? mm.height() : mm.width()) * twipsPerMm));
}

float Printer::Height() const
{
    const bool open = d_->started;
    const QSizeF mm = QPageSize(open ? d_->paper : paper_).size(QPageSize::Millimeter);
    const bool landscape = (open ? d_->orientation : Orientation) == 2;
    return float(std::round((landscape ? mm.width() : mm.height()) * twipsPerMm));
}

QSizeF Printer::printableTw() const
{
    const Impl& d = *d_;
    if (d.started) {
        if (d.onPrinter)
            return d.imageablePt.size() * twipsPerPoint;
        return QSizeF(Width(), Height());
    }
    if (standInMargins_)
        return standInArea().size() * twipsPerPoint;
    if (!outputPdf_.isEmpty())
        return QSizeF(Width(), Height());
    // The next document goes to the system's printer: ask it for its margins.
    const QPrinterInfo info = hasSystemPrinter() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (info.isNull())
        return QSizeF(Width(), Height());
    QPrinter probe(info, QPrinter::HighResolution);
    configure(probe, paper_, Orientation, PrintQuality, Copies);
    return imageableArea(probe.pageLayout()).size() * twipsPerPoint;
}

QRectF Printer::standInArea() const
{
    const QMarginsF m = standInMargins_.value_or(QMarginsF());
    return imageableArea(QPageLayout(QPageSize(paper_), orientationOf(Orientation), m, QPageLayout::Point, m));
}

float Printer::ScaleWidth() const { return float(std::round(printableTw().width())); }
float Printer::ScaleHeight() const { return float(std::round(printableTw().height())); }

double Printer::pixelsPerTwipX() const
{
    return d_->started ? d_->pixelsPerTwip : resolutionFor(PrintQuality) / 1440.0;
}

double Printer::pixelsPerTwipY() const { return pixelsPerTwipX(); }

void Printer::begin()
{
    Impl& d = *d_;
    d.started = true;
    d.orientation = Orientation;
    d.paper = paper_;
    QString target;
    if (!outputPdf_.isEmpty()) {
        d.file = outputPdf_;
    } else {
        const QPrinterInfo info = hasSystemPrinter() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
        if (!info.isNull()) {
            d.device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            target = info.printerName();
        } else {
            d.toFallback = true;
            d.file = freePdfName(fallbackFolder_);
        }
    }
    if (!d.device) {
        d.device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d.device->setOutputFormat(QPrinter::PdfFormat);
        d.device->setOutputFileName(d.file);
        target = d.file;
    }
    QPrinter& p = *d.device;
    p.setDocName(QStringLiteral("Fuselage"));
    p.setCreator(programTitle());
    configure(p, d.paper, d.orientation, PrintQuality, Copies);
    const bool toFile = p.outputFormat() == QPrinter::PdfFormat;
    d.pixelsPerTwip = p.resolution() / 1440.0;
    d.onPrinter = !toFile || standInMargins_.has_value();
    if (d.onPrinter)
        d.imageablePt = toFile ? standInArea() : imageableArea(p.pageLayout());
    if (!d.painter.begin(&p)) {
        d.failed = true;
        msgBox(toFile ? QStringLiteral("Impression impossible : le fichier %1 ne peut pas être créé.")
                            .arg(QDir::toNativeSeparators(target))
                      : QStringLiteral("Impression impossible : l'imprimante %1 n'est pas disponible.").arg(target),
               MsgIcon::Exclamation, MsgButtons::Ok, printTitle);
        return;
    }
    // Lines and text as the printer draws them: no smoothing, which would
    // only slow a page of thousands of short lines.
    d.painter.setRenderHint(QPainter::Antialiasing, false);
    if (d.onPrinter) {
        // The origin is the corner of the printer's imageable area; the
        // painter keeps the shift from page to page.
        const double pixelsPerPoint = p.resolution() / 72.0;
        d.painter.translate(d.imageablePt.topLeft() * pixelsPerPoint);
    }
}

QPainter* Printer::painter()
{
    if (!d_->started)
        begin();
    if (d_->failed)
        return nullptr;
    if (d_->breakPending) {
        d_->breakPending = false;
        if (!d_->device->newPage()) {
            d_->failed = true;
            d_->painter.end();
            msgBox(QStringLiteral("Impression impossible : la page suivante n'a pas pu être commencée."),
                   MsgIcon::Exclamation, MsgButtons::Ok, printTitle);
            return nullptr;
        }
    }
    return &d_->painter;
}

void Printer::NewPage()
{
    // A sheet is started only when something is drawn on it: NewPage on an
    // empty page, and so NewPage right before EndDoc, adds no blank sheet.
    if (!ops().empty()) {
        pages_.push_back(ops());
        startNewLog();
        if (d_->started && !d_->failed)
            d_->breakPending = true;
    }
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

bool Printer::EndDoc()
{
    if (!ops().empty()) {
        pages_.push_back(ops());
        startNewLog();
    }
    Impl& d = *d_;
    bool ok = true;
    if (d.started) {
        ok = !d.failed;
        if (ok && d.painter.isActive() && !d.painter.end())
            ok = false;
        if (ok && !d.file.isEmpty() && QFileInfo(d.file).size() <= 0)
            ok = false;
        if (!ok && !d.failed)
            msgBox(QStringLiteral("Impression impossible : le document n'a pas pu être terminé."),
                   MsgIcon::Exclamation, MsgButtons::Ok, printTitle);
        // A queue that refuses jobs drops the document once sent.
        if (ok && d.onPrinter && !lastJobAccepted()) {
            ok = false;
            sayPrinterUnavailable();
        }
        lastFile_ = ok ? d.file : QString();
        if (ok && d.toFallback)
            msgBox(QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans le fichier %1")
                       .arg(QDir::toNativeSeparators(d.file)),
                   MsgIcon::Exclamation, MsgButtons::Ok, printTitle);
    }
    d.reset();
    lastPages_ = std::move(pages_);
    pages_.clear();
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
    return ok;
}

const std::vector<std::vector<DrawOp>>& Printer::pages() const
{
    if (pages_.empty() && ops().empty())
        return lastPages_;
    view_ = pages_;
    if (!ops().empty())
        view_.push_back(ops());
    return view_;
}

} // namespace platform
