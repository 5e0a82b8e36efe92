#include "platform/Forms.h"

#include <map>

namespace forms::detail {

static std::map<void*, std::function<void()>>& unloaders()
{
    static std::map<void*, std::function<void()>> m;
    return m;
}

void registerUnloader(void* key, std::function<void()> unload) { unloaders()[key] = std::move(unload); }
void forget(void* key) { unloaders().erase(key); }

} // namespace forms::detail

void forms::unloadAll()
{
    while (!detail::unloaders().empty()) {
        auto f = detail::unloaders().begin()->second;
        f();
    }
}
