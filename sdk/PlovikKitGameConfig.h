// PlovikKitGameConfig: the game's remote tunables (turn times, opponent
// difficulty, match length, clue steps, clue-kind order and unlocks, reward
// tables, unlock orders, cooldowns, advert thresholds and a few texts).
// Every field carries its built-in default, so the game runs unchanged
// without remote data. The JSON keys are the field names; lists are
// comma-separated integers inside a text. Read it through PlovikKit::gameConfig().
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class PlovikKitGameConfig {
public:
    static constexpr const char* kRecordName = "game_settings";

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
    static PlovikKitGameConfig FromJson(std::string_view text);
    std::string ToJson() const;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("taptic_enabled", self.taptic_enabled);
        v("debug_enabled", self.debug_enabled);
        v("interstitial_min_level", self.interstitial_min_level);
        v("drawing_width", self.drawing_width);
        v("player_turn", self.player_turn);
        v("initial_turn_time", self.initial_turn_time);
        v("blinking_turn_time", self.blinking_turn_time);
        v("bot_turn_min", self.bot_turn_min);
        v("bot_turn_max", self.bot_turn_max);
        v("hint_after_turns", self.hint_after_turns);
        v("turn_delay", self.turn_delay);
        v("puzzle_reveal_step_count", self.puzzle_reveal_step_count);
        v("unmask_reveal_step_count", self.unmask_reveal_step_count);
        v("flipper_reveal_step_count", self.flipper_reveal_step_count);
        v("description_mode_initial_reveal", self.description_mode_initial_reveal);
        v("game_min_letters", self.game_min_letters);
        v("win_requirement", self.win_requirement);
        v("game_mode_requirements", self.game_mode_requirements);
        v("game_mode_sequence", self.game_mode_sequence);
        v("stage_complete_text", self.stage_complete_text);
        v("whats_missing_tv_text", self.whats_missing_tv_text);
        v("gameplay_unique_letters", self.gameplay_unique_letters);
        v("puzzle_mode_added_rotation", self.puzzle_mode_added_rotation);
        v("puzzle_mode_resolution", self.puzzle_mode_resolution);
        v("puzzle_mode_piece_depth", self.puzzle_mode_piece_depth);
        v("whats_missing_text_fade_out_delay", self.whats_missing_text_fade_out_delay);
        v("character_turn_indicator", self.character_turn_indicator);
        v("opponent_difficulty", self.opponent_difficulty);
        v("unmask_mode_min_mask_size", self.unmask_mode_min_mask_size);
        v("unmask_mode_max_mask_size", self.unmask_mode_max_mask_size);
        v("opponent_difficulty_basic_logic_level", self.opponent_difficulty_basic_logic_level);
        v("opponent_difficulty_max_consecutive_corrects", self.opponent_difficulty_max_consecutive_corrects);
        v("opponent_difficulty_max_consecutive_wrongs", self.opponent_difficulty_max_consecutive_wrongs);
        v("opponent_difficulty_last_letter_mistake_enabled", self.opponent_difficulty_last_letter_mistake_enabled);
        v("level_overrides", self.level_overrides);
        v("level_extras", self.level_extras);
        v("character_selection_enabled", self.character_selection_enabled);
        v("chestroom_enabled", self.chestroom_enabled);
        v("chestroom_keys_cooldown", self.chestroom_keys_cooldown);
        v("chestroom_player_m_unlock_order", self.chestroom_player_m_unlock_order);
        v("chestroom_player_f_unlock_order", self.chestroom_player_f_unlock_order);
        v("chestroom_presenter_unlock_order", self.chestroom_presenter_unlock_order);
        v("chestroom_rewards", self.chestroom_rewards);
        v("chestroom_sequence", self.chestroom_sequence);
        v("chestroom_rewards_extra_5_random", self.chestroom_rewards_extra_5_random);
        v("background_audience_enabled", self.background_audience_enabled);
        v("fancy_stage_enabled", self.fancy_stage_enabled);
        v("rate_popup_level", self.rate_popup_level);
        v("breaker_chunks_initial_remove", self.breaker_chunks_initial_remove);
        v("opponent_difficulty_always_guess_last_enabled", self.opponent_difficulty_always_guess_last_enabled);
        v("chestroom_chances", self.chestroom_chances);
        v("accessory_player_m_unlock_order", self.accessory_player_m_unlock_order);
        v("accessory_player_f_unlock_order", self.accessory_player_f_unlock_order);
        v("first_accessory_cooldown_min", self.first_accessory_cooldown_min);
        v("first_accessory_cooldown_max", self.first_accessory_cooldown_max);
        v("accessory_cooldown_min", self.accessory_cooldown_min);
        v("accessory_cooldown_max", self.accessory_cooldown_max);
        v("accessories_enabled", self.accessories_enabled);
        v("accessory_box_colors", self.accessory_box_colors);
        v("skip_ahead_variation", self.skip_ahead_variation);
        v("skip_ahead_steps_left", self.skip_ahead_steps_left);
        v("skip_ahead_start_from_unlock", self.skip_ahead_start_from_unlock);
        v("paintball_mode_step_count", self.paintball_mode_step_count);
        v("paintball_mode_shots_per_step", self.paintball_mode_shots_per_step);
        v("customize_disable_missing_items", self.customize_disable_missing_items);
        v("slot_machine_spin_price_order", self.slot_machine_spin_price_order);
        v("male_mask_unlock_order", self.male_mask_unlock_order);
        v("female_mask_unlock_order", self.female_mask_unlock_order);
        v("slot_machine_cooldown_min", self.slot_machine_cooldown_min);
        v("slot_machine_cooldown_max", self.slot_machine_cooldown_max);
        v("masks_unisex", self.masks_unisex);
        v("default_gender", self.default_gender);
        v("chestroom_all_done_text", self.chestroom_all_done_text);
        v("slot_machine_exit_button_text", self.slot_machine_exit_button_text);
        v("slot_machine_video_button_enabled", self.slot_machine_video_button_enabled);
        v("slot_machine_video_button_amount", self.slot_machine_video_button_amount);
        v("slot_machine_default_spin_time", self.slot_machine_default_spin_time);
        v("slot_machine_spin_time_one_mask_left", self.slot_machine_spin_time_one_mask_left);
    }
};
