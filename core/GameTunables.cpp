/*
 * Turns the SDK's raw configuration into typed lists, ranges and records, and caches the result.
 * Get is the way in: it returns the cached record while the configuration is unchanged and
 * otherwise runs the constructor, which parses every field anew. Most unreadable values are logged
 * and replaced by the built-in ones; the optional level records are just left empty. The cache is
 * dropped when the engine resets.
 */
#include "core/GameTunables.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/MathUtils.h"
#include "core/Modes.h"
#include "core/QzUtils.h"
#include "core/RemoteConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/PlovikKit.h"

namespace {
using Text = std::string PlovikKitGameConfig::*;
using Int = std::int32_t PlovikKitGameConfig::*;

// The cached record and what is needed to tell whether it is still current. The flag keeps a
// record made from a test's configuration from being served as the SDK's, and the other way round.
struct State {
    std::optional<GameTunables> record;
    bool fromTestRecord = false;
    std::uint64_t generation = 0;  // of the SDK's configuration the record was made from
};
// A local static is built on first use, so the state is ready even for a caller that runs during
// static initialisation of another source file.
State& S() {
    static State s;
    return s;
}
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { S() = State{}; });

void WarnFallback(std::string_view name, std::string_view remote, std::string_view builtIn) {
    engine::Log::Warning("core", engine::Str("Remote ", name, " \"", remote, "\" can't be read; using the built-in \"",
                                             builtIn, "\""));
}

// A comma-separated number list; the built-in list when the remote one is no
// list of integers.
std::vector<int> IntList(const PlovikKitGameConfig& config, Text field, std::string_view name) {
    const std::string& remote = config.*field;
    if (auto list = MathUtils::ParseIntList(remote, ',')) return *list;
    const std::string& builtIn = RemoteConfig::BuiltIn().*field;
    WarnFallback(name, remote, builtIn);
    // The fallback replaces the whole list; good entries of an unreadable remote list are not
    // kept.
    return MathUtils::ParseIntList(builtIn, ',').value_or(std::vector<int>{});
}

// An unlock order: a blank text is an empty order, anything else a list.
std::vector<int> Order(const PlovikKitGameConfig& config, Text field, std::string_view name) {
    // Blank has to be handled first: it is a valid setting, and IntList could take it for an
    // unreadable list and put the built-in order in its place.
    if (MathUtils::IsBlank(config.*field)) return {};
    return IntList(config, field, name);
}

// A [min, max] range; the built-in range when min is above max.
GameTunables::Range ReadRange(const PlovikKitGameConfig& config, Int min, Int max, std::string_view name) {
    const int lo = config.*min, hi = config.*max;
    // Equal ends are a valid range of one value. For 5..3 both ends are replaced, since mixing one
    // remote end with one built-in end could again give a reversed range.
    if (lo <= hi) return {lo, hi};
    const int builtInLo = RemoteConfig::BuiltIn().*min, builtInHi = RemoteConfig::BuiltIn().*max;
    WarnFallback(name, engine::Str(lo, "..", hi), engine::Str(builtInLo, "..", builtInHi));
    return {builtInLo, builtInHi};
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    // The parts are views, so each is copied into a string that owns its text and can outlive the
    // configuration it was cut from.
    for (std::string_view part : MathUtils::SplitParts(text, ',')) parts.emplace_back(part);
    return parts;
}

// Has no built-in list to fall back on: an empty result itself means that the box's colour is left
// alone.
std::vector<int> BoxColors(const std::string& text) {
    auto colors = MathUtils::ParseIntList(text, ',');
    if (colors && !colors->empty()) return *colors;
    engine::Log::Warning("meta", engine::Str("accessory_box_colors '", text,
                                             "' is no list of colours; the box keeps its colour"));
    return {};
}

template <class T>
std::optional<T> ReadJson(std::string_view text) {
    // Turns the callback into a return value, which works because ParseJson calls back before it
    // returns. Empty and unreadable text both give nullopt, with no value from a failed read
    // passed on.
    std::optional<T> read;
    GameCore::ParseJson<T>(text, [&](bool ok, T value) {
        if (ok) read = std::move(value);
    });
    return read;
}
}  // namespace

// The base copy keeps the raw texts next to the parsed values. Parsed fields such as
// chestroom_rewards hide the base field of the same name, so the raw ones are read through
// `config` and named as &C::field; the unqualified name would mean the parsed list.
GameTunables::GameTunables(const PlovikKitGameConfig& config) : PlovikKitGameConfig(config) {
    using C = PlovikKitGameConfig;
    game_mode_requirements = Modes::ReadRequirements(config.game_mode_requirements);
    game_mode_sequence = QzUtils::JsonWrap2<int>::FromJson(config.game_mode_sequence, Modes::kBuiltInSequence);
    stage_complete_text = SplitAtCommas(config.stage_complete_text);
    level_overrides = ReadJson<Overrides>(config.level_overrides);
    level_extras = ReadJson<ExtraLevels>(config.level_extras);

    chestroom_keys_cooldown = IntList(config, &C::chestroom_keys_cooldown, "chestroom_keys_cooldown");
    first_accessory_cooldown = ReadRange(config, &C::first_accessory_cooldown_min, &C::first_accessory_cooldown_max,
                                         "first_accessory_cooldown");
    accessory_cooldown =
        ReadRange(config, &C::accessory_cooldown_min, &C::accessory_cooldown_max, "accessory_cooldown");
    slot_machine_cooldown =
        ReadRange(config, &C::slot_machine_cooldown_min, &C::slot_machine_cooldown_max, "slot_machine_cooldown");
    chestroom_player_m_unlock_order =
        Order(config, &C::chestroom_player_m_unlock_order, "chestroom_player_m_unlock_order");
    chestroom_player_f_unlock_order =
        Order(config, &C::chestroom_player_f_unlock_order, "chestroom_player_f_unlock_order");
    chestroom_presenter_unlock_order =
        Order(config, &C::chestroom_presenter_unlock_order, "chestroom_presenter_unlock_order");
    accessory_player_m_unlock_order =
        Order(config, &C::accessory_player_m_unlock_order, "accessory_player_m_unlock_order");
    accessory_player_f_unlock_order =
        Order(config, &C::accessory_player_f_unlock_order, "accessory_player_f_unlock_order");
    male_mask_unlock_order = Order(config, &C::male_mask_unlock_order, "male_mask_unlock_order");
    female_mask_unlock_order = Order(config, &C::female_mask_unlock_order, "female_mask_unlock_order");

    chestroom_chances = ReadChestroomChances(config.chestroom_chances);
    chestroom_rewards = IntList(config, &C::chestroom_rewards, "chestroom_rewards");
    chestroom_sequence = IntList(config, &C::chestroom_sequence, "chestroom_sequence");
    chestroom_rewards_extra_5_random =
        IntList(config, &C::chestroom_rewards_extra_5_random, "chestroom_rewards_extra_5_random");
    slot_machine_spin_price_order = ReadSpinPrices(config.slot_machine_spin_price_order);
    accessory_box_colors = BoxColors(config.accessory_box_colors);
}

// The returned reference lasts only until a later call rebuilds the record, because emplace
// destroys the old one in place. Use it at once and ask again next time rather than storing it.
const GameTunables& GameTunables::Get() {
    State& s = S();
    const PlovikKitGameConfig& config = RemoteConfig::Get();
    // A record overridden by a test can change without a new generation number, so here the
    // contents are compared.
    if (RemoteConfig::IsOverriddenForTests()) {
        // A test changes its record field by field between reads.
        if (s.record && s.fromTestRecord && s.record->source() == config) return *s.record;
        s.fromTestRecord = true;
    } else {
        const std::uint64_t generation = PlovikKit::gameConfigGeneration();
        // Comparing generations avoids comparing every field on each call. A record made at
        // generation 4 is served until the number differs, say 5; one made from a test's
        // configuration is not served at all.
        if (s.record && !s.fromTestRecord && s.generation == generation) return *s.record;
        s.fromTestRecord = false;
        s.generation = generation;
    }
    s.record.emplace(config);
    return *s.record;
}

// Past its end a list repeats its last entry. For {5, 10, 20}, index 1 gives 10 and index 7 gives
// 20; a negative index or an empty list gives 0.
int GameTunables::EntryAt(const std::vector<int>& list, int index) {
    if (list.empty() || index < 0) return 0;
    return list[static_cast<std::size_t>(std::min(index, static_cast<int>(list.size()) - 1))];
}

GameTunables::Chances GameTunables::ReadChestroomChances(std::string_view text) {
    auto c = MathUtils::ParseIntList(text, ',');
    // Numbers after the second are ignored, so "60,30,5" gives 60 and 30, while "60" alone is
    // refused. Neither the range of the two nor their sum is checked.
    if (!c || c->size() < 2) {
        const std::string& fallback = RemoteConfig::BuiltIn().chestroom_chances;
        engine::Log::Warning("meta", engine::Str("chestroom_chances '", text, "' is not two percentages; using '",
                                                 fallback, "'"));
        c = MathUtils::ParseIntList(fallback, ',');
    }
    return {(*c)[0], (*c)[1]};
}

std::vector<int> GameTunables::ReadSpinPrices(std::string_view text) {
    auto list = MathUtils::ParseIntList(text, ',');
    // Stricter than IntList: a text that parses to an empty list is refused too, so the built-in
    // prices are used instead of none.
    if (list && !list->empty()) return *list;
    const std::string& fallback = RemoteConfig::BuiltIn().slot_machine_spin_price_order;
    engine::Log::Warning("meta", engine::Str("slot_machine_spin_price_order '", text, "' holds no prices; using '",
                                             fallback, "'"));
    return MathUtils::ParseIntList(fallback, ',').value_or(std::vector<int>{});
}
