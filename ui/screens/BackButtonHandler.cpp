#include "ui/screens/BackButtonHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace {
std::vector<BackButtonHandler::Action*>& Stack() {
    static std::vector<BackButtonHandler::Action*> stack;
    return stack;
}
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { BackButtonHandler::Reset(); });
}  // namespace

void BackButtonHandler::PushEvent(Action* action) {
    auto& stack = Stack();
    if (std::find(stack.begin(), stack.end(), action) == stack.end()) stack.push_back(action);
}

void BackButtonHandler::PopEvent(Action* action) {
    auto& stack = Stack();
    if (auto it = std::find(stack.begin(), stack.end(), action); it != stack.end()) stack.erase(it);
}

const std::vector<BackButtonHandler::Action*>& BackButtonHandler::backStack() { return Stack(); }

void BackButtonHandler::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const auto& stack = Stack();
    if (stack.empty() || !stack.back()) return;
    // Run a copy of the listeners: the action may close (and so destroy) the
    // element that owns the list while it runs.
    const Action action = *stack.back();
    action.Invoke();
}

void BackButtonHandler::Reset() { Stack().clear(); }
