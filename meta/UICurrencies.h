// UICurrencies: the row of currency counters at the top of the reward
// screens. At creation it finds every UICurrency under its own parent
// (inactive ones too), one per kind, and registers itself in
// GameRefs::currencies, so a screen reaches the cash counter without searching.
//
//   GameRefs::currencies->ShowDefault();          // a reward screen opens
//   UICurrency* cash = GameRefs::currencies->GetCurrency(CurrencyType::Cash);
//   GameRefs::currencies->Toggle(std::nullopt);   // and closes
#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "meta/CurrencyType.h"
#include "meta/UICurrency.h"

class UICurrencies : public engine::Component {
public:
    std::map<CurrencyType, engine::Ref<UICurrency>> counters;

    void Awake() override;
    // Shows the counters whose kind is listed and hides the others; no list hides them all.
    void Toggle(const std::optional<std::vector<CurrencyType>>& kinds);
    // Only the cash counter.
    void ShowDefault();
    // None when the scene holds no counter of that kind.
    UICurrency* GetCurrency(CurrencyType kind) const;
};
