#include "engine/io/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    int level = 1;  // until the game decides, the richer level
    bool listening = false;
};
State& S() {
    static State s;
    if (!s.listening) {
        s.listening = true;
        Engine::resetting().Add([] { S().level = QualitySettings::count() - 1; });
    }
    return s;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Low", "High"};
    return n;
}

int QualitySettings::count() { return static_cast<int>(names().size()); }

int QualitySettings::GetQualityLevel() { return S().level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    const int clamped = std::clamp(level, 0, count() - 1);
    if (clamped != level) Log::Warning("quality", Str("no quality level ", level, "; using ", clamped));
    S().level = clamped;
    changed().Invoke(clamped, applyExpensiveChanges);
}

Event<int, bool>& QualitySettings::changed() {
    static Event<int, bool> e;
    return e;
}

}  // namespace engine
