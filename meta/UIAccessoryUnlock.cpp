/*
 * Runs one gift-box offer from the hand-over to the reward. Init caches the scene references on
 * its first call and then resets the panel, so it has to be called for each new offer; enabling
 * the panel only switches the preview rig. The reset ends by starting the intro, a timed sequence
 * whose last callback lands the box and reveals the choices. From there the rewarded button, or a
 * press on the card passed on to it, leads to UnlockAccessoryReward. The flag rewarded_ ties these
 * paths together: the reset clears it and the first reward sets it, so one offer grants at most
 * one accessory.
 */
#include "meta/UIAccessoryUnlock.h"

#include "core/Accessory.h"
#include "core/AccessoryData.h"
#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/GameTunables.h"
#include "core/Progress.h"
#include "core/SaveData.h"
#include "core/TransformExtensions.h"
#include "core/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "meta/RewardSound.h"
#include "people/Character.h"
#include "sdk/PlovikKit.h"
#include "ui/screens/WatchAdButton.h"

namespace {
// Asks the callback afresh at each use, so a figure swapped in the scene is picked up; null when
// no callback is set or it has no figure.
Character* Host(const std::function<Character*()>& host) { return host ? host() : nullptr; }
void Activate(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void UIAccessoryUnlock::OnEnable() {
    UIPanel::OnEnable();
    if (previewRig) previewRig->SetActive(true);
}

void UIAccessoryUnlock::OnDisable() {
    UIPanel::OnDisable();
    if (previewRig) previewRig->SetActive(false);
}

// The lookups run once, but the reset runs on each call. presenterHand therefore stays the bone
// found by the first call, even if the host callback later returns another figure.
void UIAccessoryUnlock::Init() {
    if (!initialised) {
        boxAnimator = box ? box->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
        character = characterObject ? characterObject->GetComponent<Character>() : nullptr;
        if (Character* figure = Host(host)) presenterHand = figure->GetRightHandBone();
        boxRenderers.clear();
        if (box)
            for (auto* r : box->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
                boxRenderers.emplace_back(r);
        holderParent = accessoryHolder ? accessoryHolder->parent() : nullptr;
        initialised = true;
    }
    ResetPanel();
}

// The name depends on the saved gender, and without a loaded save the male name is used. With
// track set the call also reports an offer, so pass true once per offer and false just to read the
// name.
std::string UIAccessoryUnlock::AccessoryAdPlacement(bool track) {
    const bool female = GameCore::save && GameCore::save->IsFemale();
    const std::string name =
        female ? "ad_rewarded_player_female_get_accessory" : "ad_rewarded_player_male_get_accessory";
    if (track) PlovikKit::trackRewardedOffer(name);
    return name;
}

// Undoes what the previous offer left behind before the new intro starts; PlayIntro comes last
// because its tweens start from the state set here.
void UIAccessoryUnlock::ResetPanel() {
    rewarded_ = false;
    engine::Ref<UIAccessoryUnlock> self = this;
    if (adButton) {
        adButton->Setup(
            AccessoryAdPlacement(true),
            [self] {
                if (self) self->UnlockAccessoryReward();
            },
            nullptr, 10);
        adButton->SetInteractable(true, false);
    }
    // OnBoxLanded hung the box on boxSpot. It goes back under the panel because the intro's final
    // move to _boxPosition is in the parent's local coordinates.
    if (box && panel) box->SetParent(panel->transform(), true);
    Activate(titleRibbon, false);
    if (adButton) adButton->gameObject()->SetActive(false);
    Activate(okButton, false);
    Activate(noThanksButton, false);
    if (panelAsButton) panelAsButton->SetInteractable(false);
    // The last reward slid the holder to y = -1015; without this the contestant would already be
    // in view.
    if (characterHolder) characterHolder->SetLocalPosition(_characterPosition);
    if (accessoryHolder) TransformExtensions::DestroyChildrenImmediate(accessoryHolder.get());
    PlayIntro();
}

// Timeline with a box: wait 0.95 s, grow at the host's hand until 1.4 s, hold until 1.95 s, fly to
// the card until 2.4 s, then show the choices.
void UIAccessoryUnlock::PlayIntro() {
    // Empty when the remote list is unreadable (logged): the box keeps its colour.
    const std::vector<int>& colors = GameTunables::Get().accessory_box_colors;
    // A drawn value counts quarters of the texture's width: 3 gives an offset of 0.75.
    if (!colors.empty()) boxColorOffset = CollectionExtensions::RandomElement(colors) * 0.25f;
    for (auto& r : boxRenderers)
        if (r)
            if (auto material = r->material()) material->SetMainTextureOffset({boxColorOffset, 0});

    if (panel) {
        panel->SetAlpha(0);
        // The panel takes no input during the intro; OnBoxLanded switches it on again.
        panel->SetInteractable(false);
    }
    meta::PlaySound(&Sounds::unlockAccessoryFlyIn);
    // The callbacks run later, when the panel may be gone, so they hold a Ref and test it instead
    // of using this.
    engine::Ref<UIAccessoryUnlock> self = this;
    engine::Transform* b = box.get();
    auto sequence = engine::tween::NewSequence();
    sequence.AppendCallback([self] {
        if (Character* figure = self ? Host(self->host) : nullptr) figure->SetTrigger("Gift");
    });
    sequence.AppendInterval(0.95f);
    // The box is placed only now, since the hand moves with the gesture triggered 0.95 s earlier.
    sequence.AppendCallback([self] {
        if (self) self->PlaceBoxAtPresenterHand();
    });
    if (b) {
        sequence.Append(
            engine::tween::Scale(b, engine::Vec3{150}, 0.45f).From(engine::Vec3{0}).SetEase(engine::Ease::OutBack));
        if (boxBgBeams) sequence.Join(engine::tween::Fade(boxBgBeams.get(), 1.f, 0.45f));
        sequence.AppendInterval(0.55f);
        sequence.Append(engine::tween::LocalMove(b, _boxPosition, 0.45f).SetEase(engine::Ease::OutBack));
        if (boxBgBeams) sequence.Join(engine::tween::Fade(boxBgBeams.get(), 0.f, 0.2f));
        sequence.Join(engine::tween::Scale(b, _boxScale, 0.45f).SetEase(engine::Ease::OutBack));
    } else {
        // Equals the three box steps, 0.45 + 0.55 + 0.45, so the choices also appear at 2.4 s when
        // there is no box.
        sequence.AppendInterval(1.45f);
    }
    if (panel) sequence.Join(engine::tween::Fade(panel.get(), 1.f, 0.45f).SetEase(engine::Ease::InOutSine));
    if (panelAsButton) {
        engine::Transform* t = panelAsButton->transform();
        const engine::Vec3 authored = t->localScale();
        sequence.Join(engine::tween::Scale(t, authored, 0.45f).From(engine::Vec3{0}).SetEase(engine::Ease::OutBack));
    }
    sequence.AppendCallback([self] {
        if (!self) return;
        self->OnBoxLanded();
        self->ShowChoices();
    });
    sequence.SetTarget(this);
}

// The hand is seen by the main camera and the box by the interface camera, so the point just above
// the hand is converted between the two. If a camera, the box or the hand is missing, the box
// stays where it is.
void UIAccessoryUnlock::PlaceBoxAtPresenterHand() {
    if (!box || !presenterHand) return;
    const engine::Vec3 point = presenterHand->position() + engine::Vec3{0, 0.125f, 0};
    engine::Camera* main = engine::Camera::main();
    if (main && GameRefs::uiCamera) box->SetPosition(Utilities::WorldToWorld(point, *main, *GameRefs::uiCamera));
}

void UIAccessoryUnlock::OnBoxLanded() {
    // Paired with UnmuffleMusic in Hide.
    if (Sounds* sounds = GameRefs::sounds) sounds->MuffleMusic();
    if (panel) panel->SetInteractable(true);
    if (box && boxSpot) box->SetParent(boxSpot.get(), true);
    Activate(titleRibbon, true);
}

void UIAccessoryUnlock::ShowChoices() {
    // With nothing left to unlock the offer is not made; only the way out shows.
    const bool offer = GameCore::save && (GameCore::save->progress.HasLockedAccessories(true) ||
                                          GameCore::save->progress.HasLockedAccessories(false));
    if (adButton) adButton->gameObject()->SetActive(offer);
    if (panelAsButton) panelAsButton->SetInteractable(offer);
    Activate(noThanksButton, true);
}

// A press anywhere on the card acts as a press on the advert button, by invoking that button's own
// click handlers.
void UIAccessoryUnlock::OnPanelPress() {
    if (rewarded_) return;
    if (adButton) {
        if (auto* button = adButton->gameObject()->GetComponent<engine::Button>()) button->onClick.Invoke();
        // The handlers may already have hidden the button, hence the check.
        if (adButton->gameObject()->activeSelf()) adButton->gameObject()->SetActive(false);
    }
}

void UIAccessoryUnlock::Hide() {
    UIPanel::Hide();
    if (Sounds* sounds = GameRefs::sounds) sounds->UnmuffleMusic();
}

void UIAccessoryUnlock::UnlockAccessoryReward() {
    SaveData* save = GameCore::save.get();
    if (!save || rewarded_) return;
    // Set before anything is granted, so a repeated callback or a later press on the card stops at
    // the guard.
    rewarded_ = true;
    Progress& progress = save->progress;
    const bool male = !save->IsFemale();
    // True means male. The player's own gender comes first; for a female player with no female
    // accessory locked, the male list is used.
    unlockGender = progress.HasLockedAccessories(male) ? male : !male;
    const int id = progress.NextLockedAccessory(unlockGender);
    if (box) engine::tween::Kill(box.get());
    if (panelAsButton) panelAsButton->SetInteractable(false);
    if (adButton) adButton->Hide();
    Activate(noThanksButton, false);
    if (id < 1) {
        // Nothing was locked after all: nothing is granted, and the way out shows at once.
        engine::Log::Warning("meta", "No locked accessory is left to unlock");
        Activate(okButton, true);
        return;
    }
    ShowAccessoryOnCharacter(unlockGender, id);
    // The unlock is made before the animation, which takes 0.15 + 2 + 0.35 = 2.5 s, so closing the
    // panel midway does not lose the accessory.
    progress.UnlockAccessory(unlockGender, id, true);
    GameCore::RefreshProgressFlags();
    GameEvents::onContestantsChanged();

    engine::Ref<UIAccessoryUnlock> self = this;
    auto sequence = engine::tween::NewSequence();
    sequence.AppendInterval(0.15f);
    sequence.AppendCallback([self] {
        if (!self) return;
        if (self->boxAnimator) self->boxAnimator->SetTrigger("Open");
        meta::PlaySound(&Sounds::unlockAccessoryAfterAd);
    });
    sequence.AppendInterval(2.f);
    sequence.AppendCallback([self] {
        if (!self || !self->character) return;
        self->character->SetBool("Man", self->unlockGender);
        self->character->SetTrigger("Accessory_Appear");
    });
    if (characterHolder)
        sequence.Append(engine::tween::LocalMoveY(characterHolder.get(), -1015, 0.35f).SetEase(engine::Ease::OutSine));
    // The OK button waits for the whole reveal, and the host's gift pose ends at the same moment.
    sequence.OnComplete([self] {
        if (!self) return;
        Activate(self->okButton, true);
        if (Character* figure = Host(self->host)) figure->SetTrigger("Gift_End");
    });
    sequence.SetTarget(this);
}

// Fills both displays: a loose copy under accessoryHolder and the accessory worn by the preview
// figure. The id is also an index into the accessory list, so the copy is made only when it lies
// within 0 to size - 1 and the entry has a template.
void UIAccessoryUnlock::ShowAccessoryOnCharacter(bool male, int id) {
    GameResources* resources = GameRefs::resources.get();
    if (!resources) return;
    if (character) character->LoadModel(resources->GetPlayerModel(male));
    AccessoryData& data = resources->GetAccData(male);
    if (data.accessories.empty()) return;
    const auto entry = data.AccessoryAt(id);
    if (accessoryHolder && id >= 0 && id < static_cast<int>(data.accessories.size()) &&
        data.accessories[id].accessory) {
        if (engine::GameObject* copy =
                engine::Templates::Instantiate(data.accessories[id].accessory, accessoryHolder.get())) {
            TransformExtensions::SetLayerRecursively(copy, engine::Layers::kCharacter);
            if (auto* acc = copy->GetComponent<Accessory>()) acc->Setup(2);
        }
    }
    if (character) {
        // The model is loaded first and cleared of its accessory, so that the figure wears only
        // the new one.
        character->ClearAccessory();
        character->SetAccessory(entry, male, engine::Layers::kCharacter);
        if (uiCharactershader) character->SetupCharacterForUI(uiCharactershader, "_WorldYCutoff", -1.66f);
    }
}
