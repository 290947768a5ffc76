// Random_Anim_Generator: an animator state behaviour that feeds random numbers
// to the state machine, so its animations can vary at random: "Random_Float"
// (0 to 1) on entering the state, "Random_Float_Unset" (0 to 100) on every
// update of it. A state names it "Random_Anim_Generator" (on entering),
// "Random_Anim_Generator_Update" (every update) or "Random_Anim_Generator_Both".
#pragma once
#include "engine/render/StateMachineBehaviour.h"

class Random_Anim_Generator : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kEnterParameter = "Random_Float";
    static constexpr const char* kUpdateParameter = "Random_Float_Unset";

    bool useEnterState = false;
    bool useUpdateState = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // Registers the three behaviour names with the animator; safe to call again.
    static void Register();
};
