// AudioManager: the game's one audio component. A single instance lives for
// the whole run and survives scene loads (a copy that a later scene brings
// along removes itself). It owns the pools of sources that sound effects
// borrow (2D, timed and 3D), remembers which effect last used each source so
// that effects can limit their instances, plays the music on two layered
// music sources with a shared fade, and applies the player's sound and music
// switches: the saved ones from launch, and the settings panel's changes.
#pragma once
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
class SoundEffect;
class Sounds;

namespace Ostrel {

class AudioManager : public engine::Component {
public:
    // [SECTION] Authored
    engine::Ref<engine::AudioSource> music;   // empty: the component's own source
    engine::Ref<engine::AudioSource> music2;  // empty: the component's own source
    std::shared_ptr<Sounds> sfx;              // the sound table, published in GameRefs

    // [SECTION] State
    static engine::Ref<AudioManager> Instance;
    engine::Ref<engine::GameObject> sourcesHolder;  // "AUDIO_SOURCES": carries the 2D and timed sources
    std::vector<engine::AudioSource*> sources2D;
    std::vector<engine::AudioSource*> timeSources;
    std::vector<engine::AudioSource*> sources3D;
    float soundVolume = 1;
    float musicVolume = 1;
    float musicBaseVolume = 1;
    float musicFadeVolume = 1;
    engine::Ref<engine::Camera> followCamera;

    // [SECTION] Sources for sound effects
    engine::AudioSource* GetFreeAudioSource(const SoundEffect& effect);
    engine::AudioSource* GetFreeTimeAudioSource(const SoundEffect& effect);
    engine::AudioSource* GetFreeAudioSource3D(const SoundEffect& effect);
    bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
    engine::AudioSource* GetOldestSource(const SoundEffect& effect) const;
    void StopAllSourcesOfEffect(const SoundEffect& effect);
    // The effect that last started on a pooled source, or none.
    const SoundEffect* OwnerOf(const engine::AudioSource* source) const;

    // [SECTION] Switches and music
    float GetSoundVolume() const { return soundVolume; }
    bool IsMusicMuted() const;
    void OnSoundStateChanged(bool on);
    void OnMusicStateChanged(bool on);
    void ChangeMusic(float delay, float fade, std::shared_ptr<engine::AudioClip> clip);
    void ApplyMusicVolume();
    void SetupAudio();

    // [SECTION] Hooks
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Pool { TwoD, Timed, ThreeD };
    engine::AudioSource* GetFree(const SoundEffect& effect, Pool pool);
    engine::AudioSource* NewSource(Pool pool);
    void ApplySavedSwitches();
    bool IsCopy() const { return Instance.get() != this; }

    // Every source ever handed out, in the order first entered, with its last effect.
    std::vector<std::pair<engine::AudioSource*, const SoundEffect*>> sourceOwners;
    std::unordered_map<const engine::AudioSource*, std::size_t> ownerIndex;
};

}  // namespace Ostrel
