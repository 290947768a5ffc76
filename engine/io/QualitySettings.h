// QualitySettings: the quality levels, "Low" (0) and "High" (1, the
// richer one), and the one in force. The renderers listen to `changed`.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int count();
    static int GetQualityLevel();
    // A level outside the list is brought into it, with a warning.
    // `applyExpensiveChanges` is passed on to the listeners.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // (level, applyExpensiveChanges)
    static Event<int, bool>& changed();
};

}  // namespace engine
