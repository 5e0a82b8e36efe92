#include "bench/benchsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace benchsupport {

namespace {

// One full-HD screen at 96 dpi for the offscreen platform, in its own
// configuration form; kept in a file for the whole run.
QString offscreenScreenFile()
{
    static const QString path = [] {
        const QString p = QDir::temp().filePath(QStringLiteral("fuselage-bench-screen-%1.json")
                                                    .arg(QCoreApplication::applicationPid()));
        QFile f(p);
        // Gone with the run: a run leaves nothing in the temporary folder.
        std::atexit([] { QFile::remove(offscreenScreenFile()); });
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(R"({"windowFrameMargins": true, "screens": [{"name": "fullhd", "x": 0, "y": 0,
                       "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        return p;
    }();
    return path;
}

// A request the X server answers only once it has carried out every earlier
// one, the pictures put on the window included.
void xRoundTrip()
{
#if QT_CONFIG(xcb)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    using Request = unsigned int (*)(void*);
    using Reply = void* (*)(void*, unsigned int, void**);
    static Request request = nullptr;
    static Reply reply = nullptr;
    if (!request) {
        void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!lib)
            return;
        request = reinterpret_cast<Request>(dlsym(lib, "xcb_get_input_focus"));
        reply = reinterpret_cast<Reply>(dlsym(lib, "xcb_get_input_focus_reply"));
        if (!request || !reply)
            return;
    }
    void* connection = x11->connection();
    free(reply(connection, request(connection), nullptr));
#endif
}

// The offscreen platform says at every window shown that it cannot raise it
// or pass on its size hints: nothing a benchmark needs to hear.
void quietPlatform(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

QApplication* application()
{
    static int argc = 1;
    static char name[] = "fuselage_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        // The offscreen platform asked for by name gets the full-HD screen
        // too: its own default screen is 800 x 800.
        const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
        if (asked == "offscreen" || (asked.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")))
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + offscreenScreenFile()).toLocal8Bit());
        else if (asked.isEmpty())
            qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
        qInstallMessageHandler(quietPlatform);
        new QApplication(argc, argv);
        const QScreen* s = QGuiApplication::primaryScreen();
        benchmark::AddCustomContext("platform", platformName().toStdString());
        if (s)
            benchmark::AddCustomContext("screen", QStringLiteral("%1 x %2 at %3 dpi")
                                                      .arg(s->geometry().width())
                                                      .arg(s->geometry().height())
                                                      .arg(s->logicalDotsPerInchX())
                                                      .toStdString());
    }
    return qobject_cast<QApplication*>(qApp);
}

QString platformName() { return QGuiApplication::platformName(); }

WorkFolder::WorkFolder()
{
    application();
    Module1 = Module1Vars{};
    Module1.repertoire = dir.path();
}

void settle(QWidget* window)
{
    // A window manager may still move or resize a window some time after
    // it showed it; the offscreen platform does it all at once.
    const qint64 holdMs = platformName() == QLatin1String("offscreen") ? 30 : 150;
    QElapsedTimer t;
    t.start();
    QSize last;
    qint64 stableSince = 0;
    while (t.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        const bool exposed = window->windowHandle() && window->windowHandle()->isExposed();
        if (!exposed || window->size() != last) {
            last = window->size();
            stableSince = t.elapsed();
        } else if (t.elapsed() - stableSince > holdMs) {
            break;
        }
    }
    paintPending();
}

void paintPending()
{
    // Twice: a paint request posted while the first pass handled the step's
    // own events is taken by the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    xRoundTrip();
}

} // namespace benchsupport
