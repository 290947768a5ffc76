/*
 * Awake claims the static Instance, and the other hooks begin with an IsCopy test so that a
 * duplicate changes nothing. Effects borrow through GetFree, which searches one pool for an idle
 * source, grows the pool if there is none, and records the borrower in sourceOwners; the limit,
 * oldest and stop queries scan that record. Music loudness is the product of musicVolume, which
 * follows the switch, and musicFadeVolume, which follows clip changes, so either can change
 * without overwriting the other.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "audio/SavedSwitches.h"
#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameRefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using engine::AudioSource;

namespace Ostrel {

namespace {
constexpr const char* kHolderName = "AUDIO_SOURCES";
constexpr int kDspBufferSize = 512;        // what the phones other than the iPhone used
constexpr double kMusicStartDelay = 0.15;  // on the audio clock
constexpr float kSwitchFade = 0.01f;
}  // namespace

engine::Ref<AudioManager> AudioManager::Instance;

// [SECTION] Hooks

void AudioManager::Awake() {
    if (Instance) {
        // A later scene brought its own manager: the first one stays in charge.
        engine::GameObject::Destroy(gameObject());
        // Returning before SetupAudio keeps the copy from publishing its own sound table or
        // resetting the audio device.
        return;
    }
    // IsCopy compares against this, so the other hooks do nothing until it is set.
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    SetupAudio();
}

void AudioManager::OnEnable() {
    if (IsCopy()) return;
    followCamera = engine::Camera::main();
}

void AudioManager::Start() {
    if (IsCopy()) return;
    for (engine::Ref<AudioSource>* field : {&music, &music2}) {
        if (!*field) *field = GetComponent<AudioSource>();
        AudioSource* source = field->get();
        if (!source) continue;
        musicBaseVolume = source->volume();
        // Brings the level in line with the source's authored volume unless the music is switched
        // off. With a source at 0.5, the initial 1 differs by more than 0.01 and becomes 0.5; a
        // level of 0 stays 0.
        if (musicVolume > 0 && std::fabs(musicVolume - musicBaseVolume) > 0.01f) musicVolume = musicBaseVolume;
        source->SetVolume(musicVolume * musicFadeVolume);
        // Both layers get the same delay on the audio clock. A muted layer is started too, at
        // volume 0, so switching the music on later just has to raise the volume.
        source->PlayScheduled(engine::AudioSettings::dspTime() + kMusicStartDelay);
    }
}

void AudioManager::LateUpdate() {
    if (IsCopy()) return;
    // AudioSetup puts the listener on this object, so this moves the point 3D sounds are heard
    // from. Without a camera the object stays where it is.
    if (engine::Camera* camera = followCamera.get()) transform()->SetPosition(camera->transform()->position());
}

void AudioManager::OnDestroy() {
    if (IsCopy()) return;
    // The table is withdrawn only if it is still this manager's; one published by someone else is
    // left alone.
    if (GameRefs::sounds == sfx.get()) GameRefs::sounds = nullptr;
    Instance.reset();
}

void AudioManager::SetupAudio() {
    // GameRefs holds a plain pointer while sfx owns the table, which is why OnDestroy has to clear
    // it.
    GameRefs::sounds = sfx.get();
    if (!sourcesHolder) sourcesHolder = engine::GameObject::Create(kHolderName, transform());
    // The current configuration is read first so that Reset changes the buffer size and hands the
    // other settings back as they were.
    engine::AudioConfiguration config = engine::AudioSettings::GetConfiguration();
    config.dspBufferSize = kDspBufferSize;
    engine::AudioSettings::Reset(config);
    ApplySavedSwitches();
}

void AudioManager::ApplySavedSwitches() {
    // The saved switches hold from launch, not only once the settings panel has been open.
    const Settings saved = SavedSwitches::Read();
    OnSoundStateChanged(saved.sounds_enabled);
    // The music has not started yet, so no fade: it starts at its level, or silent.
    musicVolume = saved.music_enabled ? musicBaseVolume : 0.f;
}

// [SECTION] Sources for sound effects

AudioSource* AudioManager::NewSource(Pool pool) {
    // A 3D source needs an object of its own because each plays at its own position; 2D and timed
    // sources can share the holder.
    if (pool == Pool::ThreeD) {
        auto* go = engine::GameObject::Create("Source", transform());
        auto* source = go->AddComponent<AudioSource>();
        source->SetSpatialBlend(1);
        sources3D.push_back(source);
        return source;
    }
    auto* source = sourcesHolder->AddComponent<AudioSource>();
    (pool == Pool::TwoD ? sources2D : timeSources).push_back(source);
    return source;
}

AudioSource* AudioManager::GetFree(const SoundEffect& effect, Pool pool) {
    // Being at the limit means that at least one source of this effect is playing, so
    // GetOldestSource has something to return. The other modes are not limited here.
    if (effect.concurrentLimit == ConcurrencyLimitMode::RestartOldest && !IsBelowConcurrentLimit(effect))
        return GetOldestSource(effect);  // the caller restarts it with its clip
    const auto& list = pool == Pool::TwoD ? sources2D : pool == Pool::Timed ? timeSources : sources3D;
    AudioSource* source = nullptr;
    for (AudioSource* s : list)
        if (!s->isPlaying()) {
            source = s;
            break;
        }
    // Pools only grow: a source is reused once idle and is not removed.
    if (!source) source = NewSource(pool);
    // Overwrites the level the previous borrower left. With sounds switched off this is 0, and a
    // source is lent all the same.
    source->SetVolume(soundVolume);
    // The index offered is the size before the append, so the third source gets 2. A known source
    // keeps its index and just changes owner; the indexes hold because entries are not erased.
    auto [it, added] = ownerIndex.try_emplace(source, sourceOwners.size());
    if (added)
        sourceOwners.emplace_back(source, &effect);
    else
        sourceOwners[it->second].second = &effect;
    return source;
}

AudioSource* AudioManager::GetFreeAudioSource(const SoundEffect& effect) { return GetFree(effect, Pool::TwoD); }
AudioSource* AudioManager::GetFreeTimeAudioSource(const SoundEffect& effect) { return GetFree(effect, Pool::Timed); }
AudioSource* AudioManager::GetFreeAudioSource3D(const SoundEffect& effect) { return GetFree(effect, Pool::ThreeD); }

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const {
    // A limit of 0 means no limit.
    if (effect.maxConcurrentSounds == 0) return true;
    int playing = 0;
    // The count stops as soon as it reaches the limit: with a limit of 2, one playing source gives
    // true and the second gives false.
    for (const auto& [source, owner] : sourceOwners)
        if (owner == &effect && source->isPlaying() && ++playing >= effect.maxConcurrentSounds) return false;
    return true;
}

AudioSource* AudioManager::GetOldestSource(const SoundEffect& effect) const {
    AudioSource* oldest = nullptr;
    // Starts below zero so that a source still at position 0 can be chosen.
    float furthest = -1;
    for (const auto& [source, owner] : sourceOwners) {
        if (owner != &effect) continue;
        // An idle source is taken at once, since reusing it cuts nothing off. Otherwise age is
        // judged by playback position, not by start time.
        if (!source->isPlaying()) return source;
        // Strictly greater: on a tie the source entered first stays.
        if (source->time() > furthest) {
            furthest = source->time();
            oldest = source;
        }
    }
    return oldest;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect& effect) {
    for (const auto& [source, owner] : sourceOwners)
        if (owner == &effect && source->isPlaying()) source->Stop();
}

const SoundEffect* AudioManager::OwnerOf(const AudioSource* source) const {
    auto it = ownerIndex.find(source);
    // A source that was not lent from the pools, such as a music layer, has no owner.
    return it == ownerIndex.end() ? nullptr : sourceOwners[it->second].second;
}

// [SECTION] Switches and music

bool AudioManager::IsMusicMuted() const { return engine::math::Approximately(musicVolume, 0); }

// No source is touched here; GetFree applies the level when it next lends one.
void AudioManager::OnSoundStateChanged(bool on) { soundVolume = on ? 1.f : 0.f; }

void AudioManager::OnMusicStateChanged(bool on) {
    musicVolume = on ? musicBaseVolume : 0.f;
    for (AudioSource* source : {music.get(), music2.get()}) {
        if (!source) continue;
        // Without this, quick toggling would leave two fades writing the same volume. Clip-change
        // fades are bound to the manager instead, so they carry on.
        engine::tween::Kill(source);
        engine::tween::Fade(source, musicVolume * musicFadeVolume, kSwitchFade);
    }
}

void AudioManager::ApplyMusicVolume() {
    for (AudioSource* source : {music.get(), music2.get()})
        if (source) source->SetVolume(musicVolume * musicFadeVolume);
}

void AudioManager::ChangeMusic(float delay, float fade, std::shared_ptr<engine::AudioClip> clip) {
    auto get = [this] { return musicFadeVolume; };
    auto set = [this](float v) { musicFadeVolume = v; };
    for (engine::Ref<AudioSource> ref : {music, music2}) {
        AudioSource* source = ref.get();
        // A layer that already has the clip is left out; if both have it, the call does nothing.
        if (!source || source->clip() == clip) continue;
        // Every fade writes the one shared factor; none is cancelled by a later call.
        engine::tween::To(this, get, set, 0.f, fade).OnUpdate([this] { ApplyMusicVolume(); });
        // The delay counts from the call, not from the end of the fade. With delay 1 and fade 0.5,
        // the music is silent from 0.5, swaps at 1 and is back at full level at 1.5.
        engine::tween::DelayedCall(delay, [this, ref, clip, get, set, fade] {
            // Looked up again because the source may have been destroyed during the delay.
            AudioSource* s = ref.get();
            if (!s) return;
            s->SetClip(clip);
            engine::tween::To(this, get, set, 1.f, fade).OnUpdate([this] { ApplyMusicVolume(); });
            s->Play();
        }).SetTarget(this);
    }
}

}  // namespace Ostrel
