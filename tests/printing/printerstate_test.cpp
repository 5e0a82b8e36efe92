// The section print windows ask the printer's state before anything is
// sent, and a document the print system drops is told: the window stays
// for another try.
#include "printing/Form10.h"
#include "printing/Form12.h"
#include "tests/printing/PrintFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>

using platform::PrinterStatus;
using platform::PrintSystemAnswers;

namespace {

const char* const unavailableText = "Impression impossible ! L'imprimante n'est pas alimentée ou indisponible";
const char* const unavailableTitle = "Périphérique indisponible";

class PrinterStateTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        writeSection("avion_c.sct", 50, 40, 40);
        single("avion_c.sct");
    }
    void TearDown() override
    {
        platform::printer().setStatusProbe({});
        platform::setPrintSystemAnswers({});
        PrintFixture::TearDown();
    }
    static void status(PrinterStatus s)
    {
        platform::printer().setStatusProbe([s] { return s; });
    }
    // The IPP status the print server gives the document once sent.
    static void jobAnswer(int ipp)
    {
        PrintSystemAnswers a;
        a.lastRequestStatus = [ipp] { return ipp; };
        platform::setPrintSystemAnswers(a);
    }
    // "Imprimer" as the user clicks it: the click runs once it is over.
    static void click(QPushButton* b)
    {
        b->click();
        QCoreApplication::processEvents();
    }
    void expectLastMessageUnavailable()
    {
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_EQ(messages.messages.back().text, QString::fromUtf8(unavailableText));
        EXPECT_EQ(messages.messages.back().title, QString::fromUtf8(unavailableTitle));
        EXPECT_EQ(messages.messages.back().icon, platform::MsgIcon::Exclamation);
    }
};

// One of the two section print windows, opened and clicked as the user does.
struct PrintWindow {
    const char* name;
    std::function<QWidget*()> open;
    std::function<QPushButton*()> printButton;
    std::function<QLabel*()> clock;
    std::function<bool()> loaded;
};

template <class W>
PrintWindow windowOf(const char* name)
{
    return {name,
            [] {
                W* w = forms::get<W>();
                w->Show();
                return static_cast<QWidget*>(w);
            },
            [] { return forms::get<W>()->Commande2[0]; }, [] { return forms::get<W>()->Image1; },
            [] { return forms::loaded<W>(); }};
}

} // namespace

// A stopped or refusing printer is told before anything is sent; a document
// the print system then drops is told too; once the printer takes it, the
// same window prints and closes.
TEST_F(PrinterStateTest, SectionPrintWindowsTellAPrinterThatCannotPrintAndStayOpen)
{
    for (const PrintWindow& w : {windowOf<Form10>("Form10"), windowOf<Form12>("Form12")}) {
        SCOPED_TRACE(w.name);
        messages.messages.clear();
        platform::printer().setOutputPdf(pdf());
        QFile::remove(pdf());

        status(PrinterStatus::Unavailable);
        QWidget* window = w.open();
        click(w.printButton());
        ASSERT_EQ(messages.messages.size(), 1u);
        expectLastMessageUnavailable();
        ASSERT_TRUE(w.loaded());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(w.clock()->isHidden());
        EXPECT_FALSE(printed());
        EXPECT_FALSE(platform::printer().documentOpen());

        // The printer looks ready, but its queue drops the job once sent.
        status(PrinterStatus::Ready);
        platform::printer().setPrinterStandIn(path("dropped.pdf"), QMarginsF());
        jobAnswer(0x0506); // client-error-not-accepting-jobs
        click(w.printButton());
        ASSERT_EQ(messages.messages.size(), 2u);
        expectLastMessageUnavailable();
        ASSERT_TRUE(w.loaded());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(w.clock()->isHidden());
        EXPECT_FALSE(platform::printer().documentOpen());

        platform::printer().setPrinterStandIn(pdf(), QMarginsF());
        jobAnswer(0); // successful-ok
        click(w.printButton());
        EXPECT_EQ(messages.messages.size(), 2u);
        EXPECT_FALSE(w.loaded());
        EXPECT_EQ(platform::printer().lastOutputFile(), pdf());
        EXPECT_GE(pdfPages(), 1);
    }
}

// Qt sees an idle printer; only the print server's own answer says that the
// queue takes no job. Its reading decides whether anything is sent.
TEST_F(PrinterStateTest, QueueThatRefusesJobsIsToldFromThePrintServersAnswer)
{
    QList<QByteArray> asked;
    QByteArray accepting = "false";
    PrintSystemAnswers a;
    a.defaultPrinter = [] { return PrintSystemAnswers::DefaultPrinter{"PDF/brouillon", QPrinter::Idle}; };
    a.queue = [&](const QByteArray& name, const QByteArray& instance) {
        asked << name + "|" + instance;
        return std::optional(PrintSystemAnswers::QueueAttributes{
            {"printer-state", "3"}, {"printer-is-accepting-jobs", accepting}, {"printer-state-reasons", "none"}});
    };
    a.lastRequestStatus = [] { return 0; };
    platform::setPrintSystemAnswers(a);
    platform::printer().setPrinterStandIn(pdf(), QMarginsF());

    Form10* f = forms::get<Form10>();
    f->Show();
    click(f->Commande2[0]);
    ASSERT_EQ(messages.messages.size(), 1u);
    expectLastMessageUnavailable();
    EXPECT_EQ(asked, QList<QByteArray>{"PDF|brouillon"});
    ASSERT_TRUE(forms::loaded<Form10>());
    EXPECT_FALSE(printed());

    accepting = "true";
    click(f->Commande2[0]);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(forms::loaded<Form10>());
    EXPECT_EQ(pdfPages(), 1);
}
