/*
 * Builds the debug menu's rows in code and ties them to the live save, the debug offsets and the
 * game's events. Init fills the list once per build, first the default rows and then, when the
 * save has debugLevels on, the custom-mode rows. Rebuild is the way to change which rows exist: it
 * clears the built flag and the list, then runs Init again. Row callbacks run long after the
 * building method has returned, so they look up singletons at click time or hold a Ref that they
 * test before use.
 */
#include "debug/DebugUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "audio/Sounds.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/MathUtils.h"
#include "core/SerializableMapExtensions.h"
#include "core/TransformExtensions.h"
#include "debug/DebugRow.h"
#include "debug/Debugger.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Json.h"
#include "engine/io/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/UICurrencies.h"
#include "meta/UICurrency.h"

namespace {

constexpr const char* kLog = "debug";
constexpr const char* kPainterScene = "__Painter";

// The parts a row template names; a missing one is null.
struct RowParts {
    engine::Text* label = nullptr;
    engine::Text* value = nullptr;
    engine::Image* background = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
};

// Gives all-null parts for a null row or one without a DebugRow, so callers need only test the
// single pointer they use. The pointers are raw: a callback that runs later must hold a Ref or
// call this again.
RowParts Parts(engine::GameObject* row) {
    const auto* parts = row ? row->GetComponent<DebugRow>() : nullptr;
    if (!parts) return {};
    return {parts->label.get(), parts->value.get(), parts->background.get(), parts->left.get(), parts->right.get()};
}

// The `*` takes the number of decimals from the argument: Fixed(0.5f, 2) gives "0.50". Text beyond
// 63 characters is cut by snprintf, not written past the buffer.
std::string Fixed(float value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{0.9f, 0.2f, 0.2f, 1};
const engine::Color kGreen{0.2f, 0.75f, 0.3f, 1};
const engine::Color kCyan{0.1f, 0.8f, 0.9f, 1};
const engine::Color kMagenta{0.85f, 0.2f, 0.85f, 1};
const engine::Color kYellow{0.95f, 0.85f, 0.15f, 1};

// Neither wraps nor clamps, so an offset can go below zero: one left click from 0 stores -1, and
// code that reads an offset must expect that.
void Step(std::int32_t& offset, int by) { offset += by; }

}  // namespace

void DebugUI::OnEnable() {
    Init();
    // pauseWhileOpen has to keep its value until the menu closes, because OnDisable tests it again
    // before undoing this.
    if (pauseWhileOpen) GameCore::SetTimeScale(0);
}

void DebugUI::OnDisable() {
    // Puts the scale back to 1, not to whatever value it had before the menu opened.
    if (pauseWhileOpen) GameCore::SetTimeScale(1);
    GameCore::SaveGame();  // cash, unlocks, the custom mode and bgOffset persist
}

void DebugUI::Init() {
    // Awake and OnEnable both call this, and OnEnable runs at every opening; without the flag each
    // call would append a second set of rows.
    if (initialised_) return;
    initialised_ = true;
    CreateDebugDefault();
    // Read at build time only, so a change of debugLevels shows in the list after a Rebuild. With
    // no save loaded the list holds just the default rows.
    if (GameCore::save && GameCore::save->debug.debugLevels) CreateCustomModeRows();
}

// [SECTION] Rows

engine::GameObject* DebugUI::CreateButton(const std::string& label, const engine::Color& colour,
                                          std::function<void()> action) {
    engine::GameObject* row = engine::Templates::Instantiate(buttonTemplate, itemList.get());
    // A null row means the template could not be instantiated; the action is then dropped and the
    // rest of the menu still gets built.
    if (!row) return nullptr;
    const RowParts parts = Parts(row);
    if (engine::Text* text = parts.label) text->SetText(label);
    if (engine::Image* image = parts.background) image->SetColor(colour);
    if (auto* button = row->GetComponentInChildren<engine::Button>(true))
        button->onClick.AddPersistentListener(std::move(action));
    return row;
}

engine::GameObject* DebugUI::CreateToggle(engine::Transform* parent, const std::string& label, bool initial,
                                          std::function<void(bool)> action) {
    engine::GameObject* row = engine::Templates::Instantiate(toggleTemplate, parent);
    if (!row) return nullptr;
    if (engine::Text* text = Parts(row).label) {
        text->SetText(label);
        text->SetColor(kWhite);
    }
    if (auto* toggle = row->GetComponentInChildren<engine::Toggle>(true)) {
        toggle->SetIsOnWithoutNotify(initial);  // before the action: it fires on user changes only
        toggle->onValueChanged.AddPersistentListener(std::move(action));
    }
    return row;
}

// Both buttons share one `after`, which runs once the step is done and so sees the stepped value.
// It receives the row, letting a caller refresh the label in place.
engine::GameObject* DebugUI::CreateLeftRightButton(const std::string& label, const engine::Color& colour,
                                                   std::function<void()> left, std::function<void()> right,
                                                   std::function<void(engine::GameObject*)> after) {
    engine::GameObject* row = engine::Templates::Instantiate(leftRightButtonTemplate, itemList.get());
    if (!row) return nullptr;
    const RowParts parts = Parts(row);
    if (engine::Text* text = parts.label) text->SetText(label);
    engine::Ref<engine::GameObject> self = row;
    // Captures by reference, which holds because bindSide is only called before this method
    // returns. The listener it registers outlives the call and therefore takes its own copies of
    // `after` and `self`.
    auto bindSide = [&](engine::Button* button, std::function<void()> step) {
        if (!button) return;
        if (auto* image = button->gameObject()->GetComponentInChildren<engine::Image>(true)) image->SetColor(colour);
        button->onClick.AddPersistentListener([step = std::move(step), after, self] {
            if (step) step();
            // The row is tested after the step, since the step itself may have removed it.
            if (after && self) after(self.get());
        });
    };
    bindSide(parts.left, std::move(left));
    bindSide(parts.right, std::move(right));
    return row;
}

engine::GameObject* DebugUI::CreateInlinePanel() {
    return engine::Templates::Instantiate(inlinePanelTemplate, itemList.get());
}

engine::GameObject* DebugUI::CreateSlider(const std::string& label, float initial, float min, float max,
                                          std::function<void(float)> action, bool whole) {
    engine::GameObject* row = engine::Templates::Instantiate(sliderTemplate, itemList.get());
    if (!row) return nullptr;
    const RowParts parts = Parts(row);
    if (engine::Text* text = parts.label) text->SetText(label);
    engine::Text* value = parts.value;
    if (value) value->SetText(Fixed(initial, 2));
    if (auto* slider = row->GetComponentInChildren<engine::Slider>(true)) {
        // Limits and step kind come before the value, so the initial value is set on a slider that
        // already has its final range.
        slider->SetRange(min, max);
        slider->SetWholeNumbers(whole);
        slider->SetValueWithoutNotify(initial);
        engine::Ref<engine::Text> shown = value;
        slider->onValueChanged.AddPersistentListener([shown, action = std::move(action), whole](float v) {
            // The text shows the value as it arrives, while the action gets it rounded when
            // `whole` is set: 2.6 would read "2.60" and pass 3. Without `whole`, 0.5 reads
            // "0.50000" and passes unchanged.
            if (engine::Text* t = shown.get()) t->SetText(Fixed(v, whole ? 2 : 5));
            if (action) action(whole ? std::round(v) : v);
        });
    }
    return row;
}

// [SECTION] The default rows

void DebugUI::CreateDebugDefault() {
    CreateButton("Restart", kRed, [] { GameCore::RestartLevel(); });
    CreateButton("Next Level", kGreen, [] {
        if (Debugger* d = Debugger::Instance()) d->NextLevel();
    });
    CreateButton("Painter", kCyan, [] { engine::SceneManager::LoadScene(kPainterScene); });
    // Saved at once, unlike the cash row below, which leaves the writing to the closing of the
    // menu.
    CreateButton("Unlock all clothes", kMagenta, [] {
        if (!GameCore::save) return;
        GameCore::save->progress.UnlockEverything();
        GameCore::SaveGame();
    });
    CreateButton("Quality", kYellow, [] {
        // Keeps the level at 0 or 1: from 0 it goes to 1, from 1 to 2 % 2 = 0, and a level of 2
        // set elsewhere goes to 3 % 2 = 1.
        const int level = (engine::QualitySettings::GetQualityLevel() + 1) % 2;
        engine::QualitySettings::SetQualityLevel(level, true);
        engine::Log::Info(kLog, engine::Str("Quality level ", level));
    });
    CreateButton("Add 2000 Cash", kGreen, [] {
        if (!GameCore::save) return;
        // The save is changed first and the counter on screen is told separately, so the cash is
        // added even where no currency row is present.
        GameCore::save->AddCash(2000);
        if (UICurrencies* row = GameRefs::currencies.get())
            if (UICurrency* cash = row->GetCurrency(CurrencyType::Cash)) cash->UpdateCurrency(0.5f, 0.2f);
    });
    engine::GameObject* audio = CreateInlinePanel();
    // Without the panel the audio toggles go straight into the list as ordinary rows.
    engine::Transform* audioRow = audio ? audio->transform() : itemList.get();
    CreateToggle(audioRow, "Is Audio On", true, [](bool on) {
        if (GameRefs::sounds) GameRefs::sounds->SetMasterEnabled(on);
    });
    CreateToggle(audioRow, "Music", false, [](bool on) {
        if (GameRefs::sounds) GameRefs::sounds->SetMusicEnabled(on);
    });
    Debugger* debugger = Debugger::Instance();
    // Read from the object itself, so that a toggle made by a later Rebuild agrees with what is on
    // screen.
    const bool fpsShown = debugger && debugger->fpsCounter && debugger->fpsCounter->activeSelf();
    CreateToggle(itemList.get(), "FPS Counter", fpsShown, [](bool on) {
        if (Debugger* d = Debugger::Instance())
            if (d->fpsCounter) d->fpsCounter->SetActive(on);
    });

    // The offsets are plain numbers that notify nobody; raising the event after the step is what
    // tells listeners to look at them again. Player and opponent rows share the contestants event.
    auto presenterChanged = [](engine::GameObject*) { GameEvents::onPresenterOutfitChanged.Invoke(); };
    auto playerChanged = [](engine::GameObject*) { GameEvents::onContestantsChanged.Invoke(); };
    // The rows keep the address of `offset` after this method has returned, so pass only variables
    // that outlive the menu, such as the GameResources ones, never a local.
    auto stepper = [&](const char* label, std::int32_t& offset, std::function<void(engine::GameObject*)> after) {
        std::int32_t* at = &offset;
        CreateLeftRightButton(
            label, kWhite, [at] { Step(*at, -1); }, [at] { Step(*at, +1); }, std::move(after));
    };
    stepper("Presenter character", GameResources::presenter_debug_offset, presenterChanged);
    stepper("Player gender", GameResources::player_debug_offset, playerChanged);
    stepper("Player model", GameResources::player_model_debug_offset, playerChanged);
    stepper("Player Acc", GameResources::player_acc_offset, playerChanged);
    stepper("Opponent character", GameResources::character_debug_offset, playerChanged);
    stepper("Opponent Mask", GameResources::opponent_mask_debug_offset, playerChanged);
    engine::Ref<DebugUI> self = this;
    // This offset lives in the save, so it needs a null test on each click and persists, whereas
    // the stepper offsets above belong to GameResources.
    auto background = [](int by) {
        if (GameCore::save) GameCore::save->debug.bgOffset += by;
    };
    CreateLeftRightButton(
        "Background", kWhite, [background] { background(-1); }, [background] { background(+1); },
        [self](engine::GameObject*) {
            if (self && self->backgroundChanged) self->backgroundChanged();
        });
    // Its action ends in Rebuild, which removes this very toggle while its callback is still
    // running; nothing may touch the row after that call.
    CreateToggle(itemList.get(), "Custom mode", GameCore::save && GameCore::save->debug.debugLevels, [self](bool on) {
        if (DebugUI* ui = self.get()) ui->SetCustomMode(on);
    });
}

void DebugUI::CreateCustomModeRows() {
    engine::Ref<DebugUI> self = this;
    // Stepping the mode changes this label and also the answer in the stage row, so the whole list
    // is rebuilt instead of one label.
    CreateLeftRightButton(
        ModeLabel(), kYellow,
        [self] {
            if (self) self->UpdateDebugMode(false);
        },
        [self] {
            if (self) self->UpdateDebugMode(true);
        },
        [self](engine::GameObject*) {
            if (self) self->Rebuild();
        });
    // Stepping the stage affects only this row's text, so it is relabelled in place and the list
    // stays as it is.
    CreateLeftRightButton(
        StageLabel(), kCyan,
        [self] {
            if (self) self->ChangeModeLevel(false);
        },
        [self] {
            if (self) self->ChangeModeLevel(true);
        },
        [](engine::GameObject* row) {
            if (engine::Text* text = Parts(row).label) text->SetText(StageLabel());
        });
    // The two rows above have already written their choice to the save; restarting makes the level
    // start again with it.
    CreateButton("Confirm", kGreen, [] { GameCore::RestartLevel(); });
}

std::string DebugUI::ModeLabel() {
    // Question stands in while no save is loaded, so the label can be built at any time.
    const HintMode mode = GameCore::save ? GameCore::save->debug.mode : HintMode::Question;
    return "Mode: " + ToText(mode);
}

std::string DebugUI::StageLabel() {
    // Stays empty when the save or the word data is absent, and the label is then just "Stage: ".
    std::string answer;
    if (GameCore::save && GameRefs::resources && GameRefs::resources->wordsData)
        answer = GameRefs::resources->wordsData->GetCurrentAnswer(GameCore::save->debug.mode);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for bytes above 127. An answer "CAT" gives "Stage: cat".
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "Stage: " + answer;
}

// [SECTION] Custom mode

void DebugUI::UpdateDebugMode(bool next) {
    if (!GameCore::save) return;
    // A reference into the save, so the assignment at the end is the whole update.
    HintMode& mode = GameCore::save->debug.mode;
    const auto found = std::find(kCustomModes.begin(), kCustomModes.end(), mode);
    // A mode that is not in the list counts as index 0: next then gives entry 1, Description, and
    // previous gives entry 6, Breaker.
    const int i = found == kCustomModes.end() ? 0 : static_cast<int>(found - kCustomModes.begin());
    const int n = static_cast<int>(kCustomModes.size());
    // With 7 modes, previous from 0 is -1, which PositiveMod turns into 6; a plain % would leave
    // -1 and index outside the array. Next from 6 is 7, which becomes 0.
    mode = kCustomModes[static_cast<std::size_t>(MathUtils::PositiveMod(next ? i + 1 : i - 1, n))];
}

void DebugUI::ChangeModeLevel(bool up) {
    if (!GameCore::save || !GameRefs::resources || !GameRefs::resources->wordsData) return;
    const HintMode mode = GameCore::save->debug.mode;
    const int n = GameRefs::resources->wordsData->GetLevelCount(mode);
    if (n <= 0) return;  // no entries to step through (logged by the word data when no such kind)
    // The position is kept per mode in the map, and UpdateDebugMode never touches it, so switching
    // to another mode and back returns to the same stage.
    SerializableMapExtensions::AddToValueWrapped(GameCore::save->modes.map, mode, up ? 1 : -1, n);
}

void DebugUI::Rebuild() {
    // Must be cleared before Init, which would otherwise return at once and leave the list empty.
    initialised_ = false;
    if (itemList) TransformExtensions::DestroyChildren(itemList.get());
    Init();
}

void DebugUI::SetCustomMode(bool on) {
    // Stored before the rebuild because Init reads this flag to decide on the custom-mode rows.
    // With no save nothing is stored, and the rebuilt toggle shows off again.
    if (GameCore::save) GameCore::save->debug.debugLevels = on;
    Rebuild();
}
