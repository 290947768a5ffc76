// PlovikKitApp: the game's start-up of the SDK, with its app key and the
// advert placement names that the game's callers pass to PlovikKit.
#pragma once

class PlovikKitApp {
public:
    static constexpr const char* kAppKey = "zentrka";

    static constexpr const char* kInterstitialNextStage = "ad_interstitial_next_stage";
    static constexpr const char* kInterstitialFailLevel = "ad_interstitial_fail_level";
    static constexpr const char* kInterstitialNextLevel = "ad_interstitial_next_level";
    static constexpr const char* kRewardedPlayerMaleGetKeys1 = "ad_rewarded_player_male_get_keys_1";
    static constexpr const char* kRewardedPlayerMaleGetKeys2 = "ad_rewarded_player_male_get_keys_2";
    static constexpr const char* kRewardedPlayerFemaleGetKeys1 = "ad_rewarded_player_female_get_keys_1";
    static constexpr const char* kRewardedPlayerFemaleGetKeys2 = "ad_rewarded_player_female_get_keys_2";
    static constexpr const char* kRewardedPresenterGetKeys1 = "ad_rewarded_presenter_get_keys_1";
    static constexpr const char* kRewardedPresenterGetKeys2 = "ad_rewarded_presenter_get_keys_2";
    static constexpr const char* kRewardedPlayerMaleGetAccessory = "ad_rewarded_player_male_get_accessory";
    static constexpr const char* kRewardedPlayerFemaleGetAccessory = "ad_rewarded_player_female_get_accessory";
    static constexpr const char* kRewardedModeSkipAhead = "ad_rewarded_mode_skip_ahead";
    static constexpr const char* kRewardedSlotMachineGetCash = "ad_rewarded_slot_machine_get_cash";

    // Once, when the application starts: settings with the app key, init, then hide the banner.
    static void Init();
};
