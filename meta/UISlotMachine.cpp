/*
 * Runs a paid draw of a mask that is still locked. Opening the panel reads the price, builds the
 * strip of masks and starts the suitcase scene that brings the machine in. A press goes through
 * CheckForSpin to SpinRoutine, which takes the cash, fixes and unlocks the winner and runs the
 * strip to it; UnlockedRoutine then reveals the figure. The strip, winIndex and the unlock rest on
 * one layout: cell i holds locked mask i - 1, counted round the list.
 */
#include "meta/UISlotMachine.h"

#include <algorithm>
#include <cmath>

#include "core/AccessoryData.h"
#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/GameTunables.h"
#include "core/MathUtils.h"
#include "core/Progress.h"
#include "core/SaveData.h"
#include "core/TransformExtensions.h"
#include "core/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "meta/FlyingCurrency.h"
#include "meta/RewardSound.h"
#include "meta/UICurrencies.h"
#include "meta/UISlotMachineCell.h"
#include "people/Character.h"
#include "sdk/PlovikKit.h"
#include "ui/YoYoButton.h"
#include "ui/screens/WatchAdButton.h"

namespace {
const GameTunables& Config() { return GameTunables::Get(); }
}  // namespace

int UISlotMachine::PriceFor(const std::string& priceOrder, int spinsSoFar) {
    return PriceFor(GameTunables::ReadSpinPrices(priceOrder), spinsSoFar);
}

// A count past the end keeps the last price and a negative one uses the first: prices 100, 250,
// 500 give 500 after 7 spins. An empty list gives a price of 0.
int UISlotMachine::PriceFor(const std::vector<int>& prices, int spinsSoFar) {
    if (prices.empty()) return 0;
    return prices[std::clamp(spinsSoFar, 0, static_cast<int>(prices.size()) - 1)];
}

void UISlotMachine::OnEnable() {
    UIPanel::OnEnable();
    if (GameRefs::currencies) GameRefs::currencies->ShowDefault();
    if (previewRig) previewRig->SetActive(true);
    PrepareMachine();
    if (Sounds* sounds = GameRefs::sounds) sounds->MuffleMusic();
    meta::PlaySound(&Sounds::slotMachineAppear);
}

void UISlotMachine::OnDisable() {
    UIPanel::OnDisable();
    if (GameRefs::currencies) GameRefs::currencies->Toggle(std::nullopt);
    if (previewRig) previewRig->SetActive(false);
    if (Sounds* sounds = GameRefs::sounds) sounds->UnmuffleMusic();
}

// Runs at every opening, so what must happen once guards itself: the width by cellWidth, the
// figure by character, and the click by clickBound_, without which one press would call
// CheckForSpin several times.
void UISlotMachine::PrepareMachine() {
    SaveData* save = GameCore::save.get();
    if (!save) return;
    if (cellWidth <= 0 && spinner) {
        // The template's own width, measured once on a copy.
        if (engine::GameObject* probe = engine::Templates::Instantiate(cellTemplate, spinner.get())) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(probe->transform())) cellWidth = rect->sizeDelta().x;
            engine::GameObject::DestroyImmediate(probe);
        }
    }
    halfCell = 0.5f * cellWidth;
    spinnerWidth = spinner ? spinner->sizeDelta().x : 0;
    // Three cells fill the view with a gap on either side of each, six in all: a spinner 660 wide
    // with cells of 200 leaves gaps of 10.
    gap = (spinnerWidth - 3 * cellWidth) / 6;
    if (!character && characterHolder)
        character = characterHolder->gameObject()->GetComponentInChildren<Character>(true);

    spinPrice = PriceFor(Config().slot_machine_spin_price_order, save->slotMachineSpins);
    if (spinPriceText) spinPriceText->SetText(std::to_string(spinPrice));
    // Has to come before PresenterSequence, which without a host sets the alpha to 1 at once; the
    // other order would leave the machine invisible.
    if (slotMachinePanel) slotMachinePanel->SetAlpha(0);
    engine::Ref<UISlotMachine> self = this;
    if (!clickBound_ && spinButton) {
        clickBound_ = true;
        spinButton->onClick.AddPersistentListener([self] {
            if (self) self->CheckForSpin();
        });
    }
    if (exitButtonText) exitButtonText->SetText(Config().slot_machine_exit_button_text);
    if (Config().slot_machine_video_button_enabled == 1 && watchAdButton) {
        watchAdButton->gameObject()->SetActive(true);
        watchAdButton->Setup(
            CashAdPlacement(true),
            [self] {
                if (self) self->GiveAdCash();
            },
            nullptr, 10);
        if (adRewardValueText) adRewardValueText->SetText(engine::Str("+", Config().slot_machine_video_button_amount));
    }
    PresenterSequence();
    BuildStrip(!save->IsFemale());
    CanAfford(spinPrice);
}

// Offers masks of the player's own sex while some are locked, then those of the other. A mask id
// is an index into the chosen catalogue, so the catalogue, the unlocked list and targetIsMale have
// to change together. Needs a loaded save, which PrepareMachine checks.
void UISlotMachine::ChooseMaskSet(bool playerIsMale) {
    Progress& progress = GameCore::save->progress;
    targetIsMale = progress.HasLockedMasks(playerIsMale) ? playerIsMale : !playerIsMale;
    maskCatalogue = GameRefs::resources ? &GameRefs::resources->GetAccData(targetIsMale) : nullptr;
    unlockedMasks = targetIsMale ? &progress.unlocked_male_masks : &progress.unlocked_female_masks;
}

void UISlotMachine::BuildStrip(bool playerIsMale) {
    if (spinner) TransformExtensions::DestroyChildrenImmediate(spinner.get());
    cells.clear();
    ChooseMaskSet(playerIsMale);
    std::vector<int> locked;
    const int catalogueCount = maskCatalogue ? static_cast<int>(maskCatalogue->masks.size()) : 0;
    for (int i = 0; i < catalogueCount; ++i)
        if (std::find(unlockedMasks->begin(), unlockedMasks->end(), i) == unlockedMasks->end()) locked.push_back(i);
    locked = CollectionExtensions::Shuffle(locked);
    const int n = lockedCount = static_cast<int>(locked.size());

    // The preferred mask is the first id of the configured order that is still locked, kept as its
    // place in the shuffled list. With the order 4, 2, 7, mask 4 owned and the locked ones
    // shuffled to 7, 5, 2, this gives 2. At -1 no listed mask is left and stopCounter alone
    // decides.
    preferredIndex = -1;
    const std::vector<int>& order = targetIsMale ? Config().male_mask_unlock_order : Config().female_mask_unlock_order;
    for (int id : order) {
        auto at = std::find(locked.begin(), locked.end(), id);
        if (at != locked.end()) {
            preferredIndex = static_cast<int>(at - locked.begin());
            break;
        }
    }
    if (n == 0) {
        // Nothing left to sell in the catalogue: no strip, no spin; the exit stays.
        engine::Log::Warning("meta", "The slot machine has no locked mask to offer");
        loopWidth = 0;
        return;
    }
    // Three more cells than masks, one view's worth, so the strip can travel a full period without
    // showing its end. Five masks make eight cells: cell 0 holds the last of the list, cells 1 to
    // 5 the list in order, and cells 6 and 7 its first two again.
    for (int i = 0; i < n + 3 && spinner; ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(cellTemplate, spinner.get());
        UISlotMachineCell* cell = made ? made->GetComponent<UISlotMachineCell>() : nullptr;
        if (!cell) {
            engine::Log::Error("meta", engine::Str("The slot cell template '", cellTemplate.name, "' makes no cell"));
            break;
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform()))
            rect->SetAnchoredPosition({-(i * Pitch()) - gap, 0});
        // The mask's own index: a catalogue holding two equal entries must not
        // name an owned one here, or the spin would sell it again.
        const int maskId = locked[MathUtils::PositiveMod(i - 1, n)];
        cell->maskId = maskId;
        if (cell->thumbnail) cell->thumbnail->SetSprite(maskCatalogue->masks[maskId].thumbnail);
        cells.emplace_back(cell);
    }
    // One period: cell i + n holds the same mask as cell i, so a shift by loopWidth leaves the
    // picture unchanged. The restart of the idle scroll and the folding in OnSpinUpdate go unseen
    // because of that.
    loopWidth = n * Pitch();
    if (spinner) {
        engine::tween::Kill(spinner.get());
        engine::tween::AnchorPosX(spinner.get(), loopWidth, 10.f)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

// Besides answering, it starts or stops the button's animation, which is why PrepareMachine and
// GiveAdCash call it and drop the result.
bool UISlotMachine::CanAfford(int price) {
    const bool can = GameCore::save && GameCore::save->HasEnoughCash(price);
    YoYoButton* yoyo = spinButton ? spinButton->gameObject()->GetComponentInChildren<YoYoButton>(true) : nullptr;
    if (yoyo) {
        if (can)
            yoyo->Play();
        else
            yoyo->Stop();
    }
    return can;
}

void UISlotMachine::CheckForSpin() {
    // SpinRoutine divides by lockedCount, so a count of 0 has to be turned away here.
    if (spinning || lockedCount < 1) return;
    if (CanAfford(spinPrice))
        StartCoroutine(SpinRoutine());
    else
        NotEnoughCash();
}

// Open to a binding; it asks for the cash too, as cash floored at 0 must not buy a mask.
void UISlotMachine::Spin() { CheckForSpin(); }

void UISlotMachine::UnlockMask() {
    if (winIndex < 0 || winIndex >= static_cast<int>(cells.size()) || !cells[winIndex]) return;
    GameCore::save->progress.UnlockMask(targetIsMale, cells[winIndex]->maskId, true);
}

engine::Routine UISlotMachine::SpinRoutine() {
    // Set before the first wait, so CheckForSpin turns down a press during the run and nothing is
    // paid twice.
    spinning = true;
    SaveData* save = GameCore::save.get();
    const int n = lockedCount;
    save->AddCash(-spinPrice);
    if (UICurrency* cash = GameRefs::currencies ? GameRefs::currencies->GetCurrency(CurrencyType::Cash) : nullptr)
        cash->UpdateCurrency(1, 0.2f);
    // Counts towards the price that PrepareMachine works out at the next opening.
    save->slotMachineSpins += 1;
    if (buttonGroup) {
        buttonGroup->SetInteractable(false);
        engine::tween::Fade(buttonGroup.get(), 0.f, 0.25f);
    }
    engine::RectTransform* strip = spinner.get();
    // The idle scroll loops without end and would go on writing the same x as the tweens below.
    engine::tween::Kill(strip);
    co_await engine::tween::AnchorPosX(strip, -halfCell, 0.35f)
        .SetRelative()
        .SetEase(engine::Ease::OutBack, 4.5f)
        .WaitForCompletion();
    // The idle scroll was cut off at an arbitrary offset. The run below is relative, so it has to
    // start from 0 or it would end between two cells.
    strip->SetAnchoredPosition({0, 0});
    const float spinTime =
        n == 1 ? Config().slot_machine_spin_time_one_mask_left : Config().slot_machine_default_spin_time;
    meta::PlaySound(&Sounds::slotMachineInitialSpin);
    PulseArrows();

    // Rounds the counter down to whole periods and adds the place of the preferred mask: with n =
    // 5, stopCounter = 32 and preferredIndex = 3 it becomes 33. The winner is one cell further on,
    // 34 mod 5 = 4, and cell 4 holds locked mask 3.
    if (preferredIndex >= 0) stopCounter = stopCounter - (stopCounter % n) + preferredIndex;
    winIndex = MathUtils::PositiveMod(stopCounter + 1, n);
    // Keeps winIndex within 1 to n. A counter of 34 with n = 5 gives 0, but the strip then rests
    // four pitches along, where the cell in view is number 5, the repeat of cell 0.
    if (winIndex == 0) winIndex = n;
    engine::Ref<UISlotMachineCell> luckyCell = cells[winIndex];
    // Unlocked before the long run starts, so the win does not depend on the animation reaching
    // its end.
    UnlockMask();
    int s = stopCounter;
    // With one mask left every whole pitch stops on it, so a fixed run of 4 will do; winIndex is 1
    // already.
    if (n == 1) s = stopCounter = 4;
    lastTickX = 0;
    engine::Ref<UISlotMachine> self = this;
    // Made outside the co_await: g++ 12 copies an owning temporary of a
    // co_await expression bit for bit and releases `self` twice (see Routine.h).
    const engine::Tween spin = engine::tween::AnchorPosX(strip, halfCell + s * Pitch(), spinTime)
                                   .SetRelative()
                                   .SetEase(engine::Ease::OutQuad)
                                   .OnUpdate([self] {
                                       if (self) self->OnSpinUpdate();
                                   });
    co_await spin.WaitForCompletion();
    meta::PlaySound(&Sounds::slotMachineBackSpin);
    // The run ends half a cell past the stop; this brings the strip back to a whole number of
    // pitches.
    co_await engine::tween::AnchorPosX(strip, -halfCell, 0.4f)
        .SetRelative()
        .SetEase(engine::Ease::OutBack, 4.5f)
        .WaitForCompletion();
    // At one full period the view shows the repeated cells. One period back the picture is the
    // same, but luckyCell itself is in view, so the highlight below can be seen.
    if (std::abs(strip->anchoredPosition().x - loopWidth) < 0.1f)
        strip->SetAnchoredPosition({strip->anchoredPosition().x - loopWidth, strip->anchoredPosition().y});

    meta::PlaySound(&Sounds::slotMachineCellSelected);
    if (luckyCell) {
        if (luckyCell->active) engine::tween::Fade(luckyCell->active.get(), 1.f, 0.1f);
        engine::Transform* pulse = luckyCell->pulse.get();
        if (colorBeams && pulse) {
            colorBeams->transform()->SetParent(pulse, false);
            colorBeams->transform()->SetSiblingIndex(2);
            colorBeams->transform()->SetLocalPosition(engine::Vec3{0});
            colorBeams->SetActive(true);
        }
        if (pulse)
            engine::tween::Scale(pulse, 1.05f, 0.25f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
    }
    co_await UnlockedRoutine();
}

void UISlotMachine::OnSpinUpdate() {
    engine::RectTransform* strip = spinner.get();
    if (!strip) return;
    // The run's tween writes its own unwrapped offset at every update (tens of
    // pitches by the end). The strip repeats every loopWidth, so the offset is
    // shown folded back into one period, or the cells would run out of view.
    // The tick follows the unwrapped offset: one per cell width travelled.
    engine::Vec2 p = strip->anchoredPosition();
    const float travelled = p.x;
    // An update that passes several cells plays one tick, as lastTickX then takes the current
    // offset.
    if (travelled > cellWidth + lastTickX) {
        meta::PlaySound(&Sounds::slotMachineTick);
        lastTickX = travelled;
    }
    if (loopWidth > 0 && p.x >= loopWidth) {
        // Takes off all whole periods at once: with a loopWidth of 1000, an offset of 3250 is
        // shown as 250.
        p.x -= std::floor(p.x / loopWidth) * loopWidth;
        strip->SetAnchoredPosition(p);
    }
}

// Fades the machine out and the unlocked panel in, then brings up the figure; the claim button
// comes last, after the figure has had its time on screen.
engine::Routine UISlotMachine::UnlockedRoutine() {
    co_await engine::WaitForSeconds{1.5f};
    meta::PlaySound(&Sounds::slotMachineUnlockedPopup);
    if (slotMachinePanel)
        MathUtils::DisableObjOnComplete(engine::tween::Fade(slotMachinePanel.get(), 0.f, 0.35f),
                                        slotMachinePanel->gameObject());
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.15f};
    if (unlockedPanel) {
        unlockedPanel->gameObject()->SetActive(true);
        engine::Ref<engine::CanvasGroup> group = unlockedPanel;
        engine::tween::Fade(unlockedPanel.get(), 1.f, 0.35f).OnComplete([group] {
            if (group) group->SetInteractable(true);
        });
    }
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.15f};
    GameEvents::onContestantsChanged();
    // Uses targetIsMale and not the saved gender: once the player's own set is complete, the mask
    // belongs to the other model and the figure has to match it.
    if (character) {
        if (GameResources* resources = GameRefs::resources.get())
            character->LoadModel(resources->GetPlayerModel(targetIsMale));
        character->UpdateAddonForPlayer(targetIsMale, engine::Layers::kCharacter);
        if (uiCharacterShader) character->SetupCharacterForUI(uiCharacterShader, "_WorldYCutoff", -1.66f);
        character->SetBool("Man", targetIsMale);
        character->SetTrigger("Accessory_Appear");
    }
    if (characterHolder) engine::tween::LocalMoveY(characterHolder.get(), -1015, 0.15f).SetEase(engine::Ease::OutSine);
    co_await engine::WaitForSeconds{1.5f};
    if (claimButton) claimButton->SetActive(true);
}

void UISlotMachine::PresenterSequence() {
    engine::Ref<UISlotMachine> self = this;
    if (!revealSuitcase) {
        // No host to carry it in: the machine shows at once.
        if (slotMachinePanel) slotMachinePanel->SetAlpha(1);
        return;
    }
    revealSuitcase(
        [self] {
            if (self) self->SpawnSuitcase();
        },
        [self] {
            if (self) self->ReleaseSuitcase();
        });
}

void UISlotMachine::SpawnSuitcase() {
    Character* figure = host ? host() : nullptr;
    engine::Transform* hand = figure ? figure->GetLeftHandBone() : nullptr;
    if (suitcase) engine::GameObject::Destroy(suitcase.get());
    suitcase = engine::Templates::Instantiate(suitcaseTemplate, hand);
    suitcaseAnimator = suitcase ? suitcase->GetComponentInChildren<engine::Animator>(true) : nullptr;
    suitcaseBillboard = suitcase ? suitcase->GetComponentInChildren<Billboard>(true) : nullptr;
}

void UISlotMachine::ReleaseSuitcase() {
    if (!suitcase) return;
    engine::Transform* t = suitcase->transform();
    // Read before the parent changes. The position is then converted from the main camera to the
    // interface camera, so the flight starts from where the host's hand was seen.
    const engine::Vec3 world = t->position();
    t->SetParent(transform(), true);
    if (engine::Camera* main = engine::Camera::main(); main && GameRefs::uiCamera)
        t->SetPosition(Utilities::WorldToWorld(world, *main, *GameRefs::uiCamera));
    // In the panel it is interface 3D, drawn by the interface camera.
    TransformExtensions::SetLayerRecursively(suitcase.get(), engine::Layers::kUI);
    // The carried suitcase turns to the camera while the host holds it; not in the panel.
    if (Billboard* billboard = suitcaseBillboard.get()) billboard->SetEnabled(false);
    if (suitcaseAnimator) suitcaseAnimator->SetTrigger("Open");
    // Move, turn and scale share the first 0.4 seconds. The panel's fade is appended after them
    // and the machine's growth from 0.8 to 1 joins that fade, 0.6 seconds in all.
    auto sequence = engine::tween::NewSequence()
                        .Append(engine::tween::LocalMove(t, suitcaseEndPos, 0.4f))
                        .Join(engine::tween::LocalRotate(t, suitcaseEndRot, 0.4f))
                        .Join(engine::tween::Scale(t, suitcaseEndScale, 0.4f));
    if (slotMachinePanel) sequence.Append(engine::tween::Fade(slotMachinePanel.get(), 1.f, 0.2f));
    if (slotMachineRect) {
        slotMachineRect->SetLocalScale(engine::Vec3{0.8f});
        sequence.Join(engine::tween::Scale(slotMachineRect.get(), 1.f, 0.2f).SetEase(engine::Ease::OutBack));
    }
    sequence.SetEase(engine::Ease::InOutSine);
}

// Each call floats its own copy of the message from height 275 to 500 over two seconds, so quick
// presses overlap instead of restarting one text.
void UISlotMachine::NotEnoughCash() {
    if (!notEnoughText) return;
    engine::Transform* parent = notEnoughText->transform()->parent();
    engine::GameObject* copy = engine::Templates::Instantiate(notEnoughTemplate, parent);
    if (!copy) return;
    copy->SetActive(true);
    engine::Transform* t = copy->transform();
    engine::tween::Kill(t);
    t->SetLocalPosition({t->localPosition().x, 275, t->localPosition().z});
    engine::tween::LocalMoveY(t, 500, 2.f).SetEase(engine::Ease::InOutSine);
    if (auto* text = copy->GetComponent<engine::Text>()) {
        text->SetColor(MathUtils::ColorWithAlpha(text->color(), 1));
        engine::Ref<engine::GameObject> gone = copy;
        engine::tween::Fade(text, 0.f, 2.f).SetEase(engine::Ease::InQuint).OnComplete([gone] {
            if (gone) engine::GameObject::Destroy(gone.get());
        });
    }
}

void UISlotMachine::GiveAdCash() {
    const int amount = Config().slot_machine_video_button_amount;
    UICurrency* cash = GameRefs::currencies ? GameRefs::currencies->GetCurrency(CurrencyType::Cash) : nullptr;
    if (cash && GameRefs::resources && watchAdButton) {
        engine::Ref<UICurrency> counter = cash;
        FlyingCurrency::FlyRectToRect(
            GameRefs::resources->cashTemplate, amount, dynamic_cast<engine::RectTransform*>(watchAdButton->transform()),
            cash->Icon(),
            [counter](int n) {
                if (counter) counter->Add(n);
            },
            {}, 0.3f, amount / 4, 0);
    }
    // The save gets the whole amount here and not in the flight's callback, so the reward is paid
    // even when the flight was skipped for want of a counter, resources or button.
    GameCore::save->AddCash(amount);
    if (watchAdButton) watchAdButton->gameObject()->SetActive(false);
    CanAfford(spinPrice);
}

std::string UISlotMachine::CashAdPlacement(bool track) {
    const std::string placement = "ad_rewarded_slot_machine_get_cash";
    if (track) PlovikKit::trackRewardedOffer(placement);
    return placement;
}

// The pose is local, and ReleaseSuitcase applies it after making the suitcase a child of this
// panel, so t has to be placed relative to the same parent.
void UISlotMachine::RecordSuitcaseEndPose(const engine::Transform& t) {
    suitcaseEndPos = t.localPosition();
    suitcaseEndRot = t.localEulerAngles();
    suitcaseEndScale = t.localScale();
}

// Squashes the arrows twice to 95% of their height, each time down and back in 0.2 seconds. With
// the pauses of 2 and 0.05 seconds a round takes 2.45 seconds. SetTarget ties the sequence to the
// arrows, so the Kill of a later call finds it.
void UISlotMachine::PulseArrows() {
    if (!arrows) return;
    engine::RectTransform* a = arrows.get();
    engine::tween::Kill(a);
    const engine::Vec2 size = a->sizeDelta();
    const engine::Vec2 squashed{size.x, 0.95f * size.y};
    engine::tween::NewSequence()
        .AppendInterval(2.f)
        .Append(engine::tween::SizeDelta(a, squashed, 0.1f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLoops(2, engine::LoopType::Yoyo))
        .AppendInterval(0.05f)
        .Append(engine::tween::SizeDelta(a, squashed, 0.1f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLoops(2, engine::LoopType::Yoyo))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(a);
}
