// AnimationActions: scene-bound event lists raised by index from animation
// events placed in clips ("CallEvent" with the entry's index).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationEventReceiver.h"

class AnimationActions : public engine::Component, public engine::AnimationEventReceiver {
public:
    struct Actions {
        engine::EventList<> events;
    };
    std::vector<Actions> actions;

    // Any index outside the list does nothing.
    void CallEvent(int index) {
        if (index < 0 || index >= static_cast<int>(actions.size())) return;
        actions[static_cast<std::size_t>(index)].events.Invoke();
    }

    bool OnAnimationEvent(const std::string& method, std::optional<int> arg) override {
        static const engine::AnimationMethods<AnimationActions> table{{"CallEvent", &AnimationActions::CallEvent}};
        return table.Call(*this, method, arg);
    }
};
