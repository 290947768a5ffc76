/*
 * Runs the game without a window for a number of levels and prints one JSON line for each, then a
 * summary. Run brings up the settings, the data folder, the seeded random sources, the headless
 * runner and the app in that order, then loads the startup scene. For each level a ScriptedPlayer
 * presses PLAY if needed, plays to the outcome and leaves the panel, while two event listeners
 * fill the LevelRecord that the line is made from. A step that does not finish is told through one
 * lambda, which sets the exit code; that ends the loop and drops the summary, but the engine is
 * still shut down.
 */
#include "sim/Simulator.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "core/HintMode.h"
#include "core/SaveData.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/render/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "match/LetterGuessing.h"
#include "scenes/Scenes.h"
#include "sim/ScriptedPlayer.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/RemoteConfigManager.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"
#include "ui/screens/HintInfo.h"

namespace sim {

namespace {

using Aim = sim::ScriptedPlayer::Aim;
constexpr int kFps = 60;
// The limit counted in frames, as the player takes it: 600 game seconds at 60 frames each is
// 36000.
constexpr int kHangFrames = static_cast<int>(kHangGameSeconds) * kFps;

// The switch has no default, so a compiler can warn when a new PlayerKind is left out; the return
// after it serves a value outside the enum.
Aim AimOf(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::Perfect: return Aim::Win;
        case PlayerKind::Random: return Aim::Random;
        case PlayerKind::Idle: return Aim::Idle;
    }
    return Aim::Win;
}

// To the millisecond: 12.34567 becomes 12.346.
double Rounded(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// The highest memory use of the whole process so far, in MiB to one decimal: 157000 KiB gives
// 153.3.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024.0 * 10.0) / 10.0;  // ru_maxrss is in KiB
}

// One level's figures, gathered from the game's events as it is played.
struct LevelRecord {
    // In the order the modes start; a kind that comes up twice is listed twice.
    std::vector<std::string> kinds;
    // Overwritten at each stage's end, so the last stage's figures stand.
    Score scores;
};

std::string SceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "none";
}

// The clue kind whose tutorial reads `text`; the text itself when none does.
std::string TutorialKind(const std::string& text) {
    // Compares the whole text with each kind's tutorial in turn; a kind without an entry is
    // skipped, and the first match wins.
    for (int k = 1; k <= 10; ++k) {
        const auto kind = static_cast<HintMode>(k);
        const WordsData::HintData* entry = HintInfo::Find(kind);
        if (entry && entry->tutorial == text) return std::string(EnumName(kind).value_or("unknown"));
    }
    return text;
}

// The panels shown when the run stopped, so that a hang says what held it.
std::string OpenPanels() {
    std::string names;
    // Without a controller, as before any scene has set one, the answer is "none" like that for no
    // open panel.
    if (UIController* switcher = GameRefs::uiController.get())
        for (const auto& [kind, panel] : switcher->panels)
            if (panel && panel->gameObject()->activeInHierarchy()) names += (names.empty() ? "" : ", ") + ToText(kind);
    return names.empty() ? "none" : names;
}

}  // namespace

int Run(const SimOptions& options, std::ostream& out, std::ostream& err) {
    using namespace engine;
    // Taken before any set-up, so wall_seconds and the ratio include start-up, while game_seconds
    // adds up the levels alone.
    const auto wallStart = std::chrono::steady_clock::now();

    std::vector<std::string> settings;
    if (!options.dataDir.empty()) settings = {"--data-dir", options.dataDir};
    engine::Settings::Init(settings);
    engine::Settings::Set("config-host", "");  // no network: the run must repeat
    // Init returns the reason it failed, empty on success. The folder has to be settled before the
    // saved game in it is asked about.
    if (const std::string why = DataFolder::Init(true); !why.empty()) {
        err << "quizstage-sim: " << why << "\n";
        return kExitBadInput;
    }
    if (const std::string why = PlayerPrefs::ReadError(); !why.empty()) {
        err << "quizstage-sim: " << why << "; nothing was changed\n";
        return kExitIoError;
    }
    scenes::RegisterAll();
    FrameRate::SetTarget(kFps);

    // Every random source from the seed: the engine's generator, the
    // identifiers (the option shuffle keys on them) and the player's own. The
    // game re-seeds from the clock, which is the runner's fixed one.
    Random::InitState(options.seed);
    // Going through uint32 keeps a negative seed from being sign-extended: -1 becomes 4294967295.
    // The product may wrap, which is well defined for unsigned numbers, and the + 1 gives seed 0 a
    // source of 1 instead of 0.
    Guid::UseSeededSource(static_cast<std::uint64_t>(static_cast<std::uint32_t>(options.seed)) * 0x100000001B3ull + 1);
    HeadlessRunner runner(1.f / kFps);
    // Nothing draws the bones; the clips' events and states run all the same.
    Animator::SetTransformsPosed(false);
    // The posing switch is static and outlives this call, so a destructor turns it back on,
    // whichever return is taken from here on.
    struct PoseAgain {
        ~PoseAgain() { Animator::SetTransformsPosed(true); }
    } poseAgain;
    PlovikKitApp::Init();

    if (!options.config.empty()) {
        const auto text = TextFile::Read(options.config);
        // This text stands when the file gives no text: the || then skips AcceptDownloaded, which
        // otherwise gets the string to put its own reason in.
        std::string error = "cannot be read";
        const std::string cache = DataFolder::PathOf(
            PlovikKitInternal::RemoteConfigManager::ConfigName(PlovikKitApp::kAppKey, Application::version()));
        if (!text || !PlovikKitInternal::RemoteConfigManager::AcceptDownloaded(*text, cache, &error)) {
            err << "quizstage-sim: the configuration " << options.config << " " << error << "\n";
            // Unlike the returns above, this one comes after the engine and the seeded identifiers
            // were set up, so both are undone here as at the end.
            Engine::Shutdown();
            Guid::UseSystemSource();
            return kExitBadInput;
        }
    }

    sim::ScriptedPlayer player(runner);
    player.SeedRandom(static_cast<std::uint32_t>(options.seed));
    LevelRecord record;
    // Both listeners hold a reference to the local record, so they must be removed before Run
    // returns. Clearing the record between levels keeps the same object, and the reference with
    // it.
    const ListenerId kindListener = GameEvents::onModeStarted.Add(
        [&record](HintMode kind) { record.kinds.push_back(std::string(EnumName(kind).value_or("unknown"))); });
    // The level's scores as each stage ends (the saved game's are reset once the level's panel is left).
    const ListenerId scoreListener = GameEvents::onStageEnded.Add([&record] {
        if (GameCore::save) record.scores = GameCore::save->scores;
    });

    int code = 0;
    // Reports and sets the code, but does not leave the loop: the caller breaks.
    auto hang = [&](int level, const std::string& what) {
        err << "quizstage-sim: no progress for " << static_cast<int>(kHangGameSeconds / 60) << " game minutes in level "
            << level << " (" << what << "; scene " << SceneName() << ", panels open: " << OpenPanels()
            << "); the game hangs\n";
        code = kExitHang;
    };

    SceneManager::LoadSceneNow(scenes::kStartupScene);
    // Level 0 stands for start-up. The code set here keeps the loop below from starting.
    if (!player.ReachMenu(kHangFrames)) hang(0, "start-up never reached the menu");

    int won = 0, played = 0;
    double gameSeconds = 0;
    for (int i = 0; i < options.levels && code == 0; ++i) {
        const double start = runner.clock().MonotonicSeconds();
        const long long startFrame = Time::frameCount();
        record = {};
        // The player's lists grow over the whole run, so their sizes now mark where this level's
        // entries begin: 5 outcomes before and 8 after make 3 stages.
        const std::size_t seen = player.outcomes().size();
        const std::size_t tutorialsSeen = player.tutorials().size(), cardsSeen = player.newKindCards().size();
        // The seed's lowest bit makes the choice, so even and odd seeds choose differently and a
        // repeated seed chooses alike.
        if (player.PanelOpen(PanelType::CharacterSelection) && !player.ChooseGender(options.seed & 1)) {
            hang(GameCore::save ? GameCore::save->level : 0, "the contestant's choice took no taps");
            break;
        }
        // Read before play, because the saved game moves on to the next level by the time the line
        // is printed.
        const int level = GameCore::save ? GameCore::save->level : 0;
        LetterGuessing* stage = player.Stage();
        // PLAY is pressed just when no stage is under way; one may have started already.
        if (!(stage && stage->Started()) && !player.PressPlay()) {
            hang(level, "the menu's PLAY never took a tap");
            break;
        }
        if (!player.PlayLevel(AimOf(options.player), 1000, kHangFrames)) {
            hang(level, "no stage ended");
            break;
        }
        // A level can take several stages; the last outcome alone tells whether it was won.
        const bool levelWon = player.outcomes().back() == StageOutcome::LevelWon;
        // The ordered kind keeps keys as they are added; plain nlohmann::json would sort them by
        // name.
        nlohmann::ordered_json line;
        line["level"] = level;
        line["won"] = levelWon;
        line["stages"] = player.outcomes().size() - seen;
        line["kinds"] = record.kinds;
        nlohmann::ordered_json tutorials = nlohmann::ordered_json::array();
        for (std::size_t k = tutorialsSeen; k < player.tutorials().size(); ++k)
            tutorials.push_back(TutorialKind(player.tutorials()[k].text));
        line["tutorials"] = tutorials;
        line["player_score"] = record.scores.player_score;
        line["opponent_score"] = record.scores.opponent_score;
        // The panel is left too, so that the saved game is the next level's.
        if (!player.LeaveLevelPanel()) {
            hang(level, "the level's panel never closed");
            break;
        }
        // The new-clue-kind card opens over the level's panel.
        nlohmann::ordered_json cards = nlohmann::ordered_json::array();
        for (std::size_t k = cardsSeen; k < player.newKindCards().size(); ++k)
            cards.push_back({{"title", player.newKindCards()[k].text}, {"picture", player.newKindCards()[k].picture}});
        line["new_kind_cards"] = cards;
        const double seconds = runner.clock().MonotonicSeconds() - start;
        line["frames"] = Time::frameCount() - startFrame;
        line["game_seconds"] = Rounded(seconds);
        // Flushed per level, so the lines of finished levels are out even if a later level hangs
        // or crashes.
        out << line.dump() << "\n" << std::flush;
        gameSeconds += seconds;
        ++played;
        won += levelWon ? 1 : 0;
    }
    GameEvents::onModeStarted.Remove(kindListener);
    GameEvents::onStageEnded.Remove(scoreListener);

    if (code == 0) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        nlohmann::ordered_json summary;
        summary["levels"] = played;
        summary["won"] = won;
        summary["wall_seconds"] = Rounded(wall);
        summary["game_seconds"] = Rounded(gameSeconds);
        // The floor on the wall time avoids a division by zero. 600 game seconds played in 3 real
        // ones give 200.
        summary["ratio"] = std::round(gameSeconds / std::max(wall, 1e-6));
        summary["peak_rss_mb"] = PeakRssMb();
        out << summary.dump() << "\n" << std::flush;
    }
    Engine::Shutdown();  // writes the saved game, as closing the window does
    Guid::UseSystemSource();
    return code;
}

}  // namespace sim
