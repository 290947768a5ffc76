/*
 * Serves as the run's registry of assets and answers what the player, host and opponents wear. A
 * look-up takes the equipped id from the saved progress, adds a debug offset where one applies,
 * and asks the matching catalogue. Missing saves and missing catalogues are answered with blank
 * data, so look-ups work before a game is loaded. LoadFromAssets fills the catalogues, and
 * ResetPools builds the letter pools from the templates, so it has to come after them.
 */
#include "core/GameResources.h"

#include "core/GameCore.h"
#include "core/DataAsset.h"
#include "core/GameRefs.h"
#include "core/MathUtils.h"
#include "core/SaveData.h"
#include "core/TemplateJson.h"
#include "core/TransformExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// The offsets are added to an id at look-up time and never written to the save, so resetting them
// brings the saved look back.
std::int32_t GameResources::character_debug_offset = 0;
std::int32_t GameResources::opponent_mask_debug_offset = 0;
std::int32_t GameResources::player_model_debug_offset = 0;
std::int32_t GameResources::presenter_debug_offset = 0;
std::int32_t GameResources::player_debug_offset = 0;
std::int32_t GameResources::player_acc_offset = 0;

namespace {
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { GameResources::ResetDebugOffsets(); });

// A catalogue the scene left empty: logged once per look-up, answered with nothing.
template <class T>
T& OrBlank(const std::shared_ptr<T>& data, const char* what) {
    if (data) return *data;
    engine::Log::Error("core", engine::Str("The resources registry has no ", what));
    static T blank;
    // Callers get a mutable reference to one object per type, so it is blanked again to drop
    // whatever an earlier caller wrote into it. A reference kept from an earlier failed look-up
    // sees the same object.
    blank = T{};
    return blank;
}

const Progress& SavedProgress() {
    static const Progress fresh;
    return GameCore::save ? GameCore::save->progress : fresh;
}
}  // namespace

void GameResources::ResetDebugOffsets() {
    character_debug_offset = 0;
    opponent_mask_debug_offset = 0;
    player_model_debug_offset = 0;
    presenter_debug_offset = 0;
    player_debug_offset = 0;
    player_acc_offset = 0;
}

void GameResources::Awake() {
    if (GameRefs::resources) {
        // The first registry serves the whole run.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // GameRefs holds only a weak handle: without this the next scene load would destroy the
    // registry and leave the slot empty.
    engine::GameObject::DontDestroyOnLoad(gameObject());
    GameRefs::resources = this;
}

AccessoryData& GameResources::GetAccData(bool male) const {
    return OrBlank(male ? accessoryMale : accessoryFemale, "accessory catalogue");
}

ChestRoomRewardsData& GameResources::GetReward(bool male) const {
    return OrBlank(male ? maleRewards : femaleRewards, "outfit catalogue");
}

// Even numbers are male and odd ones female, with a negative saved id taken as 0. The remainder
// must not be negative: for id 0 and offset -1, a plain % gives -1, which would pass as male
// although the step should reach female.
bool GameResources::SavedGenderIsMale() {
    int gender = GameCore::save ? GameCore::save->characterId : 0;
    if (gender < 0) gender = 0;
    return MathUtils::PositiveMod(gender + player_debug_offset, 2) != 1;
}

CharacterData::ModelInfo GameResources::GetPlayerModel(bool male) const {
    const Progress& p = SavedProgress();
    const int outfit = male ? p.player_m_outfit : p.player_f_outfit;
    return GetReward(male).GetModel(outfit + player_model_debug_offset);
}

CharacterData::ModelInfo GameResources::GetPlayerModel() const { return GetPlayerModel(SavedGenderIsMale()); }

CharacterData::ModelInfo GameResources::GetPresenterModel() const {
    // The saved id is raised to 0 before the offset is added, so stepping starts from the first
    // outfit when none is saved.
    const int outfit = std::max(0, SavedProgress().presenter_outfit);
    return OrBlank(presenterRewards, "host outfit catalogue").GetModel(outfit + presenter_debug_offset);
}

CharacterData::ModelInfo GameResources::GetCharacter(int index) const {
    return OrBlank(characters, "opponent models").GetModel(index + character_debug_offset);
}

// Any type but Glasses reads the hat id. The overload that takes an id uses it as given, without
// the save or the debug offset.
AccessoryData::Accessory GameResources::GetAccessory(bool male, AccessoryData::AccessoryType type) const {
    const Progress& p = SavedProgress();
    int id = 0;
    if (type == AccessoryData::AccessoryType::Glasses)
        id = male ? p.player_m_accessory_glasses : p.player_f_accessory_glasses;
    else
        id = male ? p.player_m_accessory_hat : p.player_f_accessory_hat;
    return GetAccData(male).AccessoryAt(id + player_acc_offset);
}

AccessoryData::Accessory GameResources::GetAccessory(bool male, int id) const {
    return GetAccData(male).AccessoryAt(id);
}

AccessoryData::Mask GameResources::GetMask(bool male) const {
    const Progress& p = SavedProgress();
    return GetAccData(male).MaskAt(male ? p.player_m_accessory_mask : p.player_f_accessory_mask);
}

AccessoryData::Mask GameResources::GetMask(bool male, int id) const { return GetAccData(male).MaskAt(id); }

// `hair` is looked up in the catalogue of the given gender, so `male` must name the catalogue the
// accessory came from; the same number may mean another hair in the other one.
AccessoryData::HairPick GameResources::GetHair(const AccessoryData::Accessory& accessory, bool male) const {
    return GetAccData(male).HairAt(accessory.hair);
}

AccessoryData::HairPick GameResources::GetHair(const AccessoryData::Mask& mask, bool male) const {
    return GetAccData(male).HairAt(mask.hair);
}

// Fits only accessories of the saved player's gender, since that picks the catalogue.
AccessoryData::HairPick GameResources::GetHair(const AccessoryData::Accessory& accessory) const {
    return GetHair(accessory, SavedGenderIsMale());
}

namespace {
engine::SpritePtr Picture(const std::string& path) {
    return path.empty() ? nullptr : engine::Sprite::LoadPNG(engine::AssetFolder::PathOf(path));
}

// The pointer is set even when the file gives nothing, so OrBlank reports only catalogues that
// were never assigned, not ones that came out empty.
template <class T>
std::shared_ptr<T> Catalogue(const std::string& file) {
    auto data = std::make_shared<T>();
    DataAsset::Read("data/catalogues/" + file, *data);
    return data;
}

// Reading the file yields only thumbnail paths; the pictures are loaded here, once, and an entry
// without a path keeps a null thumbnail.
std::shared_ptr<AccessoryData> AccessoryCatalogue(const std::string& file) {
    auto data = Catalogue<AccessoryData>(file);
    for (auto& a : data->accessories) a.thumbnail = Picture(a.thumbnailPath);
    for (auto& m : data->masks) m.thumbnail = Picture(m.thumbnailPath);
    return data;
}

std::shared_ptr<ChestRoomRewardsData> OutfitCatalogue(const std::string& file) {
    auto data = Catalogue<ChestRoomRewardsData>(file);
    for (auto& r : data->rewards) r.thumbnail = Picture(r.thumbnailPath);
    return data;
}
}  // namespace

void GameResources::LoadFromAssets() {
    puzzlePieceTemplate = engine::Template{"Puzzle_Piece"};
    puzzlePieceCornerTemplate = engine::Template{"Puzzle_Piece_Corner"};
    letter_good = engine::Template{"Letter_Correct"};
    letter_bad = engine::Template{"Letter_Incorrect"};
    cashTemplate = engine::Template{"Flying_Cash"};
    keyTemplate = engine::Template{"Flying_Key"};
    characters = Catalogue<CharacterData>("characters.json");
    // Makes a new word table. GameCore's load applies the remote overrides and extra levels to the
    // table it finds, so calling this afterwards would lose them.
    wordsData = std::make_shared<WordsData>(WordsData::LoadFromAssets());
    backgrounds = Catalogue<BackgroundData>("backgrounds.json");
    presenterRewards = OutfitCatalogue("outfits_host.json");
    maleRewards = OutfitCatalogue("outfits_male.json");
    femaleRewards = OutfitCatalogue("outfits_female.json");
    accessoryMale = AccessoryCatalogue("accessories_male.json");
    accessoryFemale = AccessoryCatalogue("accessories_female.json");
}

void GameResources::ResetPools() {
    // The bin is emptied before the pools are built, because it may also be their parent, and
    // clearing it later would destroy the new markers.
    TransformExtensions::DestroyChildren(GameRefs::uiTrashBin.get());
    // The in-level HUD's bin; until a HUD registers one, the canvas's own bin,
    // so that the markers are drawn on the interface.
    engine::Transform* parent = GameRefs::hudTrashBin ? GameRefs::hudTrashBin.get() : GameRefs::uiTrashBin.get();
    wrongs = LetterPool(letter_bad, "Incorrect", 3, parent);
    corrects = LetterPool(letter_good, "Correct", 3, parent);
}
