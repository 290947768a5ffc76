/*
 * Feeds raw bytes to the readers of saves, configurations, models, sounds and word data, one
 * function per reader, listed by name in a table. SetUpOnce has to run before any of them, because
 * it points the data folder at a test location that several targets write to. Results are mostly
 * dropped: input that is refused counts as handled. Targets that touch global state reset it
 * around their run, so that one input does not influence the next.
 */
#include "tests/fuzz/targets/FuzzTargets.h"

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/GameCore.h"
#include "core/MTRandom.h"
#include "core/SaveData.h"
#include "core/WordsData.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ObjLoader.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/RemoteConfig.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/Storage.h"

namespace fuzz {
namespace {
namespace fs = std::filesystem;
using PlovikKitInternal::ImpressionRevenueStore;
using PlovikKitInternal::RemoteConfig;
using PlovikKitInternal::RemoteConfigManager;
using PlovikKitInternal::Storage;

// Views the bytes without copying them. The view has no terminating zero and is valid only as long
// as the input buffer.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void WriteData(const std::string& name, std::string_view text) {
    engine::TextFile::Write(engine::DataFolder::PathOf(name), text);
}

// The preference file as stored, then the saved game inside it played on.
void FuzzSave(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    WriteData("prefs.json", text);
    // Drops the preferences held in memory, so the next read goes to the file just written.
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::GetInt("PLOVIKKIT_ANALYTIC_START_COUNT");
    // The same bytes as the saved game's own record, through the game's loader.
    engine::PlayerPrefs::SetString(GameCore::kSaveKey, std::string(text));
    // With no save in memory, LoadGame has to build one from the record. It must leave a save
    // whatever the bytes hold, since the next step dereferences it.
    GameCore::save.reset();
    GameCore::LoadGame();
    SaveData& save = *GameCore::save;
    save.CompleteStage(HintMode::Drawing);
    save.ResetStage(true);
    save.NextLevel();
    save.OpponentName();
    (void)engine::ToJson(save);
    // Clearing the save and the preferences lets every input start from the same state, so a
    // finding can be reproduced alone.
    GameCore::save.reset();
    engine::PlayerPrefs::DeleteAll();
}

// A downloaded configuration, and the same text as the cache read at start-up.
void FuzzRemoteConfig(const std::uint8_t* data, std::size_t size) {
    const std::string text(Text(data, size));
    std::string why;
    RemoteConfig::ReadsAsConfiguration(text, &why);
    // Text that does not parse gives an empty result, and the lookups run only on a parsed
    // configuration.
    if (auto parsed = RemoteConfig::Parse(text)) {
        parsed->afterLoad();
        parsed->findAdsPlace("ad_interstitial_next_stage");
        parsed->findAdsGroup("interstitial");
        parsed->getLocalizedTuple("code", "a", std::nullopt, "c", std::nullopt, "e");
    }
    // Resets the manager first, so that initLocal starts afresh. The name and version must match
    // those given to ConfigName, or the written file would not be the one read.
    RemoteConfigManager::ResetForTests();
    WriteData(RemoteConfigManager::ConfigName("fuzz", "1.0.0"), text);
    RemoteConfigManager::initLocal("fuzz", "1.0.0");
    RemoteConfigManager::ResetForTests();
}

// The SDK's own files: the first byte picks which, the rest is its text.
void FuzzSdkFiles(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose a file by.
    if (size == 0) return;
    const std::string_view text = Text(data + 1, size - 1);
    // Even values go to the storage file, odd ones to the revenue store.
    switch (data[0] % 2) {
        case 0:
            WriteData(Storage::kFileName, text);
            Storage::ResetForTests();
            // Adding zero reaches the entry for writing without changing a number already there.
            Storage::instance().adsGroupPeriodEnds()["group"] += 0;
            Storage::ResetForTests();
            break;
        default:
            WriteData(ImpressionRevenueStore::kFileName, text);
            ImpressionRevenueStore::ResetForTests();
            ImpressionRevenueStore::Instance().InitStore();
            ImpressionRevenueStore::Instance().BuildImpressionStates();
            ImpressionRevenueStore::ResetForTests();
            break;
    }
}

// The random generator's state file, then draws from it.
void FuzzRandomState(const std::uint8_t* data, std::size_t size) {
    const std::string path = engine::DataFolder::PathOf("mt_state.xml");
    engine::TextFile::Write(path, Text(data, size));
    try {
        // Both the constructor and the draws are inside the try: a standard exception is an
        // accepted answer to bad state, while a crash is not.
        MTRandom random(path);
        for (int i = 0; i < 1300; ++i) random.NextUInt32();
    } catch (const std::exception&) {
        // an unreadable state file is the caller's to report
    }
}

void FuzzObj(const std::uint8_t* data, std::size_t size) { engine::ObjLoader::Parse(Text(data, size), "fuzz"); }

void FuzzAnimator(const std::uint8_t* data, std::size_t size) {
    engine::AnimatorController::Parse(Text(data, size), "fuzz");
}

void FuzzWav(const std::uint8_t* data, std::size_t size) {
    std::string error;
    // The message is ignored, since refusing the bytes is a valid outcome.
    engine::WavDecoder::Decode({data, size}, error);
}

void FuzzOgg(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::OggDecoder::Decode({data, size}, error);
}

// One word-data file (the first byte picks which) among the shipped ones.
void FuzzWords(const std::uint8_t* data, std::size_t size) {
    // The order matters to stored inputs: the first byte modulo 12 picks the entry, so 14 means
    // descriptions.json. Reordering or adding names would make old inputs test another file.
    static const char* kFiles[] = {"questions.json",     "puzzles.json",    "descriptions.json", "unmasks.json",
                                   "missing_words.json", "flippers.json",   "drawings.json",     "whats_missing.json",
                                   "breakers.json",      "paintballs.json", "letters.json",      "clue_kinds.json"};
    if (size == 0) return;
    // Done once per process: creates the folder and points the assets setting at it, which then
    // stays in force.
    static const std::string assets = [] {
        const std::string dir = engine::DataFolder::PathOf("assets");
        fs::create_directories(dir + "/data/words");
        engine::Settings::Set("assets-dir", dir);
        return dir;
    }();
    const char* file = kFiles[data[0] % std::size(kFiles)];
    const std::string path = assets + "/data/words/" + file;
    engine::TextFile::Write(path, Text(data + 1, size - 1));
    WordsData words = WordsData::LoadFromAssets();
    // The same text also goes through the two other ways in, as overrides and as extra levels, on
    // top of what was loaded.
    words.ApplyOverrides(std::string(Text(data + 1, size - 1)));
    words.ApplyExtraLevels(std::string(Text(data + 1, size - 1)));
    for (int k = 0; k < kHintModeCount; ++k) {
        const auto kind = static_cast<HintMode>(k);
        words.GetLevelCount(kind);
        words.GetCurrentAnswer(kind);
        // A mode may have no record at this index, so the pointer is checked first.
        if (const Answer* answer = words.RecordAt(kind, 7)) words.GetLettersFor(*answer);
    }
    // The next input may pick another file, and must not find this one still there.
    engine::TextFile::Remove(path);
}
}  // namespace

// The static initialiser runs its body on the first call only, so callers may repeat it freely.
void SetUpOnce() {
    static const bool done = [] {
        engine::Log::SetQuiet(true);
        engine::DataFolder::UseForTests("");
        return true;
    }();
    (void)done;
}

const std::vector<Target>& Targets() {
    // Built on first use and never changed afterwards, so pointers into it remain valid until the
    // program ends.
    static const std::vector<Target> targets = {
        {"save", FuzzSave},
        {"remote_config", FuzzRemoteConfig},
        {"sdk_files", FuzzSdkFiles},
        {"random_state", FuzzRandomState},
        {"obj", FuzzObj},
        {"animator", FuzzAnimator},
        {"wav", FuzzWav},
        {"ogg", FuzzOgg},
        {"words", FuzzWords},
    };
    return targets;
}

// Compares the text of the names, and returns null for an unknown one, which the caller has to
// check.
const Target* FindTarget(const std::string& name) {
    for (const auto& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace fuzz
