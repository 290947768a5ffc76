/*
 * Turns key presses into named debug operations and carries them out on the game core, the save
 * and the UI controller. Start decides once whether debugging is enabled; after that Update polls
 * the key actions, and each matching one calls its targets, which BindDefaultKeys has bound to
 * methods of this class. The same methods are public, so buttons can call them directly, as the
 * debug menu does with NextLevel. LoadSave and OverrideSave work on `save`, which refers either to
 * the controller's own record or to the live one.
 */
#include "debug/Debugger.h"

#include <array>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameTunables.h"
#include "engine/core/Log.h"
#include "match/GameMode.h"
#include "ui/UIController.h"

namespace {
constexpr const char* kLog = "debug";
}  // namespace

engine::Ref<Debugger> Debugger::instance_;

// Instance() gives null until this has run, which is why callers test its result.
void Debugger::Awake() {
    DebugLevelSource::Awake();
    instance_ = this;
}

// Either switch is enough. They are read only here, so setting debugEnabled after Start changes
// neither the button nor the polling.
void Debugger::Start() { SetDebugButtonVisible(GameTunables::Get().debug_enabled == 1 || debugEnabled); }

void Debugger::SetDebugButtonVisible(bool visible) {
    // Kept apart from the button, which may be absent: the keys work without it.
    enabled_ = visible;
    if (debugButton) debugButton->SetActive(visible);
}

void Debugger::Update() {
    if (!enabled_) return;
    using engine::Input;
    using engine::KeyCode;
    for (const KeyAction& a : actions) {
        // True only in the frame the key goes down. With press A and hold LeftShift, A counts only
        // while LeftShift is held; with hold None, A alone is enough.
        const bool pressed = a.press != KeyCode::None && Input::GetKeyDown(a.press) &&
                             (a.hold == KeyCode::None || Input::GetKey(a.hold));
        const bool held = a.holdToPlay != KeyCode::None && Input::GetKey(a.holdToPlay);
        if (!pressed && !held) continue;
        // An action that is both pressed and held still runs once per frame. Targets run in order
        // and must not add to or clear `actions`, which this loop is walking.
        for (const Target& t : a.action)
            if (t.call) t.call();
    }
}

// [SECTION] Named operations

void Debugger::Restart() { GameCore::RestartLevel(); }

void Debugger::NextLevel() {
    if (GameMode* mode = gameMode.get()) {
        // Has to come before the restart, since ending the stage is what moves the game on; a
        // restart alone replays the same stage.
        mode->DebugNext();
    } else {
        engine::Log::Info(kLog, "No stage is running to end; the level restarts as it is");
    }
    Restart();
}

void Debugger::PrevLevel() {
    if (GameCore::save) GameCore::save->StageBack();
    Restart();
}

void Debugger::LoadSave() {
    if (!GameCore::save) {
        engine::Log::Warning(kLog, "No saved game is loaded yet; the debug save record stays the controller's own");
        return;
    }
    // From here on `save` is the live record itself, not a copy, and is not owned here: edits
    // through it change the running game at once.
    save = GameCore::save.get();
}

void Debugger::OverrideSave() {
    // Before the game has loaded its save, the stored one is still the
    // player's: writing the controller's record would replace it for good.
    if (!GameCore::save) {
        engine::Log::Warning(kLog, "No saved game is loaded yet; the player's saved game is left as it is");
        return;
    }
    // Equal pointers mean LoadSave has already joined the two, so there is nothing to copy.
    // Otherwise the controller's whole record replaces the live one, with no merging of fields.
    if (save != GameCore::save.get()) *GameCore::save = *save;
    GameCore::SaveGame();
}

std::string Debugger::ActionsText() const {
    std::string text;
    // Shows just the press key and the first target, as in "F4 -> NextLevel". An action that has
    // only holdToPlay prints "None" as its key.
    for (const KeyAction& a : actions) {
        text += engine::Str(KeyName(a.press), " -> ", a.action.empty() ? std::string() : a.action.front().method, "\n");
    }
    return text;
}

void Debugger::PrintAllActions() { engine::Log::Info(kLog, ActionsText()); }

void Debugger::ShowChestRoom() {
    if (UIController* ui = GameRefs::uiController.get()) ui->Show(PanelType::ChestRoom);
}

void Debugger::ShowSlotMachine() {
    if (GameCore::save && GameCore::save->progress.AllMasksUnlocked()) {
        engine::Log::Warning(kLog, "All masks are already unlocked");
        return;
    }
    if (UIController* ui = GameRefs::uiController.get()) ui->Show(PanelType::SlotMachine);
}

void Debugger::ShowAccessoryUnlock() {
    UIController* ui = GameRefs::uiController.get();
    // An open fullscreen panel blocks the check; with no UI controller at all, the check still
    // runs.
    if (ui && ui->AnyActiveFullscreenUI()) return;
    if (checkAccessory) checkAccessory();
}

void Debugger::ShowPause() {
    if (UIController* ui = GameRefs::uiController.get()) ui->Show(PanelType::Pause);
}

void Debugger::ToggleMenu() {
    if (engine::GameObject* menu = debugUI.get()) menu->SetActive(!menu->activeSelf());
}

// [SECTION] Keys

void Debugger::BindDefaultKeys() {
    using engine::KeyCode;
    // Appends without looking for an existing binding, so calling BindDefaultKeys twice would run
    // each operation twice per press.
    auto bind = [this](KeyCode key, const char* name, void (Debugger::*method)()) {
        engine::Ref<Debugger> self = this;
        actions.push_back({key, KeyCode::None, KeyCode::None, {{name, [self, method] {
                                                                    if (Debugger* d = self.get()) (d->*method)();
                                                                }}}});
    };
    bind(KeyCode::F1, "PrintAllActions", &Debugger::PrintAllActions);
    bind(KeyCode::F2, "Restart", &Debugger::Restart);
    bind(KeyCode::F3, "PrevLevel", &Debugger::PrevLevel);
    bind(KeyCode::F4, "NextLevel", &Debugger::NextLevel);
    bind(KeyCode::F5, "ShowChestRoom", &Debugger::ShowChestRoom);
    bind(KeyCode::F6, "ShowSlotMachine", &Debugger::ShowSlotMachine);
    bind(KeyCode::F7, "ShowAccessoryUnlock", &Debugger::ShowAccessoryUnlock);
    bind(KeyCode::F8, "ShowPause", &Debugger::ShowPause);
    bind(KeyCode::F9, "LoadSave", &Debugger::LoadSave);
    bind(KeyCode::F10, "OverrideSave", &Debugger::OverrideSave);
    bind(KeyCode::F12, "ToggleMenu", &Debugger::ToggleMenu);
}

std::string Debugger::KeyName(engine::KeyCode key) {
    using engine::KeyCode;
    // Indexed by the numeric key code, so the order must match the first eleven KeyCode values:
    // code 0 is "None", code 2 is "Return".
    static const std::array<const char*, 11> head = {"None",   "Escape",    "Return",     "Space",   "Backspace", "Tab",
                                                     "Delete", "LeftArrow", "RightArrow", "UpArrow", "DownArrow"};
    const int k = static_cast<int>(key);
    if (k >= 0 && k < static_cast<int>(head.size())) return head[static_cast<std::size_t>(k)];
    // Relies on consecutive codes, as do the digit and letter ranges below: F4 is F1 + 3, and 3 +
    // 1 gives "F4"; C is A + 2 and gives "C".
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return engine::Str("F", k - static_cast<int>(KeyCode::F1) + 1);
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return engine::Str("Alpha", k - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
    if (key == KeyCode::LeftShift) return "LeftShift";
    if (key == KeyCode::LeftControl) return "LeftControl";
    return engine::Str("Key", k);
}
