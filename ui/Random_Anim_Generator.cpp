/*
 * One class serves three registered names, which differ only in the two flags their factories set.
 * Each callback checks its own flag before writing its parameter, and with both flags off the
 * behaviour does nothing.
 */
#include "ui/Random_Anim_Generator.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/render/Animator.h"

void Random_Anim_Generator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (useEnterState) animator.SetFloat(kEnterParameter, engine::Random::Range(0.f, 1.f));
}

void Random_Anim_Generator::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (useUpdateState) animator.SetFloat(kUpdateParameter, engine::Random::Range(0.f, 100.f));
}

void Random_Anim_Generator::Register() {
    // Builds a factory for one pair of flags. The inner lambda copies the flags, because it is
    // called long after make has returned, and every call creates a separate behaviour.
    auto make = [](bool enter, bool update) {
        return [enter, update] {
            auto b = std::make_unique<Random_Anim_Generator>();
            b->useEnterState = enter;
            b->useUpdateState = update;
            return std::unique_ptr<engine::StateMachineBehaviour>(std::move(b));
        };
    };
    engine::StateMachineBehaviour::Register("Random_Anim_Generator", make(true, false));
    engine::StateMachineBehaviour::Register("Random_Anim_Generator_Update", make(false, true));
    engine::StateMachineBehaviour::Register("Random_Anim_Generator_Both", make(true, true));
}
