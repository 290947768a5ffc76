/*
 * Runs a visit to a room of nine suitcases, opened with three keys at a time. Enabling the panel
 * calls Initialise, which draws a layout, builds the suitcases, picks the room's kind and prepares
 * its grand prize. The layout is indexed by opening order, not by suitcase: whichever one the
 * player picks, openedCount decides what is inside. Each selection grants its reward in the save,
 * opens the suitcase and spends a key; the last key leads through the fading key bar to an advert
 * offer or to the exit. Two adverts give six more keys, just enough for all nine suitcases.
 */
#include "meta/UIChestRoom.h"

#include <algorithm>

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
#include "core/Vector3Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "meta/RewardSound.h"
#include "meta/UIChestRoomReplacer.h"
#include "meta/UICurrencies.h"
#include "meta/UISuitcase.h"
#include "people/Character.h"
#include "sdk/PlovikKit.h"
#include "ui/screens/WatchAdButton.h"

// By opening order: 8 is the grand prize, 0 to 7 a cash tier.
const std::vector<UIChestRoom::Layout> UIChestRoom::kBest{{3, 1, 8, 6, 7, 0, 4, 5, 2},
                                                          {8, 1, 4, 3, 7, 2, 6, 0, 5},
                                                          {3, 8, 7, 2, 5, 1, 0, 6, 4}};
// Here the grand prize lies at index 3 to 5, so it takes the keys of the first advert to reach it.
// In the rows of kBest it lies at index 0 to 2, within the first three keys.
const std::vector<UIChestRoom::Layout> UIChestRoom::kMedium{{5, 6, 4, 1, 3, 8, 2, 0, 7}, {3, 5, 1, 8, 0, 6, 2, 4, 7},
                                                            {6, 4, 7, 3, 0, 8, 2, 5, 1}, {5, 1, 2, 8, 7, 4, 6, 0, 3},
                                                            {2, 4, 7, 8, 1, 5, 3, 0, 6}, {7, 3, 4, 6, 8, 1, 5, 0, 2},
                                                            {2, 3, 1, 7, 8, 4, 6, 0, 5}, {5, 3, 1, 4, 8, 7, 6, 0, 2},
                                                            {5, 3, 1, 4, 8, 7, 6, 0, 2}};
// The grand prize lies at index 6 to 8, reached only with the keys of the second advert. A new row
// must hold each of 0 to 8 once and keep its 8 in this range.
const std::vector<UIChestRoom::Layout> UIChestRoom::kWorst{{4, 0, 7, 3, 2, 6, 1, 8, 5}, {7, 5, 2, 0, 1, 4, 6, 3, 8},
                                                           {3, 6, 0, 4, 1, 7, 5, 8, 2}, {4, 2, 5, 0, 6, 7, 1, 8, 3},
                                                           {6, 1, 5, 0, 3, 7, 4, 2, 8}, {2, 4, 5, 0, 3, 7, 8, 6, 1},
                                                           {7, 4, 6, 5, 3, 2, 8, 0, 1}};

namespace {
const GameTunables& Config() { return GameTunables::Get(); }
// Null until a game is loaded. Initialise checks this once, and the steps it calls rely on that
// check.
SaveData* Save() { return GameCore::save.get(); }

// The first id of the order, from `offset` on and wrapping, not yet unlocked.
std::optional<int> NextLocked(const std::vector<int>& order, int offset, const std::vector<std::int32_t>& unlocked) {
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        // The wrap lets the offset grow without limit. With order {4, 7, 2}, offset 4 and 7
        // already unlocked, the search starts at index 1, skips 7 and returns 2.
        const int id = order[MathUtils::PositiveMod(offset + i, count)];
        if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) return id;
    }
    return std::nullopt;
}
}  // namespace

const std::vector<UIChestRoom::Layout>& UIChestRoom::Rows(LayoutClass c) {
    return c == LayoutClass::Best ? kBest : c == LayoutClass::Worst ? kWorst : kMedium;
}

// Takes the chances as configuration text and hands the parsed percentages to the overload below.
UIChestRoom::LayoutClass UIChestRoom::ClassFor(float p, int earlierVisits, const std::string& chances) {
    const GameTunables::Chances c = GameTunables::ReadChestroomChances(chances);
    return ClassFor(p, earlierVisits, c.best, c.worst);
}

// p is a percentage from 0 to 100. The first visit is always Medium and the second always Worst;
// chance counts from the third on. With best 20 and worst 30, p = 10 gives Best, 35 gives Worst
// and 70 gives Medium.
UIChestRoom::LayoutClass UIChestRoom::ClassFor(float p, int earlierVisits, int bestChance, int worstChance) {
    const float best = static_cast<float>(bestChance);
    const float worst = static_cast<float>(worstChance);
    if (earlierVisits >= 2 && p < best) return LayoutClass::Best;
    if (earlierVisits == 0) return LayoutClass::Medium;
    if (earlierVisits == 1 || p < best + worst) return LayoutClass::Worst;
    return LayoutClass::Medium;
}

void UIChestRoom::OnEnable() {
    UIPanel::OnEnable();
    closing_ = false;
    if (GameRefs::currencies) GameRefs::currencies->ShowDefault();
    if (previewRig) previewRig->SetActive(true);
    // Muffled before the set-up, so that a visit abandoned there (which
    // closes the panel at once) unmuffles it again on its way out.
    if (Sounds* sounds = GameRefs::sounds) sounds->MuffleMusic();
    Initialise();
    // Initialise may have closed the panel again, and then no opening sound is played.
    if (IsOpen()) meta::PlaySound(&Sounds::chestRoomOpen);
}

void UIChestRoom::OnDisable() {
    UIPanel::OnDisable();
    if (GameRefs::currencies) GameRefs::currencies->Toggle(std::nullopt);
    if (previewRig) previewRig->SetActive(false);
    if (Sounds* sounds = GameRefs::sounds) sounds->UnmuffleMusic();
}

void UIChestRoom::Close() {
    // Makes a repeated call harmless; OnEnable clears the flag for the next visit.
    if (closing_) return;
    closing_ = true;
    Hide();
}

// Each suitcase asks this through the callback given to Init, so the keys are counted in one place
// only.
bool UIChestRoom::CanOpen() const { return keysLeft > 0; }

// The order matters: the variant reads the visit count before NextRoomKind advances it, and the
// advert's name and the figures need the room's kind and gender. A step that cannot go on closes
// the panel and ends the set-up.
void UIChestRoom::Initialise() {
    SaveData* save = Save();
    if (!save) {
        engine::Log::Error("meta", "The chest room opened before the saved game was loaded");
        Close();
        return;
    }
    ChooseVariant();
    keyAdsWatched = 0;
    openedCount = 0;
    save->keys = 0;  // the three keys are spent on entering
    RefillKeys();
    AppearKeys(1);

    // The old references are dropped and the old objects destroyed at once, so the grid holds only
    // this visit's suitcases when the new ones are added.
    suitcases.clear();
    if (grid) TransformExtensions::DestroyChildrenImmediate(grid.get());
    engine::Ref<UIChestRoom> self = this;
    // Nine suitcases match the nine entries of a layout. Without a grid none are made.
    for (int i = 0; i < 9 && grid; ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(suitcase, grid.get());
        UISuitcase* s = made ? made->GetComponent<UISuitcase>() : nullptr;
        if (!s) {
            engine::Log::Error("meta", engine::Str("The suitcase template '", suitcase.name, "' makes no suitcase"));
            break;
        }
        // Interface suitcases stay on the layer the interface camera draws.
        TransformExtensions::SetLayerRecursively(made, engine::Layers::kUI);
        engine::Ref<UISuitcase> ref = s;
        s->Init([self] { return self && self->CanOpen(); },
                [self, ref] {
                    if (self && ref) self->OnSelection(ref.get());
                });
        suitcases.emplace_back(s);
    }

    roomKind = NextRoomKind();
    if (roomKind != ChestRoomKind::Cash) {
        const auto& sequence = Config().chestroom_sequence;
        // NextRoomKind may fall back to a kind that the configured sequence does not list, and
        // such a visit is abandoned. With an empty sequence only the cash room passes, as it skips
        // this test.
        if (std::find(sequence.begin(), sequence.end(), static_cast<int>(roomKind)) == sequence.end()) {
            engine::Log::Error("meta", engine::Str("The type ", ToText(roomKind), " is not available"));
            Close();
            return;
        }
    }
    if (!PrepareGrandPrize()) return;
    if (!replacer_) replacer_ = GetComponent<UIChestRoomReplacer>();
    if (replacer_) replacer_->Swap(roomKind, roomIsMale);
    // KeysAdPlacement reads roomKind and roomIsMale, so this has to follow PrepareGrandPrize. The
    // name is not reported yet, because the offer is made only when the keys run out.
    if (adButton) {
        if (!adButton->Setup(
                KeysAdPlacement(false),
                [self] {
                    if (self) self->OnKeysAdWatched();
                },
                nullptr, 10))
            adButton->SetAd(KeysAdPlacement(false));
    }
    ShowRoomActors();
}

void UIChestRoom::ChooseVariant() {
    GameCore::SeedRandomFromClock();
    const float p = engine::Random::value() * 100;
    // The number of earlier visits, as NextRoomKind has not yet counted this one.
    const int n = Save()->progress.chest_room_offset;
    const GameTunables::Chances& chances = Config().chestroom_chances;
    layoutClass = ClassFor(p, n, chances.best, chances.worst);
    const auto& rows = Rows(layoutClass);
    layout = rows[engine::Random::Range(0, static_cast<int>(rows.size()))];
}

// The configured sequence proposes a kind, where 1 means the presenter, and what is still locked
// decides. If the proposed side has nothing locked the other side is taken, and with nothing
// locked at all the room pays cash. Each call advances the visit count, so call it once per visit.
ChestRoomKind UIChestRoom::NextRoomKind() {
    Progress& progress = Save()->progress;
    const auto& sequence = Config().chestroom_sequence;
    // With the sequence {0, 1}, visits 0, 1 and 2 propose 0, 1 and 0.
    const int s = sequence.empty() ? 0 : CollectionExtensions::ElementAtWrapped(sequence, progress.chest_room_offset);
    progress.chest_room_offset += 1;
    const bool lockedF = progress.HasLockedOutfits(false);
    const bool lockedM = progress.HasLockedOutfits(true);
    const bool lockedP = progress.HasLockedPresenterOutfits();
    if (!lockedF && !lockedM && !lockedP) return ChestRoomKind::Cash;
    if (s == 1) return lockedP ? ChestRoomKind::Presenter : ChestRoomKind::Player;
    return lockedF || lockedM ? ChestRoomKind::Player : ChestRoomKind::Presenter;
}

// Chooses the prize and shows it in the room before any suitcase is opened; nothing is granted
// here. On false the panel is already closing and the caller must stop.
bool UIChestRoom::PrepareGrandPrize() {
    Progress& progress = Save()->progress;
    GameResources* resources = GameRefs::resources.get();
    if (roomKind == ChestRoomKind::Cash) {
        const int top = GameTunables::EntryAt(Config().chestroom_rewards, kGrandPrize);
        if (cashValue) cashValue->SetText(engine::Str("x", top));
        if (activeCash) activeCash->SetActive(true);
        if (inactiveCash) inactiveCash->SetActive(false);
        grandPrize = {RewardKind::Cash, cashRewardTemplate, top, nullptr};
        return true;
    }
    std::optional<int> id;
    ChestRoomRewardsData* catalogue = nullptr;
    if (roomKind == ChestRoomKind::Presenter) {
        id = NextLocked(Progress::PresenterOrder(), progress.presenter_chestroom, progress.unlocked_presenter_cloths);
        if (resources) catalogue = resources->presenterRewards.get();
        // The counter moves on when the prize is shown, not when it is won. An outfit left behind
        // is therefore not the first candidate next time, but the wrapping search can come back to
        // it.
        if (id) progress.presenter_chestroom += 1;
    } else {
        const bool male = !Save()->IsFemale();
        // The player's own gender comes first, the other one only when nothing is locked for it.
        // NextRoomKind chooses a player room only if one of the two has something locked.
        roomIsMale = progress.HasLockedOutfits(male) ? male : !male;
        id = NextLocked(Progress::ChestRoomOrder(roomIsMale), progress.player_chestroom,
                        roomIsMale ? progress.unlocked_male_cloths : progress.unlocked_female_cloths);
        if (resources) catalogue = &resources->GetReward(roomIsMale);
        if (id) progress.player_chestroom += 1;
    }
    if (!id) {
        engine::Log::Error("meta", "No available rewards");
        Close();
        return false;
    }
    engine::SpritePtr picture;
    // The id is wrapped into the catalogue, so an id past its end still finds a picture: 12 in a
    // catalogue of 10 shows entry 2. With an empty catalogue the picture stays null.
    if (catalogue && !catalogue->rewards.empty())
        picture =
            catalogue->rewards[MathUtils::PositiveMod(*id, static_cast<int>(catalogue->rewards.size()))].thumbnail;
    if (rewardDress) rewardDress->SetSprite(picture);
    // Resize reads the sprite's texture, so the sprite has to be set first.
    Resize();
    // For clothing the amount field carries the outfit's id, which CalculateReward later unlocks.
    grandPrize = {RewardKind::Clothing, dressRewardTemplate, *id, picture};
    return true;
}

void UIChestRoom::OnSelection(UISuitcase* chosen) {
    // The last test keeps the layout lookups in range, since openedCount is their index.
    if (keysLeft < 1 || !chosen || openedCount >= static_cast<int>(layout.size())) return;
    // Calculated before Open, because for the grand prize it also sets prizeFlight, which the
    // callback below looks up when it runs.
    const ChestReward reward = CalculateReward();
    engine::Ref<UIChestRoom> self = this;
    chosen->Open(reward, [self](engine::GameObject* picture) {
        if (self && self->prizeFlight) self->prizeFlight(picture);
    });
    // An opened suitcase can't be pressed again and so can't cost a second key.
    if (auto* button = chosen->gameObject()->GetComponentInChildren<engine::Button>(true))
        button->SetInteractable(false);
    SpendKey();
    // Advanced last, as the reward calculation reads the layout at the old value.
    openedCount += 1;
}

int UIChestRoom::CalculateRewardCount(bool extra) const {
    int amount = GameTunables::EntryAt(Config().chestroom_rewards, layout[openedCount]);
    // The bonus comes in steps of five: a tier of 50 with a draw of 3 pays 50 + 5 * 3 = 65.
    if (extra) amount += 5 * MathUtils::RandomInRange(Config().chestroom_rewards_extra_5_random);
    return amount;
}

// Grants the reward as well as describing it, so it must run once per opened suitcase. The save is
// changed before any animation, and closing the room early does not take the reward back.
ChestReward UIChestRoom::CalculateReward() {
    SaveData* save = Save();
    const int v = layout[openedCount];
    if (v != kGrandPrize || roomKind == ChestRoomKind::Cash) {
        // The grand cash prize gets no random bonus, so it pays exactly the amount shown on the
        // room's label.
        const int amount = CalculateRewardCount(v != kGrandPrize);
        if (v == kGrandPrize) {
            if (activeCash) activeCash->SetActive(false);
            if (inactiveCash) inactiveCash->SetActive(true);
        }
        save->AddCash(amount);
        return {RewardKind::Cash, cashRewardTemplate, amount, nullptr};
    }
    engine::Ref<UIChestRoom> self = this;
    if (roomKind == ChestRoomKind::Presenter) {
        save->progress.UnlockPresenterOutfit(grandPrize.amount, true, false);
        prizeFlight = [self](engine::GameObject* picture) {
            if (self) self->FlyPrize(picture, true);
        };
    } else {
        save->progress.UnlockOutfit(roomIsMale, grandPrize.amount, true);
        prizeFlight = [self](engine::GameObject* picture) {
            if (self) self->FlyPrize(picture, false);
        };
    }
    GameCore::RefreshProgressFlags();
    return grandPrize;
}

// ---- keys ----

void UIChestRoom::RefillKeys() {
    keysLeft = 3;
    if (ads) ads->SetActive(false);
    if (bottom) {
        // Stops a fade left from the key bar's hiding, which would otherwise work against the
        // fade-in below.
        engine::tween::Kill(bottom.get());
        bottom->gameObject()->SetActive(true);
        engine::tween::Fade(bottom.get(), 1.f, 0.1f);
    }
    if (exit) exit->SetActive(false);
    if (allDoneText) allDoneText->gameObject()->SetActive(false);
}

// The icons pop up 0.1 s apart: with a delay of 1 they start at 1.0, 1.1 and 1.2 s. The sound is
// tied to each tween's start, so it keeps to the same rhythm.
void UIChestRoom::AppearKeys(float delay) {
    for (int i = 0; i < keysLeft && i < static_cast<int>(keys.size()); ++i) {
        engine::Transform* icon = keys[i].get();
        if (!icon) continue;
        // An icon may still be shrinking from SpendKey; that tween has to go before the scale is
        // reset.
        engine::tween::Kill(icon);
        icon->SetLocalScale(engine::Vec3{0});
        engine::tween::Scale(icon, 1.f, 0.25f).SetEase(engine::Ease::OutBack).SetDelay(delay + 0.1f * i).OnStart([] {
            meta::PlaySound(&Sounds::keyRefill);
        });
    }
}

void UIChestRoom::SpendKey() {
    // Lowered first, so the new count is also the index of the icon to remove: going from 3 to 2
    // shrinks keys[2]. Icons thus vanish from the end, and keys[0] goes with the last key.
    keysLeft -= 1;
    engine::Ref<UIChestRoom> self = this;
    engine::Transform* icon =
        keysLeft >= 0 && keysLeft < static_cast<int>(keys.size()) ? keys[keysLeft].get() : nullptr;
    if (icon) {
        engine::tween::Kill(icon);
        auto shrink = engine::tween::Scale(icon, 0.f, 0.25f).SetEase(engine::Ease::InBack);
        // The bar fades only after the last icon has shrunk. With no icon to wait for, the branch
        // below goes there directly, so the visit can't get stuck without keys.
        if (keysLeft == 0)
            shrink.OnComplete([self] {
                if (self) self->HideKeyBar();
            });
    } else if (keysLeft == 0) {
        HideKeyBar();
    }
}

void UIChestRoom::HideKeyBar() {
    engine::Ref<UIChestRoom> self = this;
    if (!bottom) {
        OfferMoreKeys();
        return;
    }
    engine::tween::Fade(bottom.get(), 0.f, 0.25f).OnComplete([self] {
        if (self) self->OfferMoreKeys();
    });
}

// Reached when the keys have run out. After two adverts all nine suitcases are open, 3 + 2 * 3, so
// there is nothing left to offer.
void UIChestRoom::OfferMoreKeys() {
    if (bottom) bottom->gameObject()->SetActive(false);
    if (keyAdsWatched >= 2) {
        ShowAllDone();
        return;
    }
    if (ads) ads->SetActive(true);
    if (adButton) adButton->SetAd(KeysAdPlacement(true));
}

void UIChestRoom::ShowAllDone() {
    if (allDoneText) {
        allDoneText->SetText(Config().chestroom_all_done_text);
        allDoneText->gameObject()->SetActive(true);
    }
    if (exit) exit->SetActive(true);
}

void UIChestRoom::OnKeysAdWatched() {
    keyAdsWatched += 1;
    RefillKeys();
    AppearKeys(0.5f);
}

std::string UIChestRoom::KeysAdPlacement(bool report) const {
    // Counts the advert about to be offered: none watched gives "1", one watched gives "2". It
    // must be read before OnKeysAdWatched raises the counter.
    const char* suffix = keyAdsWatched == 0 ? "1" : "2";
    std::string name;
    if (roomKind != ChestRoomKind::Player)
        name = engine::Str("ad_rewarded_presenter_get_keys_", suffix);
    else if (roomIsMale)
        name = engine::Str("ad_rewarded_player_male_get_keys_", suffix);
    else
        name = engine::Str("ad_rewarded_player_female_get_keys_", suffix);
    if (report) PlovikKit::trackRewardedOffer(name);
    return name;
}

// ---- figures and the prize's flight ----

void UIChestRoom::ShowRoomActors() {
    GameResources* resources = GameRefs::resources.get();
    if (roomKind == ChestRoomKind::Cash) {
        if (player) player->gameObject()->SetActive(false);
        if (presenter) presenter->gameObject()->SetActive(false);
        return;
    }
    // A presenter room leaves both figures as they are; only a player room loads and dresses one
    // here.
    if (roomKind != ChestRoomKind::Player || !player) return;
    player->gameObject()->SetActive(true);
    player->SetTrigger("DressUp");
    if (resources) player->LoadModel(resources->GetPlayerModel(roomIsMale));
    player->UpdateAddonForPlayer(roomIsMale, engine::Layers::kCharacter);
}

// Starts after 1 s. The sideways move takes 0.8 * 1.25 = 1 s and the vertical one 1.25 s, so the
// path bends towards its end. The figure is dressed on arrival at 2.25 s, while the picture
// shrinks away. Without a picture or target nothing flies and no dressing follows, though the
// outfit is already unlocked.
void UIChestRoom::FlyPrize(engine::GameObject* picture, bool toPresenter) {
    engine::Transform* target = (toPresenter ? flyToPresenter : flyToPlayer).get();
    if (!picture || !target) return;
    constexpr float kFlight = 1.25f, kDelay = 1.f;
    engine::Transform* t = picture->transform();
    const engine::Vec3 end = target->position();
    engine::Ref<UIChestRoom> self = this;
    engine::Ref<engine::Transform> moved = t;
    engine::tween::MoveX(t, end.x, 0.8f * kFlight).SetDelay(kDelay).OnStart([moved, end] {
        // The picture jumps to the target's depth as it sets off, so only x and y need tweens.
        if (moved) moved->SetPosition(Vector3Extensions::WithZ(moved->position(), end.z));
    });
    engine::tween::MoveY(t, end.y, kFlight).SetDelay(kDelay).OnComplete([self, toPresenter] {
        if (!self) return;
        if (toPresenter)
            self->DressPresenter();
        else
            self->DressPlayer();
    });
    engine::tween::Scale(t, 0.f, 0.25f).SetDelay(kDelay + kFlight);
}

void UIChestRoom::FadeDressing() {
    if (rewardDress) engine::tween::Fade(rewardDress.get(), 0.f, 0.33f);
    if (hanger) {
        engine::tween::Fade(hanger.get(), 0.f, 0.75f);
        engine::Transform* h = hanger->transform();
        engine::tween::MoveY(h, h->position().y + 1, 1.f).SetEase(engine::Ease::InBack);
    }
}

// The model was loaded by ShowRoomActors before the prize was granted, so it is loaded again here
// to bring it up to date.
void UIChestRoom::DressPlayer() {
    if (player) {
        player->SetTrigger("Change");
        if (GameResources* resources = GameRefs::resources.get())
            player->LoadModel(resources->GetPlayerModel(roomIsMale));
        player->UpdateAddonForPlayer(roomIsMale, engine::Layers::kCharacter);
        if (engine::Transform* parent = player->transform()->parent()) engine::tween::LocalMoveX(parent, 0, 1.f);
    }
    FadeDressing();
    GameEvents::onContestantsChanged();
}

void UIChestRoom::DressPresenter() {
    if (presenter) {
        presenter->SetTrigger("Dressup");
        if (engine::Transform* parent = presenter->transform()->parent()) engine::tween::LocalMoveX(parent, 0, 1.f);
    }
    // Shared with DressPlayer: the prize's picture and its hanger leave the room once the outfit
    // is on the figure.
    FadeDressing();
    GameEvents::onPresenterOutfitChanged();
}

// ---- other operations ----

void UIChestRoom::Resize() {
    // The size comes from the texture, with the height capped at 750 and both sides multiplied by
    // the rectangle's own x scale. A 600 by 900 texture at scale 0.5 gives 300 by 375.
    if (!rewardDress || !rewardDress->sprite()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(rewardDress->transform());
    const auto& sprite = rewardDress->sprite();
    if (!rect || !sprite->texture()) return;
    const float s = rect->localScale().x;
    rect->SetSizeDelta(
        {sprite->texture()->width() * s, std::min(750.f, static_cast<float>(sprite->texture()->height())) * s});
}

void UIChestRoom::AnimateHanger(float delay) {
    if (!hanger) return;
    engine::Transform* h = hanger->transform();
    // A punch cut off midway would leave the hanger tilted, so the rotation is also reset before
    // the new swing.
    engine::tween::Kill(h);
    h->SetLocalRotation(engine::math::Euler(0, 0, 0));
    engine::tween::PunchRotation(h, {0, 0, 5}, 1.5f, 3, 0.5f).SetDelay(delay).SetEase(engine::Ease::OutExpo);
}

// A helper for writing layouts: it logs 15 random orders of 0 to 8 in the brace form of the tables
// above. It does not sort them into classes; that depends on where the 8 falls.
void UIChestRoom::GenerateVariants() const {
    std::string message;
    const std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int line = 0; line < 15; ++line) {
        const auto order = CollectionExtensions::Shuffle(values);
        message += "{";
        for (std::size_t i = 0; i < order.size(); ++i) message += (i ? "," : "") + std::to_string(order[i]);
        message += "},\n";
    }
    engine::Log::Info("meta", message);
}
