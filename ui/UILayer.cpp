/*
 * Turns layers into sibling order. Arrange sorts a parent's children by layer value, and OnEnable
 * first moves its element to the end, so the stable sort leaves it last within its own layer.
 */
#include "ui/UILayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

UILayer* UILayer::Set(engine::GameObject* object, Order order) {
    auto* layer = object->GetComponent<UILayer>();
    if (!layer) layer = object->AddComponent<UILayer>();
    layer->order = order;
    return layer;
}

UILayer::Order UILayer::Of(const engine::Transform* element) {
    const auto* layer = element->gameObject()->GetComponent<UILayer>();
    return layer ? layer->order : Order::Screen;
}

void UILayer::Arrange(engine::Transform* parent) {
    if (!parent) return;
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    std::stable_sort(children.begin(), children.end(), [](const engine::Transform* a, const engine::Transform* b) {
        return static_cast<int>(Of(a)) < static_cast<int>(Of(b));
    });
    // Places are filled from the front, so those below i are already final. Children on Panel,
    // Screen and Hud end up as Screen, Hud, Panel; a child already in place is not touched.
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        if (children[static_cast<std::size_t>(i)]->GetSiblingIndex() != i)
            children[static_cast<std::size_t>(i)]->SetSiblingIndex(i);
}

void UILayer::OnEnable() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    transform()->SetAsLastSibling();
    Arrange(parent);
}
