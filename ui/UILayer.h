// UILayer: where an element of the interface canvas stands in the drawing and
// tapping order, whatever order the scene happened to build it in. Elements
// without one count as screens. Within a layer, the one shown last is on top,
// so a panel opened over another draws above it and takes its taps.
//
//   UILayer::Set(panelObject, UILayer::Order::Panel);
//   UILayer::Arrange(canvas->transform());  // once the canvas is composed
#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UILayer : public engine::Component {
public:
    enum class Order { Backdrop = 0, Screen = 1, Hud = 2, Panel = 3, Card = 4, Top = 5 };

    Order order = Order::Screen;

    static UILayer* Set(engine::GameObject* object, Order order);
    static Order Of(const engine::Transform* element);
    // Orders the children of `parent` by layer, keeping their order within one.
    static void Arrange(engine::Transform* parent);

    // Shown: on top of its layer.
    void OnEnable() override;
};
