// The program ends with its last window, whichever window that is and
// whichever of its own buttons closes it, and never while one is left.
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "sections/Form2.h"
#include "supportsection/Form4.h"
#include "support/TestEnv.h"
#include "tracing/Form1.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>

namespace {

class LastWindowTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        forms::setQuitRequest([this] { ++quitRequests; });
    }
    void TearDown() override
    {
        forms::unloadAll();
        settle();
        forms::setQuitRequest({});
        WorkFolderTest::TearDown();
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The windows a user has open at once: the main window, the calculation
    // window it opened, the editor on support section Z 1, and both 3D views.
    void openEveryWindow()
    {
        Module1.nomgenerique = QStringLiteral("modele");
        forms::get<Form1>()->Show();
        forms::get<Form1>()->Command6->click(); // "Sections du fuselage"
        // The traced points the editor takes its heights from (the main
        // window's start-up has cleared those of an earlier run).
        Module1.nbsup = 3;
        Module1.dernierappui = 2;
        Module1.numappui = 1;
        Module1.absappui = 100;
        Module1.echelle = 1;
        for (int k = 1; k <= 3; ++k) {
            tracefiles::appendTracedPoint(path("lgnsup.dat"), {float(k), 100.0 * (k - 1), -60});
            tracefiles::appendTracedPoint(path("lgninf.dat"), {float(k), 100.0 * (k - 1), 40});
            tracefiles::appendTracedPoint(path("lgncote.dat"), {float(k), 100.0 * (k - 1), -35});
        }
        forms::get<Form4>()->Show();
        forms::get<Form2>()->squel_Click();
        forms::get<Form2>()->cache_Click();
        settle();
    }

    // Each window closed by its own button, as the user clicks it.
    static void closeByItsButton(char window)
    {
        switch (window) {
        case '1': forms::get<Form1>()->Command4->click(); break; // "Quitter"
        case '2': forms::get<Form2>()->Command1->click(); break; // "Fermer", not saved: "Non"
        case '4': forms::get<Form4>()->Command1->click(); break; // "Quitter"
        case '6': forms::get<Form6>()->kit->trigger(); break;    // "&Quitter"
        case '7': forms::get<Form7>()->quitte->trigger(); break; // "&Quitter"
        }
        settle();
    }

    int quitRequests = 0;
};

bool loaded(char window)
{
    switch (window) {
    case '1': return forms::loaded<Form1>();
    case '2': return forms::loaded<Form2>();
    case '4': return forms::loaded<Form4>();
    case '6': return forms::loaded<Form6>();
    case '7': return forms::loaded<Form7>();
    }
    return false;
}

// Counts the requests to end that reach the application, as they come.
class QuitWatch : public QObject {
public:
    QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    int requests = 0;

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (target == QCoreApplication::instance() && e->type() == QEvent::Quit)
            ++requests;
        return false;
    }
};

constexpr int kStillRunning = 7;

// Runs `road` from the event loop, as a click runs its handler: the loop
// gives 0 when the program was asked to end, kStillRunning when it was still
// running a moment later.
int runFromTheEventLoop(const std::function<void()>& road)
{
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        road();
        later.start(500); // from the road's end, however slow the road was
    });
    return QCoreApplication::exec();
}

} // namespace

TEST_F(LastWindowTest, TheLastWindowClosedByItsOwnButtonEndsTheProgram)
{
    platform::MessageRecorder messages(platform::vbNo);
    // Each order ends with another kind of window: a 3D view, the main
    // window, the editor, the calculation window.
    for (const char* order : {"12476", "67421", "21674", "74612"}) {
        openEveryWindow();
        quitRequests = 0;
        const std::string windows(order);
        for (size_t i = 0; i < windows.size(); ++i) {
            ASSERT_TRUE(loaded(windows[i])) << order << ": window " << windows[i];
            closeByItsButton(windows[i]);
            EXPECT_FALSE(loaded(windows[i])) << order << ": window " << windows[i];
            const bool last = i + 1 == windows.size();
            EXPECT_EQ(quitRequests, last ? 1 : 0) << order << ", after window " << windows[i];
        }
    }
}

// The program's own request to end: asked once the handler that closed the
// last window has returned, and dropped when a window was shown meanwhile.
TEST_F(LastWindowTest, TheEndIsAskedAfterTheHandlerAndNotWhenAWindowWasShownMeanwhile)
{
    forms::setQuitRequest({});
    platform::MessageRecorder messages(platform::vbNo);
    QuitWatch quit;
    // The calculation window left last: the main window closed by "Quitter" first.
    auto leaveTheCalculationWindowAlone = [] {
        forms::get<Form1>()->Show();
        forms::get<Form1>()->Command6->click(); // "Sections du fuselage"
        forms::get<Form1>()->Command4->click(); // "Quitter"
        settle();
        ASSERT_TRUE(forms::loaded<Form2>());
        ASSERT_FALSE(forms::loaded<Form1>());
    };

    leaveTheCalculationWindowAlone();
    ASSERT_EQ(quit.requests, 0);
    int duringTheHandler = -1;
    EXPECT_EQ(runFromTheEventLoop([&] {
                  forms::get<Form2>()->Command1->click(); // "Fermer", not saved: "Non"
                  duringTheHandler = quit.requests;
              }),
              0)
        << "the program goes on with no window";
    EXPECT_EQ(duringTheHandler, 0) << "asked before the handler had returned";
    EXPECT_EQ(quit.requests, 1);

    leaveTheCalculationWindowAlone();
    quit.requests = 0;
    EXPECT_EQ(runFromTheEventLoop([] {
                  forms::get<Form2>()->Command1->click();
                  forms::get<Form1>()->Show(); // the main window is back before the loop runs on
              }),
              kStillRunning)
        << "the program ended with the main window on screen";
    EXPECT_EQ(quit.requests, 0);
    EXPECT_TRUE(forms::loaded<Form1>() && forms::get<Form1>()->isVisible());

    forms::setQuitRequest([this] { ++quitRequests; });
}
