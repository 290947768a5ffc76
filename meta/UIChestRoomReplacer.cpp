/*
 * Redresses one set of scene objects for a room kind. Swap first clears the stage, then fills the
 * shared pictures from the kind's variant and turns on that variant's own actor and tag. For a
 * contestant's room it also loads the model into the figure.
 */
#include "meta/UIChestRoomReplacer.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "people/Character.h"

namespace {
void Activate(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
void Picture(const engine::Ref<engine::Image>& image, const engine::SpritePtr& sprite) {
    if (image) image->SetSprite(sprite);
}
}  // namespace

void UIChestRoomReplacer::Swap(ChestRoomKind kind, bool male) {
    // All four go off before the variant's actor and tag go on; in the other order, an actor that
    // is itself one of these spots would end up hidden.
    for (auto* object : {&presenterSpot, &playerSpot, &rightTag, &leftTag}) Activate(*object, false);
    Activate(dressReward, kind != ChestRoomKind::Cash);
    Activate(cashReward, kind == ChestRoomKind::Cash);
    // A kind absent from the map gets a default Variant inserted here: null sprites, empty title,
    // white background, no actor.
    const Variant& v = map[kind];
    if (kind == ChestRoomKind::Cash)
        Picture(card, cardCash);
    else if (kind == ChestRoomKind::Presenter)
        Picture(card, v.card);
    else
        Picture(card, male ? cardMan : cardWoman);
    Picture(gridBg, v.gridBg);
    Picture(keyBg, v.keyBg);
    Picture(backgroundGlow, v.backgroundGlow);
    Picture(title, v.title);
    if (background) background->SetColor(v.background);
    if (text) text->SetText(v.titleText);
    Activate(v.actor, true);
    Activate(v.tag, true);
    if (kind != ChestRoomKind::Player || !v.actor) return;
    GameResources* resources = GameRefs::resources.get();
    if (Character* figure = v.actor->GetComponentInChildren<Character>(true); figure && resources) {
        figure->LoadModel(resources->GetPlayerModel(male));
        figure->UpdateAddonForPlayer(male, engine::Layers::kCharacter);
    }
}
