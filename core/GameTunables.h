// GameTunables: the game's remote tunables as the game reads them. The numbers
// and plain texts are the configuration's own (the SDK has already brought
// every number into its range); every list, table and JSON text in it is
// parsed here, once for each configuration that takes effect: the local copy
// at start-up, then a download that start-up waited for. A value that cannot
// be read is replaced by its fallback, with a warning, when the record is made.
//
// Read it at the moment a value is needed (GameTunables::Get().win_requirement);
// a reference into one of its lists lasts until another configuration takes
// effect, so a routine does not keep one across a wait.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LevelOverrides.h"
#include "sdk/PlovikKitGameConfig.h"

class GameTunables : private PlovikKitGameConfig {
public:
    explicit GameTunables(const PlovikKitGameConfig& config);

    // The record of the configuration in force (RemoteConfig::Get()), made
    // again when another one has taken effect.
    static const GameTunables& Get();

    // [SECTION] Numbers and texts, as the configuration holds them
    using PlovikKitGameConfig::accessories_enabled;
    using PlovikKitGameConfig::background_audience_enabled;
    using PlovikKitGameConfig::blinking_turn_time;
    using PlovikKitGameConfig::bot_turn_max;
    using PlovikKitGameConfig::bot_turn_min;
    using PlovikKitGameConfig::breaker_chunks_initial_remove;
    using PlovikKitGameConfig::character_selection_enabled;
    using PlovikKitGameConfig::character_turn_indicator;
    using PlovikKitGameConfig::chestroom_all_done_text;
    using PlovikKitGameConfig::chestroom_enabled;
    using PlovikKitGameConfig::customize_disable_missing_items;
    using PlovikKitGameConfig::debug_enabled;
    using PlovikKitGameConfig::default_gender;
    using PlovikKitGameConfig::description_mode_initial_reveal;
    using PlovikKitGameConfig::drawing_width;
    using PlovikKitGameConfig::fancy_stage_enabled;
    using PlovikKitGameConfig::flipper_reveal_step_count;
    using PlovikKitGameConfig::game_min_letters;
    using PlovikKitGameConfig::gameplay_unique_letters;
    using PlovikKitGameConfig::hint_after_turns;
    using PlovikKitGameConfig::initial_turn_time;
    using PlovikKitGameConfig::interstitial_min_level;
    using PlovikKitGameConfig::masks_unisex;
    using PlovikKitGameConfig::opponent_difficulty;
    using PlovikKitGameConfig::opponent_difficulty_always_guess_last_enabled;
    using PlovikKitGameConfig::opponent_difficulty_basic_logic_level;
    using PlovikKitGameConfig::opponent_difficulty_last_letter_mistake_enabled;
    using PlovikKitGameConfig::opponent_difficulty_max_consecutive_corrects;
    using PlovikKitGameConfig::opponent_difficulty_max_consecutive_wrongs;
    using PlovikKitGameConfig::paintball_mode_shots_per_step;
    using PlovikKitGameConfig::paintball_mode_step_count;
    using PlovikKitGameConfig::player_turn;
    using PlovikKitGameConfig::puzzle_mode_added_rotation;
    using PlovikKitGameConfig::puzzle_mode_piece_depth;
    using PlovikKitGameConfig::puzzle_mode_resolution;
    using PlovikKitGameConfig::puzzle_reveal_step_count;
    using PlovikKitGameConfig::rate_popup_level;
    using PlovikKitGameConfig::skip_ahead_start_from_unlock;
    using PlovikKitGameConfig::skip_ahead_steps_left;
    using PlovikKitGameConfig::skip_ahead_variation;
    using PlovikKitGameConfig::slot_machine_default_spin_time;
    using PlovikKitGameConfig::slot_machine_exit_button_text;
    using PlovikKitGameConfig::slot_machine_spin_time_one_mask_left;
    using PlovikKitGameConfig::slot_machine_video_button_amount;
    using PlovikKitGameConfig::slot_machine_video_button_enabled;
    using PlovikKitGameConfig::taptic_enabled;
    using PlovikKitGameConfig::turn_delay;
    using PlovikKitGameConfig::unmask_mode_max_mask_size;
    using PlovikKitGameConfig::unmask_mode_min_mask_size;
    using PlovikKitGameConfig::unmask_reveal_step_count;
    using PlovikKitGameConfig::whats_missing_text_fade_out_delay;
    using PlovikKitGameConfig::whats_missing_tv_text;
    using PlovikKitGameConfig::win_requirement;

    // [SECTION] Clue kinds
    // Pairs of [kind, won levels] in unlock order (Modes::ReadRequirements).
    std::vector<std::vector<int>> game_mode_requirements;
    // The clue kind of each stage, one row per level; the built-in rows when unreadable.
    std::vector<std::vector<int>> game_mode_sequence;
    // The praise texts, split at commas (never empty).
    std::vector<std::string> stage_complete_text;
    // The word data's patches; nothing when the text is not such a record.
    std::optional<Overrides> level_overrides;
    std::optional<ExtraLevels> level_extras;

    // [SECTION] Rewards and their cooldowns
    struct Range {
        int min = 0, max = 0;
        bool operator==(const Range&) const = default;
    };
    // Key countdowns in order, the last repeating (see EntryAt).
    std::vector<int> chestroom_keys_cooldown;
    // In wins, drawn from min to max; the built-in range when min is above max.
    Range first_accessory_cooldown;
    Range accessory_cooldown;
    Range slot_machine_cooldown;
    // Unlock orders; a blank text is an empty order.
    std::vector<int> chestroom_player_m_unlock_order;
    std::vector<int> chestroom_player_f_unlock_order;
    std::vector<int> chestroom_presenter_unlock_order;
    std::vector<int> accessory_player_m_unlock_order;
    std::vector<int> accessory_player_f_unlock_order;
    std::vector<int> male_mask_unlock_order;
    std::vector<int> female_mask_unlock_order;

    // [SECTION] The chest room, the slot machine and the accessory box
    struct Chances {
        int best = 0, worst = 0;  // percentages of the Best and Worst layouts
        bool operator==(const Chances&) const = default;
    };
    Chances chestroom_chances;
    // Cash by tier (see EntryAt); entry 8 is the cash grand prize.
    std::vector<int> chestroom_rewards;
    // Room kinds by visit, wrapping.
    std::vector<int> chestroom_sequence;
    // lo, hi of the extra cash (in fives); fewer than two values: no extra.
    std::vector<int> chestroom_rewards_extra_5_random;
    // Prices by spins so far, the last repeating (never empty).
    std::vector<int> slot_machine_spin_price_order;
    // Texture columns of the accessory box; empty: the box keeps its colour.
    std::vector<int> accessory_box_colors;

    // Entry min(index, count - 1) of a list; 0 for a negative index or an empty list.
    static int EntryAt(const std::vector<int>& list, int index);

    // The readers of the two values the screens also take as text.
    static Chances ReadChestroomChances(std::string_view text);
    static std::vector<int> ReadSpinPrices(std::string_view text);

private:
    const PlovikKitGameConfig& source() const { return *this; }
};
