// PlovikKitGameConfig: the game's remote tunables (turn times, opponent
// difficulty, match length, clue steps, clue-kind order and unlocks, reward
// tables, unlock orders, cooldowns, advert thresholds and a few texts).
// Every field carries its built-in default, so the game runs unchanged
// without remote data. The JSON keys are the field names; lists are
// comma-separated integers inside a text. This is the configuration as it came;
// the game reads its typed form, GameTunables (core/), made from
// PlovikKit::gameConfig().
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/Record.h"

class PlovikKitGameConfig {
public:
    std::int32_t taptic_enabled = 1;
    std::int32_t debug_enabled = 0;
    std::int32_t interstitial_min_level = 3;
    float drawing_width = 0.03f;
    float player_turn = 20.0f;
    float initial_turn_time = 60.0f;
    float blinking_turn_time = 5.0f;
    float bot_turn_min = 1.0f;
    float bot_turn_max = 2.5f;
    std::int32_t hint_after_turns = 2;
    float turn_delay = 1.0f;
    std::int32_t puzzle_reveal_step_count = 4;
    std::int32_t unmask_reveal_step_count = 6;
    std::int32_t flipper_reveal_step_count = 4;
    std::int32_t description_mode_initial_reveal = 2;
    std::int32_t game_min_letters = 15;
    std::int32_t win_requirement = 5;
    std::string game_mode_requirements = "[[1,0],[2,0],[3,1],[5,2],[4,3],[8,3]]";
    std::string game_mode_sequence = "[[1,2,1,2,1],[3,2,1,3,2],[1,3,2,3,2],[5,3,2,5,3],[1,2,3,5,2],[3,5,1,2,5]]";
    std::string stage_complete_text = "CORRECT!,NICE JOB!,AWESOME!,WELL DONE!";
    std::string whats_missing_tv_text = "WHAT'S MISSING?";
    std::int32_t gameplay_unique_letters = 0;
    float puzzle_mode_added_rotation = 50.0f;
    std::int32_t puzzle_mode_resolution = 6;
    float puzzle_mode_piece_depth = 1.25f;
    float whats_missing_text_fade_out_delay = 3.0f;
    std::int32_t character_turn_indicator = 1;
    float opponent_difficulty = 1.0f;
    float unmask_mode_min_mask_size = 1.5f;
    float unmask_mode_max_mask_size = 8.0f;
    std::int32_t opponent_difficulty_basic_logic_level = 1;
    std::int32_t opponent_difficulty_max_consecutive_corrects = 2;
    std::int32_t opponent_difficulty_max_consecutive_wrongs = 0;
    std::int32_t opponent_difficulty_last_letter_mistake_enabled = 1;
    std::string level_overrides = "{}";
    std::string level_extras = "{}";
    std::int32_t character_selection_enabled = 1;
    std::int32_t chestroom_enabled = 1;
    std::string chestroom_keys_cooldown = "2,3";
    std::string chestroom_player_m_unlock_order = "1,2,3";
    std::string chestroom_player_f_unlock_order = "1,2,3";
    std::string chestroom_presenter_unlock_order = "3,4,1,2";
    std::string chestroom_rewards = "25,50,75,100,125,150,200,250,500";
    std::string chestroom_sequence = "0,1";
    std::string chestroom_rewards_extra_5_random = "0,2";
    std::int32_t background_audience_enabled = 1;
    std::int32_t fancy_stage_enabled = 1;
    std::int32_t rate_popup_level = 2;
    std::int32_t breaker_chunks_initial_remove = 1;
    std::int32_t opponent_difficulty_always_guess_last_enabled = 0;
    std::string chestroom_chances = "5,30";
    std::string accessory_player_m_unlock_order = "1,2,3,4,5,6";
    std::string accessory_player_f_unlock_order = "1,2,3,4,5,6,7";
    std::int32_t first_accessory_cooldown_min = 4;
    std::int32_t first_accessory_cooldown_max = 4;
    std::int32_t accessory_cooldown_min = 8;
    std::int32_t accessory_cooldown_max = 10;
    std::int32_t accessories_enabled = 1;
    std::string accessory_box_colors = "1,2,3,4";
    std::int32_t skip_ahead_variation = 2;
    std::int32_t skip_ahead_steps_left = 1;
    std::int32_t skip_ahead_start_from_unlock = 3;
    std::int32_t paintball_mode_step_count = 6;
    std::int32_t paintball_mode_shots_per_step = 3;
    std::int32_t customize_disable_missing_items = 1;
    std::string slot_machine_spin_price_order = "2500, 3000, 3500, 4000, 4500, 5000";
    std::string male_mask_unlock_order = "1,2,3";
    std::string female_mask_unlock_order = "1,2,3";
    std::int32_t slot_machine_cooldown_min = 3;
    std::int32_t slot_machine_cooldown_max = 3;
    std::int32_t masks_unisex = 0;
    std::int32_t default_gender = 0;
    std::string chestroom_all_done_text = "ALL DONE";
    std::string slot_machine_exit_button_text = "EXIT";
    std::int32_t slot_machine_video_button_enabled = 1;
    std::int32_t slot_machine_video_button_amount = 500;
    float slot_machine_default_spin_time = 3.0f;
    float slot_machine_spin_time_one_mask_left = 1.0f;

    // A record from the JSON object text: present keys over the defaults.
    // Text that is not a JSON object gives the defaults (and a log line).
    // Values outside their ranges are brought inside (see KeepInRange).
    static PlovikKitGameConfig FromJson(std::string_view text);
    std::string ToJson() const;
    bool operator==(const PlovikKitGameConfig&) const = default;

    // The accepted range of one numeric tunable; its default (the record's
    // initial value) always lies inside. Outside it a value is clamped to the
    // nearer end, or, for on/off switches and choices, replaced by the default.
    struct Range {
        const char* field;
        std::variant<std::int32_t PlovikKitGameConfig::*, float PlovikKitGameConfig::*> member;
        double min, max;
        bool useDefault;  // replaced by the default instead of clamped
    };
    static const std::vector<Range>& Ranges();
    // Brings every numeric tunable into its range; one line per value changed
    // ("win_requirement 1000 is outside 1..20; using 20"), none when all fit.
    std::vector<std::string> KeepInRange();
};
QS_RECORD(PlovikKitGameConfig, taptic_enabled, debug_enabled, interstitial_min_level, drawing_width, player_turn,
          initial_turn_time, blinking_turn_time, bot_turn_min, bot_turn_max, hint_after_turns, turn_delay,
          puzzle_reveal_step_count, unmask_reveal_step_count, flipper_reveal_step_count,
          description_mode_initial_reveal, game_min_letters, win_requirement, game_mode_requirements,
          game_mode_sequence, stage_complete_text, whats_missing_tv_text, gameplay_unique_letters,
          puzzle_mode_added_rotation, puzzle_mode_resolution, puzzle_mode_piece_depth,
          whats_missing_text_fade_out_delay, character_turn_indicator, opponent_difficulty, unmask_mode_min_mask_size,
          unmask_mode_max_mask_size, opponent_difficulty_basic_logic_level,
          opponent_difficulty_max_consecutive_corrects, opponent_difficulty_max_consecutive_wrongs,
          opponent_difficulty_last_letter_mistake_enabled, level_overrides, level_extras, character_selection_enabled,
          chestroom_enabled, chestroom_keys_cooldown, chestroom_player_m_unlock_order, chestroom_player_f_unlock_order,
          chestroom_presenter_unlock_order, chestroom_rewards, chestroom_sequence, chestroom_rewards_extra_5_random,
          background_audience_enabled, fancy_stage_enabled, rate_popup_level, breaker_chunks_initial_remove,
          opponent_difficulty_always_guess_last_enabled, chestroom_chances, accessory_player_m_unlock_order,
          accessory_player_f_unlock_order, first_accessory_cooldown_min, first_accessory_cooldown_max,
          accessory_cooldown_min, accessory_cooldown_max, accessories_enabled, accessory_box_colors,
          skip_ahead_variation, skip_ahead_steps_left, skip_ahead_start_from_unlock, paintball_mode_step_count,
          paintball_mode_shots_per_step, customize_disable_missing_items, slot_machine_spin_price_order,
          male_mask_unlock_order, female_mask_unlock_order, slot_machine_cooldown_min, slot_machine_cooldown_max,
          masks_unisex, default_gender, chestroom_all_done_text, slot_machine_exit_button_text,
          slot_machine_video_button_enabled, slot_machine_video_button_amount, slot_machine_default_spin_time,
          slot_machine_spin_time_one_mask_left)
