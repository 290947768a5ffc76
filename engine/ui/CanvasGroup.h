// CanvasGroup: alpha, interactable and raycast-blocking for a whole subtree.
// Groups multiply through nesting until one that ignores its parents.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The product of the enabled groups' alpha on the object and its parents.
    static float GroupAlpha(const GameObject* go);
    // False when an enabled group on the object or a parent is not interactable.
    static bool AllowsInteraction(const GameObject* go);
    // False when an enabled group on the object or a parent lets pointers through.
    static bool BlocksRaycasts(const GameObject* go);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
