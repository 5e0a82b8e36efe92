#include "platform/Forms.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <map>

namespace forms::detail {

namespace {
struct Entry {
    QPointer<QWidget> window;
    std::function<void()> unload;
};

std::map<void*, Entry>& entries()
{
    static std::map<void*, Entry> m;
    return m;
}

bool anyOnScreen(const QWidget* except)
{
    for (const auto& [key, e] : entries())
        if (e.window && e.window != except && e.window->isVisible())
            return true;
    return false;
}

void quitWhenNoWindowIsLeft()
{
    // Queued: the handler that closed the last window finishes its work
    // first; a window it showed after that keeps the program running.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (!anyOnScreen(nullptr))
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

std::function<void()>& quitRequest()
{
    static std::function<void()> f;
    return f;
}
} // namespace

void registerWindow(void* key, QWidget* window, std::function<void()> unload)
{
    entries()[key] = Entry{window, std::move(unload)};
}

void forget(void* key) { entries().erase(key); }

void windowGoing(const QWidget* window)
{
    if (anyOnScreen(window))
        return;
    if (quitRequest())
        quitRequest()();
    else
        quitWhenNoWindowIsLeft();
}

} // namespace forms::detail

void forms::unloadAll()
{
    while (!detail::entries().empty()) {
        auto f = detail::entries().begin()->second.unload;
        f();
    }
}

void forms::setQuitRequest(std::function<void()> request) { detail::quitRequest() = std::move(request); }
