// Debugger: the game scene's debug controller. It shows the debug button only
// when debugging is enabled (the remote `debug_enabled` switch, or
// `debugEnabled`, which the --debug option sets), holds the debug menu and
// the frame-rate counter objects, offers the named debug operations below as
// targets of its key actions and of scene controls, and is the scene's
// level-debugging list (DebugLevelSource), which the level driver asks at
// every stage.
//
// Key actions are polled only while debugging is enabled: `press` fires on
// its key going down (while `hold` is held, when one is set); `holdToPlay`
// fires every frame its key is held.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/DebugGameState.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

class GameMode;

class Debugger : public DebugLevelSource {
public:
    // One target of a key action: a method of the scene, by name.
    struct Target {
        std::string method;
        std::function<void()> call;
    };
    struct KeyAction {
        engine::KeyCode press = engine::KeyCode::None;
        engine::KeyCode hold = engine::KeyCode::None;
        engine::KeyCode holdToPlay = engine::KeyCode::None;
        std::vector<Target> action;
    };

    // Set by the scene.
    engine::Ref<engine::GameObject> debugButton;  // may be absent
    engine::Ref<engine::GameObject> debugUI;
    engine::Ref<engine::GameObject> fpsCounter;
    bool debugEnabled = false;
    std::vector<KeyAction> actions;
    // The running stage's turn clock; NextLevel ends its stage.
    engine::Ref<GameMode> gameMode;
    // The level driver's accessory check (LetterGuessing::DebugCheckAccessory);
    // bound by the scene once the stage exists.
    std::function<void()> checkAccessory;

    // The controller's own save record until LoadSave points it at the live save.
    SaveData* save = &ownSave_;

    static Debugger* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    // [SECTION] Named operations
    void Restart();
    void NextLevel();
    void PrevLevel();
    void LoadSave();
    void OverrideSave();
    void PrintAllActions();
    void ShowChestRoom();
    void ShowSlotMachine();
    void ShowAccessoryUnlock();
    void ShowPause();
    // Shows or hides the debug menu (the debug button's action).
    void ToggleMenu();

    // Whether debugging is enabled: the debug button shows and keys are polled.
    bool DebuggingEnabled() const { return enabled_; }
    // The named operations above with their key bindings (README lists them).
    void BindDefaultKeys();
    // The printed text of a key code ("F4", "A", "Alpha1" ...).
    static std::string KeyName(engine::KeyCode key);
    // What PrintAllActions logs.
    std::string ActionsText() const;

private:
    void SetDebugButtonVisible(bool visible);

    SaveData ownSave_;
    bool enabled_ = false;
    static engine::Ref<Debugger> instance_;
};
