/*
 * Brings the game's remote tunables from JSON text into a record whose numbers are held to fixed
 * limits. FromJson reads the text over the built-in defaults, then KeepInRange walks the table
 * from Ranges, corrects the record in place and hands back one line per change for the log. The
 * limits live only in that table, so a numeric field without a row there goes unchecked. Text
 * fields such as the unlock orders and cooldown lists are not examined here.
 */
#include "sdk/PlovikKitGameConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

// The caller gets a record in every case and no sign of a failed read or a corrected value; both
// show only in the log.
PlovikKitGameConfig PlovikKitGameConfig::FromJson(std::string_view text) {
    PlovikKitGameConfig record;
    std::string error;
    // A failed read does not return early, so whatever the record then holds still passes through
    // the range check below.
    if (!engine::FromJson(text, record, engine::JsonStrictness::Lenient, &error))
        engine::Log::Warning("PlovikKit", engine::Str("game settings not read (", error, "); using the defaults"));
    // The call itself does the correcting, once, before the first pass of the loop; the loop only
    // logs the lines it returned.
    for (const std::string& line : record.KeepInRange()) engine::Log::Warning("PlovikKit", "game setting " + line);
    return record;
}

// Writes the fields as they stand: a value set after FromJson is not brought into range first.
std::string PlovikKitGameConfig::ToJson() const { return engine::ToJson(*this); }

// Built on the first call and shared from then on. The type of the field decides which alternative
// of the member variant a row holds, while the limits are doubles for both types. A new row needs
// limits that include the field's default, or an untouched record would be changed and reported.
const std::vector<PlovikKitGameConfig::Range>& PlovikKitGameConfig::Ranges() {
    using C = PlovikKitGameConfig;
    // Example: masks_unisex 7 goes back to its default 0, where clamping would have given 1 and
    // turned it on.
    constexpr bool kSwitch = true;  // 0 or 1: another value is no nearer to either
    // For quantities the nearer end is the closest accepted value: bot_turn_max 90 becomes 60, and
    // player_turn 0 becomes 1.
    constexpr bool kClamp = false;
    // Wide enough for any tuning the game was made for, narrow enough that no
    // value makes a level endless, a turn instant or a loop take the memory.
    static const std::vector<Range> ranges = {
        {"taptic_enabled", &C::taptic_enabled, 0, 1, kSwitch},
        {"debug_enabled", &C::debug_enabled, 0, 1, kSwitch},
        {"interstitial_min_level", &C::interstitial_min_level, 0, 1000000, kClamp},
        {"drawing_width", &C::drawing_width, 0.001, 1, kClamp},
        {"player_turn", &C::player_turn, 1, 600, kClamp},
        {"initial_turn_time", &C::initial_turn_time, 1, 600, kClamp},
        {"blinking_turn_time", &C::blinking_turn_time, 0, 600, kClamp},
        {"bot_turn_min", &C::bot_turn_min, 0, 60, kClamp},
        {"bot_turn_max", &C::bot_turn_max, 0, 60, kClamp},
        {"hint_after_turns", &C::hint_after_turns, 0, 100, kClamp},
        {"turn_delay", &C::turn_delay, 0, 60, kClamp},
        {"puzzle_reveal_step_count", &C::puzzle_reveal_step_count, 1, 64, kClamp},
        {"unmask_reveal_step_count", &C::unmask_reveal_step_count, 1, 64, kClamp},
        {"flipper_reveal_step_count", &C::flipper_reveal_step_count, 1, 64, kClamp},
        {"description_mode_initial_reveal", &C::description_mode_initial_reveal, 0, 64, kClamp},
        {"game_min_letters", &C::game_min_letters, 1, 100, kClamp},
        {"win_requirement", &C::win_requirement, 1, 20, kClamp},
        {"gameplay_unique_letters", &C::gameplay_unique_letters, 0, 1, kSwitch},
        {"puzzle_mode_added_rotation", &C::puzzle_mode_added_rotation, 0, 360, kClamp},
        {"puzzle_mode_resolution", &C::puzzle_mode_resolution, 1, 32, kClamp},
        {"puzzle_mode_piece_depth", &C::puzzle_mode_piece_depth, 0, 100, kClamp},
        {"whats_missing_text_fade_out_delay", &C::whats_missing_text_fade_out_delay, 0, 60, kClamp},
        {"character_turn_indicator", &C::character_turn_indicator, 0, 1, kSwitch},
        {"opponent_difficulty", &C::opponent_difficulty, 0, 10, kClamp},
        {"unmask_mode_min_mask_size", &C::unmask_mode_min_mask_size, 0.01, 100, kClamp},
        {"unmask_mode_max_mask_size", &C::unmask_mode_max_mask_size, 0.01, 100, kClamp},
        {"opponent_difficulty_basic_logic_level", &C::opponent_difficulty_basic_logic_level, 0, 10, kClamp},
        {"opponent_difficulty_max_consecutive_corrects", &C::opponent_difficulty_max_consecutive_corrects, 0, 100,
         kClamp},
        {"opponent_difficulty_max_consecutive_wrongs", &C::opponent_difficulty_max_consecutive_wrongs, 0, 100, kClamp},
        {"opponent_difficulty_last_letter_mistake_enabled", &C::opponent_difficulty_last_letter_mistake_enabled, 0, 1,
         kSwitch},
        {"character_selection_enabled", &C::character_selection_enabled, 0, 1, kSwitch},
        {"chestroom_enabled", &C::chestroom_enabled, 0, 1, kSwitch},
        {"background_audience_enabled", &C::background_audience_enabled, 0, 1, kSwitch},
        {"fancy_stage_enabled", &C::fancy_stage_enabled, 0, 1, kSwitch},
        {"rate_popup_level", &C::rate_popup_level, 0, 1000000, kClamp},
        {"breaker_chunks_initial_remove", &C::breaker_chunks_initial_remove, 0, 100, kClamp},
        {"opponent_difficulty_always_guess_last_enabled", &C::opponent_difficulty_always_guess_last_enabled, 0, 1,
         kSwitch},
        {"first_accessory_cooldown_min", &C::first_accessory_cooldown_min, 0, 1000, kClamp},
        {"first_accessory_cooldown_max", &C::first_accessory_cooldown_max, 0, 1000, kClamp},
        {"accessory_cooldown_min", &C::accessory_cooldown_min, 0, 1000, kClamp},
        {"accessory_cooldown_max", &C::accessory_cooldown_max, 0, 1000, kClamp},
        {"accessories_enabled", &C::accessories_enabled, 0, 1, kSwitch},
        {"skip_ahead_variation", &C::skip_ahead_variation, 0, 100, kClamp},
        {"skip_ahead_steps_left", &C::skip_ahead_steps_left, 0, 100, kClamp},
        {"skip_ahead_start_from_unlock", &C::skip_ahead_start_from_unlock, 0, 100, kClamp},
        {"paintball_mode_step_count", &C::paintball_mode_step_count, 1, 64, kClamp},
        {"paintball_mode_shots_per_step", &C::paintball_mode_shots_per_step, 1, 64, kClamp},
        {"customize_disable_missing_items", &C::customize_disable_missing_items, 0, 1, kSwitch},
        {"slot_machine_cooldown_min", &C::slot_machine_cooldown_min, 0, 1000, kClamp},
        {"slot_machine_cooldown_max", &C::slot_machine_cooldown_max, 0, 1000, kClamp},
        {"masks_unisex", &C::masks_unisex, 0, 1, kSwitch},
        {"default_gender", &C::default_gender, 0, 1, kSwitch},
        {"slot_machine_video_button_enabled", &C::slot_machine_video_button_enabled, 0, 1, kSwitch},
        {"slot_machine_video_button_amount", &C::slot_machine_video_button_amount, 0, 1000000, kClamp},
        {"slot_machine_default_spin_time", &C::slot_machine_default_spin_time, 0, 60, kClamp},
        {"slot_machine_spin_time_one_mask_left", &C::slot_machine_spin_time_one_mask_left, 0, 60, kClamp},
    };
    // The table is static, so the reference stays valid after the call.
    return ranges;
}

// Each value is judged alone; pairs such as bot_turn_min and bot_turn_max are not compared with
// each other.
std::vector<std::string> PlovikKitGameConfig::KeepInRange() {
    // A fresh record holds just the initial values from the class, so the defaults need no second
    // list that could drift from the first.
    static const PlovikKitGameConfig defaults;
    std::vector<std::string> lines;
    for (const Range& r : Ranges()) {
        // The generic lambda is compiled once for the integer members and once for the float ones,
        // so both kinds share the same check.
        std::visit(
            [&](auto member) {
                // Must stay a reference: the assignment at the end of the lambda writes through it
                // into this record.
                auto& value = this->*member;
                using V = std::remove_reference_t<decltype(value)>;
                // A double holds every 32-bit integer and every float exactly, so the comparison
                // works on the true value.
                const double v = static_cast<double>(value);
                // Both ends are accepted. The return leaves only the lambda, and the loop goes on
                // with the next row.
                if (v >= r.min && v <= r.max) return;
                // Clamping is done in double and the result cast back to the field's own type; the
                // integer rows have whole-number ends, so that cast loses nothing.
                const V used = r.useDefault ? defaults.*member : static_cast<V>(std::clamp(v, r.min, r.max));
                // Built before the assignment, while value still holds the rejected number that
                // the line has to show.
                lines.push_back(engine::Str(r.field, " ", value, " is outside ", r.min, "..", r.max, "; using ", used));
                value = used;
            },
            r.member);
    }
    // An empty list means nothing was changed; RemoteConfig::Parse derives its adjusted flag from
    // that.
    return lines;
}
