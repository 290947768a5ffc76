// Sounds: the game's one table of named sound-effect slots (a data asset).
// The audio manager publishes it in GameRefs; every component plays its
// sounds by taking a slot there, skipping it when empty, and calling Play.
// The table also moves the mixer's exposed parameters: music and master
// volume in decibels and the cut-off of the music muffler.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SoundEffect;
namespace engine {
class AudioMixer;
}

// The slots in table order. The names are the game's own, spelling included.
// clang-format off
#define QS_SOUND_SLOTS(X)                                                                                     \
    X(testSound) X(typeSfx) X(drawSfx) X(revealLetter) X(timerBeep) X(correct) X(correctTonal) X(incrorrect)  \
    X(blockedByOpponentsTurn) X(switchSpotlight) X(smallBulbClick) X(timeIsUp) X(revealPuzzle)                \
    X(modeDefaultAppear) X(modeQuestionAppear) X(modeDrawingAppear) X(modePuzzleAppear)                       \
    X(modeDescriptionAppear) X(modeWhatsMissingAppear) X(modeBreakerAppear) X(modeDescriptionMagnetSnap)      \
    X(modeUnmaskAppear) X(modeUnmaskFlashLight) X(modeFlipperAppear) X(modeMissingWordAppear)                 \
    X(modeBreakerHit) X(whooshOut) X(crownActivate) X(levelComplete) X(levelCompleteApplause)                 \
    X(lettersExplosion) X(confettiExplosion) X(chestOpen) X(chestShake) X(chestBestPrize) X(chestRoomOpen)    \
    X(keyRefill) X(genderSelect) X(spectatorsApplaude) X(click) X(preclick) X(unlockAccessoryFlyIn)          \
    X(unlockAccessoryAfterAd) X(barFill) X(slotMachineTick) X(slotMachineCellSelected)                        \
    X(slotMachineInitialSpin) X(slotMachineBackSpin) X(slotMachineUnlockedPopup) X(slotMachineAppear)
// clang-format on

class Sounds {
public:
    static constexpr const char* kMusicVolume = "MusicVol";
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMusicMuffler = "MusicMufflerGlobal";
    static constexpr float kOnDecibels = 0, kOffDecibels = -80;
    static constexpr float kOpenCutoff = 22000, kMuffledCutoff = 2500;

    std::shared_ptr<engine::AudioMixer> mixer;
#define QS_SOUND_FIELD(name) std::shared_ptr<SoundEffect> name;
    QS_SOUND_SLOTS(QS_SOUND_FIELD)
#undef QS_SOUND_FIELD

    // "MusicVol" to 0 dB (on) or -80 dB (off) over 1 s.
    void SetMusicEnabled(bool on);
    // "MasterVolume" to 0 dB (on) or -80 dB (off) over 1 s.
    void SetMasterEnabled(bool on);
    // "MusicMufflerGlobal" to 2500 Hz over 0.25 s.
    void MuffleMusic();
    // "MusicMufflerGlobal" back to 22000 Hz over 0.25 s.
    void UnmuffleMusic();

    // Every slot by name, in table order.
    using Slot = std::shared_ptr<SoundEffect> Sounds::*;
    static const std::vector<std::pair<std::string, Slot>>& Slots();

private:
    void TweenParameter(const char* parameter, float target, float duration);
};
