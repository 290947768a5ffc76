#include "engine/ui/Fingers.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
struct State {
    std::vector<Finger> fingers;
    Event<const Finger&> down, update, up;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// Listening for fingers needs the event system running, canvas or not.
Event<const Finger&>& Fingers::onFingerDown() {
    UISystem::Install();
    return S().down;
}
Event<const Finger&>& Fingers::onFingerUpdate() {
    UISystem::Install();
    return S().update;
}
Event<const Finger&>& Fingers::onFingerUp() {
    UISystem::Install();
    return S().up;
}
const std::vector<Finger>& Fingers::active() { return S().fingers; }

void Fingers::Feed(const PointerEvent& e, bool overGui) {
    auto& list = S().fingers;
    auto it = std::find_if(list.begin(), list.end(), [&](const Finger& f) { return f.index == e.id; });
    if (e.phase == PointerPhase::Down) {
        if (it != list.end()) return;  // already down: a repeated press changes nothing
        Finger f;
        f.index = e.id;
        f.startScreenPosition = f.lastScreenPosition = f.screenPosition = e.position;
        f.startedOverGui = f.isOverGui = overGui;
        f.down = true;
        list.push_back(f);
        S().down.Invoke(list.back());
        return;
    }
    if (it == list.end()) return;  // a mouse moving with no button down is no finger
    it->screenPosition = e.position;
    it->isOverGui = overGui;
    if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) it->up = true;
}

void Fingers::EndFrame() {
    State& s = S();
    // Copies: callbacks may start or end fingers of their own.
    const std::vector<Finger> now = s.fingers;
    for (const Finger& f : now) s.update.Invoke(f);
    for (const Finger& f : now)
        if (f.up) s.up.Invoke(f);
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.up; }),
                    s.fingers.end());
    for (Finger& f : s.fingers) {
        f.lastScreenPosition = f.screenPosition;
        f.down = false;
        f.age += Time::unscaledDeltaTime();
    }
}

void Fingers::Reset() {
    State& s = S();
    s.fingers.clear();
    s.down.Clear();
    s.update.Clear();
    s.up.Clear();
}

}  // namespace engine
