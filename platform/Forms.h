#pragma once
// The window registry: one global instance per window class, created (and
// loaded) when first referenced, destroyed when it is unloaded or closed.
// The program ends when its last window goes, whichever way it goes.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace forms {

namespace detail {
void registerWindow(void* key, QWidget* window, std::function<void()> unload);
void forget(void* key);
// A window of the program is going (unloaded, or closed by its close box)
// while it is on screen: when no other window of the program is left on
// screen, the program is asked to end.
void windowGoing(const QWidget* window);
template <class T> QPointer<T>& slot()
{
    static QPointer<T> instance;
    return instance;
}
} // namespace detail

template <class T> void unload();

// The instance of window T, created and loaded at the first reference.
template <class T> T* get()
{
    QPointer<T>& s = detail::slot<T>();
    if (!s) {
        T* w = new T();
        s = w;
        detail::registerWindow(&s, w, [] { unload<T>(); });
        w->load();
    }
    return s.data();
}

// Whether window T is loaded now, without loading it.
template <class T> bool loaded() { return !detail::slot<T>().isNull(); }

namespace detail {
// The registry forgets window T at once (the next reference loads a fresh
// one); the window is hidden and handed to `destroy`.
template <class T, class Destroy> void release(Destroy destroy)
{
    QPointer<T>& s = slot<T>();
    forget(&s);
    if (s) {
        T* w = s.data();
        s = nullptr;
        const bool shown = w->isVisible();
        w->hide();
        if (shown)
            windowGoing(w);
        destroy(w);
    }
}
} // namespace detail

// Unloads window T: it is closed and destroyed; the next reference loads a fresh one.
template <class T> void unload()
{
    detail::release<T>([](T* w) { delete w; });
}

// Unloads window T from inside one of its own handlers: hidden now and
// destroyed once the handler has returned to the event loop.
template <class T> void unloadLater()
{
    detail::release<T>([](T* w) { w->deleteLater(); });
}

// Windows of different subsystems show one another through the registry
// without including one another's headers: a window names the other by its
// class, declared only (`class Form2;`), and the program declares once, at
// start, how each window is shown (app/windows.cpp).
namespace detail {
template <class T> inline char key = 0; // one address per window class, complete or not
void declare(const void* key, std::function<void()> show, std::function<QWidget*()> loadedWindow);
void show(const void* key);
QWidget* loadedWindow(const void* key);
} // namespace detail

// Declares window T: `show` shows the loaded instance (by default its Show()).
template <class T> void declare(std::function<void(T*)> show = [](T* w) { w->Show(); })
{
    detail::declare(
        &detail::key<T>, [show] { show(get<T>()); }, []() -> QWidget* { return detail::slot<T>().data(); });
}

// Shows window T as declared, loading it first when it is not loaded.
template <class T> void show() { detail::show(&detail::key<T>); }

// Window T when it is loaded now, else null; it is not loaded.
template <class T> QWidget* loadedWindow() { return detail::loadedWindow(&detail::key<T>); }

// Unloads every loaded window (used at the end of tests).
void unloadAll();

// What is done when the last window of the program has gone. By default the
// application is asked to quit once the handler that closed the window has
// returned (and only if no window has been shown meanwhile); a test puts its
// own to see the request without ending. An empty function restores the default.
void setQuitRequest(std::function<void()> request);

} // namespace forms
