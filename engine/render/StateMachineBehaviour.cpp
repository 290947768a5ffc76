/*
 * Maps names to factories, so each Create call runs the registered maker afresh. Registering a
 * name again replaces its maker.
 */
#include "engine/render/StateMachineBehaviour.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first call, so registration from another file's static initializer works.
std::map<std::string, StateMachineBehaviour::Maker, std::less<>>& Makers() {
    static std::map<std::string, StateMachineBehaviour::Maker, std::less<>> makers;
    return makers;
}
}  // namespace

void StateMachineBehaviour::Register(const std::string& name, Maker maker) { Makers()[name] = std::move(maker); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    auto it = Makers().find(name);
    // An empty maker counts as unregistered, since calling it would throw.
    if (it == Makers().end() || !it->second) {
        Log::Warning("Animator", Str("state behaviour '", name, "' is not registered; left out"));
        return nullptr;
    }
    return it->second();
}

}  // namespace engine
