/*
 * Keeps two maps: the windows created so far, under the key their registration gave, and the
 * declared ways to show a window, under a key per class. Showing by class looks up the second map
 * and runs its stored function. When a window goes and no other is on screen, the quit request
 * runs, or a queued check quits the application.
 */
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

struct Declared {
    std::function<void()> show;
    std::function<QWidget*()> loadedWindow;
};

std::map<const void*, Declared>& declared()
{
    static std::map<const void*, Declared> m;
    return m;
}

const Declared* declaredAs(const void* key)
{
    const auto it = declared().find(key);
    Q_ASSERT_X(it != declared().end(), "forms", "a window shown by its class alone was not declared");
    // Where asserts are compiled out, an undeclared key gives null: show() then does nothing and
    // loadedWindow() returns null.
    return it == declared().end() ? nullptr : &it->second;
}

std::function<void()>& quitRequest()
{
    static std::function<void()> f;
    return f;
}
} // namespace

void registerWindow(void* key, QWidget* window, std::function<void()> unload)
{
    // Overwrites the entry left by a window its close box destroyed, whose QPointer is null by
    // then.
    entries()[key] = Entry{window, std::move(unload)};
}

void forget(void* key) { entries().erase(key); }

void declare(const void* key, std::function<void()> show, std::function<QWidget*()> loadedWindow)
{
    declared()[key] = Declared{std::move(show), std::move(loadedWindow)};
}

void show(const void* key)
{
    if (const Declared* d = declaredAs(key))
        d->show();
}

QWidget* loadedWindow(const void* key)
{
    const Declared* d = declaredAs(key);
    return d ? d->loadedWindow() : nullptr;
}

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
        // Copied because unloading erases the map entry that holds the function while it is still
        // running. That erasure also ends the loop, and begin() is read afresh each time.
        auto f = detail::entries().begin()->second.unload;
        f();
    }
}

void forms::setQuitRequest(std::function<void()> request) { detail::quitRequest() = std::move(request); }
