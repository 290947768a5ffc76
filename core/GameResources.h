// GameResources: the registry of shared templates, data assets and
// catalogues. One instance serves the whole run: the first registers itself in
// GameRefs and survives scene loads, a later copy destroys itself. It answers
// the dressing look-ups of the contestants and the host from the saved
// equipped ids, and owns the two letter-feedback pools.
#pragma once
#include <cstdint>
#include <memory>

#include "core/AccessoryData.h"
#include "core/BackgroundData.h"
#include "core/CharacterData.h"
#include "core/ChestRoomRewardsData.h"
#include "core/LetterPool.h"
#include "core/WordsData.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

class GameResources : public engine::Component {
public:
    // Set by the scene.
    engine::Template puzzlePieceTemplate;
    engine::Template puzzlePieceCornerTemplate;
    engine::Template letter_good;
    engine::Template letter_bad;
    std::shared_ptr<CharacterData> characters;
    std::shared_ptr<WordsData> wordsData;
    std::shared_ptr<BackgroundData> backgrounds;
    std::shared_ptr<ChestRoomRewardsData> presenterRewards;
    std::shared_ptr<ChestRoomRewardsData> maleRewards;
    std::shared_ptr<ChestRoomRewardsData> femaleRewards;
    std::shared_ptr<AccessoryData> accessoryMale;
    std::shared_ptr<AccessoryData> accessoryFemale;
    engine::Template cashTemplate;
    engine::Template keyTemplate;

    LetterPool wrongs;
    LetterPool corrects;

    // Stepped by the debug menu; 0 in play.
    static std::int32_t character_debug_offset;
    static std::int32_t opponent_mask_debug_offset;
    static std::int32_t player_model_debug_offset;
    static std::int32_t presenter_debug_offset;
    static std::int32_t player_debug_offset;
    static std::int32_t player_acc_offset;

    void Awake() override;

    AccessoryData& GetAccData(bool male) const;
    ChestRoomRewardsData& GetReward(bool male) const;
    CharacterData::ModelInfo GetPlayerModel(bool male) const;
    CharacterData::ModelInfo GetPlayerModel() const;
    CharacterData::ModelInfo GetPresenterModel() const;
    CharacterData::ModelInfo GetCharacter(int index) const;
    AccessoryData::Accessory GetAccessory(bool male, AccessoryData::AccessoryType type) const;
    AccessoryData::Accessory GetAccessory(bool male, int id) const;
    AccessoryData::Mask GetMask(bool male) const;
    AccessoryData::Mask GetMask(bool male, int id) const;
    AccessoryData::HairPick GetHair(const AccessoryData::Accessory& accessory, bool male) const;
    AccessoryData::HairPick GetHair(const AccessoryData::Mask& mask, bool male) const;
    AccessoryData::HairPick GetHair(const AccessoryData::Accessory& accessory) const;
    // Empties the UI trash bin and builds the two feedback pools anew.
    void ResetPools();

    // Fills the fields from the data assets under assets/data, as the game
    // scene sets them; what can't be read is logged and left empty.
    void LoadFromAssets();

    // The saved gender with the debug offset: true for the male player.
    static bool SavedGenderIsMale();
    static void ResetDebugOffsets();
};
