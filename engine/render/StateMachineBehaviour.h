// StateMachineBehaviour: code that runs while an animator state plays, with
// hooks when the state is entered, on every update and when it is left.
// A state names its behaviours in the animator asset; the game registers a
// maker for each name once. Every animator gets its own instances.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    using Maker = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static void Register(const std::string& name, Maker maker);
    // Null (logged) for a name nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace engine
