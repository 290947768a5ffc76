/*
 * A press shrinks the target and a release puts it back, with restScale carrying the size from
 * ScaleDown to ScaleBack.
 */
#include "ui/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/UISound.h"

engine::GameObject* ButtonScale::GetScaleTarget() const {
    engine::GameObject* content = content_sprite.get();
    return content ? content : gameObject();
}

void ButtonScale::ScaleDown() {
    engine::Transform* target = GetScaleTarget()->transform();
    // Taken before the button check, because ScaleBack writes restScale on release even when the
    // press was refused; taken later, a refused press would restore a stale or zero scale.
    restScale = target->localScale();
    auto* button = GetComponent<engine::Button>();
    if (!button || !button->enabled() || !button->IsInteractable()) return;
    target->SetLocalScale(restScale * scaleTo);
    ui_sound::Play(&Sounds::preclick);
}

void ButtonScale::ScaleBack() {
    GetScaleTarget()->transform()->SetLocalScale(restScale);
    ui_sound::Play(&Sounds::click);
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) { ScaleDown(); }
void ButtonScale::OnPointerUp(engine::PointerEventData&) { ScaleBack(); }
