#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void CollectActive(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (std::size_t i = 0; i < go->children().size(); ++i) {
        GameObject* c = go->children()[i].get();
        if (c->IsAlive() && c->activeSelf()) CollectActive(c, out);
    }
}

template <class T, class Fn>
void ForEach(GameObject* go, Fn fn) {
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) fn(*t);
    }
}

void SetLayout(GameObject* go, bool horizontal) {
    // Self-sizing controllers first, so that a group lays out inside its final size.
    for (int pass = 0; pass < 2; ++pass)
        ForEach<ILayoutController>(go, [&](ILayoutController& c) {
            if (c.controlsSelf() != (pass == 0)) return;
            if (horizontal) c.SetLayoutHorizontal();
            else c.SetLayoutVertical();
        });
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->IsAlive() || !root->gameObject()->activeInHierarchy()) return;
    std::vector<GameObject*> order;
    CollectActive(root->gameObject(), order);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        ForEach<ILayoutElement>(*it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    for (GameObject* go : order) SetLayout(go, true);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        ForEach<ILayoutElement>(*it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    for (GameObject* go : order) SetLayout(go, false);
}

}  // namespace engine
