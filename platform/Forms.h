#pragma once
// The window registry: one global instance per window class, created (and
// loaded) when first referenced, destroyed when it is unloaded or closed.
#include <QPointer>
#include <functional>
#include <vector>

namespace forms {

namespace detail {
void registerUnloader(void* key, std::function<void()> unload);
void forget(void* key);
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
        detail::registerUnloader(&s, [] { unload<T>(); });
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
        w->hide();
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

// Unloads every loaded window (used at the end of tests).
void unloadAll();

} // namespace forms
