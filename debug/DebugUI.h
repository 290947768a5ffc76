// DebugUI: the debug menu, an overlay of the game scene for testers. It
// builds its rows in code from the row templates: restart and skip levels,
// open the drawing editor, unlock every item, switch quality, add cash,
// switch audio and the frame-rate counter, step through the looks and
// backgrounds, and a custom mode in which every stage plays one chosen clue
// kind and answer. The game is paused while it is open; closing it saves.
//
// Row templates (named templates the scene registers); each but the inline
// panel carries a DebugRow naming the parts below:
//   toggle        a Toggle, and its `label`
//   slider        a Slider, its `label` and its number `value`
//   button        a Button, its `label` and its `background` image
//   inline panel  a container laying controls side by side
//   left/right    its `label` and the buttons `left` and `right`, each with an image
#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/HintMode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

class DebugUI : public engine::Component {
public:
    engine::Template toggleTemplate;
    engine::Template sliderTemplate;
    engine::Template buttonTemplate;
    engine::Template inlinePanelTemplate;
    engine::Template leftRightButtonTemplate;
    bool pauseWhileOpen = true;
    engine::Ref<engine::Transform> itemList;
    // Recolours the level's background and audience from the background
    // entry at level + bgOffset - 1 (the game canvas and the audience bind it).
    std::function<void()> backgroundChanged;

    // The custom mode's clue kinds, in stepping order.
    static constexpr std::array<HintMode, 7> kCustomModes = {HintMode::Question, HintMode::Description,
                                                             HintMode::Drawing,  HintMode::Puzzle,
                                                             HintMode::Unmask,   HintMode::WhatsMissing,
                                                             HintMode::Breaker};

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    bool IsInitialized() const { return initialised_; }

    engine::GameObject* CreateButton(const std::string& label, const engine::Color& colour,
                                     std::function<void()> action);
    engine::GameObject* CreateToggle(engine::Transform* parent, const std::string& label, bool initial,
                                     std::function<void(bool)> action);
    engine::GameObject* CreateLeftRightButton(const std::string& label, const engine::Color& colour,
                                              std::function<void()> left, std::function<void()> right,
                                              std::function<void(engine::GameObject*)> after = {});
    engine::GameObject* CreateInlinePanel();
    // The decimal kind; `whole` moves in whole steps and passes rounded values.
    engine::GameObject* CreateSlider(const std::string& label, float initial, float min, float max,
                                     std::function<void(float)> action, bool whole = false);

    void CreateDebugDefault();
    void UpdateDebugMode(bool next);
    void ChangeModeLevel(bool up);
    void Rebuild();
    void SetCustomMode(bool on);

    // The labels of the custom-mode rows.
    static std::string ModeLabel();
    static std::string StageLabel();

private:
    void CreateCustomModeRows();
    bool initialised_ = false;
};
