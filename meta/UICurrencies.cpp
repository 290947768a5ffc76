/*
 * Indexes the counters by kind once, in Awake, and then shows, hides or hands them out from that
 * map.
 */
#include "meta/UICurrencies.h"

#include <algorithm>

#include "core/GameRefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UICurrencies::Awake() {
    engine::GameObject* scope = gameObject()->parentObject() ? gameObject()->parentObject() : gameObject();
    // Two counters of one kind share a slot: the later one found replaces the earlier, which
    // Toggle then no longer reaches.
    for (UICurrency* counter : scope->GetComponentsInChildren<UICurrency>(true)) counters[counter->type] = counter;
    GameRefs::currencies = this;
}

void UICurrencies::Toggle(const std::optional<std::vector<CurrencyType>>& kinds) {
    for (auto& [kind, counter] : counters) {
        if (!counter) continue;
        // Without a list this is false for each kind, so the whole row is hidden.
        const bool shown = kinds && std::find(kinds->begin(), kinds->end(), kind) != kinds->end();
        counter->Activate(shown);
    }
}

void UICurrencies::ShowDefault() { Toggle(std::vector<CurrencyType>{CurrencyType::Cash}); }

UICurrency* UICurrencies::GetCurrency(CurrencyType kind) const {
    const auto it = counters.find(kind);
    if (it == counters.end() || !it->second) {
        engine::Log::Error("meta", engine::Str("No currency counter of kind ", static_cast<int>(kind)));
        return nullptr;
    }
    return it->second.get();
}
