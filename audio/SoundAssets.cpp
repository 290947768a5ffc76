/*
 * Turns the files under sounds/ into shared runtime objects. A table loads its mixer and effects,
 * a group loads its effects, and an effect loads its clips, mixer group and 3D settings. Lookups
 * by name go through Cached, so two effects that name one clip share it. The FromJson functions do
 * not cache their own result, though what they refer to is cached. Failed files give null, or a
 * partly filled object where a reference is missing, rather than stopping the load.
 */
#include "audio/SoundAssets.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "audio/SoundEffect.h"
#include "audio/SoundGroup.h"
#include "audio/SoundSettings3D.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"

namespace {

// What an effect file holds; turned into a SoundEffect with its references resolved.
struct SoundEffectFile {
    float volume = 1;
    float minDelay = 0;
    // This and mode stay plain numbers so that CheckedEnum can test their range before they become
    // enum values.
    int concurrentLimit = 0;
    int maxConcurrentSounds = 1;
    float sequentialResetTime = 1;
    int mode = 0;
    std::vector<std::string> clips;
    std::string mixerAttach;
    bool looping = false;
    bool pitchRange = false;
    float pitch = 1;
    std::array<float, 2> pitchSlider{1, 1};
    bool playDelayed = false;
    std::array<float, 2> playDelayedSlider{1, 1};
    int priority = 0;
    std::string soundSettings3D;
};
QS_RECORD(SoundEffectFile, volume, minDelay, concurrentLimit, maxConcurrentSounds, sequentialResetTime, mode, clips,
          mixerAttach, looping, pitchRange, pitch, pitchSlider, playDelayed, playDelayedSlider, priority,
          soundSettings3D)

struct SoundGroupFile {
    std::vector<std::string> soundEffects;
    float volume = 1;
};
QS_RECORD(SoundGroupFile, soundEffects, volume)

struct Cache {
    // In these maps a null value records a failed load. Ownership is shared, so an asset still
    // held elsewhere outlives Clear.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    std::map<std::string, std::shared_ptr<engine::AudioMixer>> mixers;
    std::map<std::string, std::shared_ptr<SoundSettings3D>> settings;
    std::map<std::string, std::shared_ptr<SoundEffect>> effects;
    std::map<std::string, std::shared_ptr<SoundGroup>> groups;
    std::map<std::string, std::shared_ptr<Sounds>> tables;
};

Cache& C() {
    // Allocated once and kept until the process ends, so no static destructor releases assets
    // during exit.
    static Cache* cache = [] {
        auto* c = new Cache;
        // Registered inside the one-time initializer, so the hook is added once however often the
        // cache is used.
        engine::Engine::resetting().Add([] { SoundAssets::Clear(); });
        return c;
    }();
    return *cache;
}

// Loads once per name; a failed load is remembered too, so it is logged once.
template <class T, class Load>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>>& map, const std::string& name, Load load) {
    // An empty name means "no asset" and gives null with no log line and no cache entry; optional
    // references such as soundSettings3D rely on this.
    if (name.empty()) return nullptr;
    auto it = map.find(name);
    if (it != map.end()) return it->second;
    auto loaded = load();
    map[name] = loaded;
    return loaded;
}

std::optional<std::string> ReadAsset(const std::string& path, const char* what, const std::string& name) {
    auto text = engine::AssetFolder::ReadText(path);
    if (!text) engine::Log::Error("audio", engine::Str("missing ", what, " '", name, "' (", path, ")"));
    return text;
}

template <class E>
E CheckedEnum(int value, int last, const char* field, const std::string& name) {
    // The last value is included: with last 2, the numbers 0 to 2 pass, while 3 or -1 is logged
    // and becomes 0. Raise last when the enum gains a value.
    if (value >= 0 && value <= last) return static_cast<E>(value);
    engine::Log::Warning("audio",
                         engine::Str("sound effect '", name, "': ", field, " ", value, " is unknown, using 0"));
    return static_cast<E>(0);
}

std::shared_ptr<engine::AudioMixerGroup> GroupByPath(const std::string& path, const std::string& effect) {
    if (path.empty()) return nullptr;
    // The text before the first slash names the mixer and the rest names the group: "Main/Music"
    // looks for Music in the mixer Main. Without a slash the whole text is the mixer and its
    // Master group is used.
    const auto slash = path.find('/');
    auto mixer = SoundAssets::Mixer(path.substr(0, slash));
    auto group = mixer ? mixer->FindGroup(slash == std::string::npos ? "Master" : path.substr(slash + 1)) : nullptr;
    // The effect is still built, with a null group.
    if (!group) engine::Log::Warning("audio", engine::Str("sound effect '", effect, "': no mixer group '", path, "'"));
    return group;
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundAssets::Clip(const std::string& name) {
    // Capturing the name by reference is fine because Cached runs the loader before it returns.
    return Cached(C().clips, name, [&name] {
        const std::string base = "sounds/" + name;
        // An .ogg file wins over a .wav of the same name. If neither exists, the .wav path is the
        // one handed to Load.
        const std::string path = engine::AssetFolder::Exists(base + ".ogg") ? base + ".ogg" : base + ".wav";
        return engine::AudioClip::Load(engine::AssetFolder::PathOf(path));
    });
}

std::shared_ptr<engine::AudioMixer> SoundAssets::Mixer(const std::string& name) {
    return Cached(C().mixers, name, [&name]() -> std::shared_ptr<engine::AudioMixer> {
        auto text = ReadAsset("sounds/" + name + ".json", "mixer", name);
        return text ? engine::AudioMixer::FromJson(*text, name) : nullptr;
    });
}

std::shared_ptr<SoundSettings3D> SoundAssets::Settings3D(const std::string& name) {
    // The return type is spelled out because nullptr and the settings pointer would otherwise
    // deduce two different types.
    return Cached(C().settings, name, [&name]() -> std::shared_ptr<SoundSettings3D> {
        auto text = ReadAsset("sounds/settings3d/" + name + ".json", "3D settings", name);
        if (!text) return nullptr;
        auto settings = std::make_shared<SoundSettings3D>();
        if (!engine::FromJson(*text, *settings)) {
            engine::Log::Error("audio", engine::Str("3D settings '", name, "' are not a JSON object"));
            return nullptr;
        }
        return settings;
    });
}

std::shared_ptr<SoundEffect> SoundAssets::EffectFromJson(const std::string& text, const std::string& name) {
    SoundEffectFile file;
    if (!engine::FromJson(text, file)) {
        engine::Log::Error("audio", engine::Str("sound effect '", name, "' is not a JSON object"));
        return nullptr;
    }
    auto effect = std::make_shared<SoundEffect>(name);
    effect->volume = file.volume;
    effect->minDelay = file.minDelay;
    effect->concurrentLimit = CheckedEnum<ConcurrencyLimitMode>(file.concurrentLimit, 2, "concurrentLimit", name);
    // A negative count becomes 0, which the audio manager reads as no limit, so -3 means
    // unlimited.
    effect->maxConcurrentSounds = std::max(0, file.maxConcurrentSounds);
    effect->sequentialResetTime = file.sequentialResetTime;
    effect->mode = CheckedEnum<ClipOrder>(file.mode, 2, "mode", name);
    // Clips that fail to load are left out, so later ones move up and the list may end up empty.
    for (const auto& clipName : file.clips)
        if (auto clip = Clip(clipName)) effect->clips.push_back(std::move(clip));
    effect->mixerAttach = GroupByPath(file.mixerAttach, name);
    effect->looping = file.looping;
    effect->pitchRange = file.pitchRange;
    effect->pitch = file.pitch;
    effect->pitchSlider = {file.pitchSlider[0], file.pitchSlider[1]};
    effect->playDelayed = file.playDelayed;
    effect->playDelayedSlider = {file.playDelayedSlider[0], file.playDelayedSlider[1]};
    effect->priority = file.priority;
    effect->soundSettings3D = Settings3D(file.soundSettings3D);
    // Called last, once the fields are filled, so it does not see a half-built effect.
    effect->OnEnable();
    return effect;
}

std::shared_ptr<SoundEffect> SoundAssets::Effect(const std::string& name) {
    return Cached(C().effects, name, [&name]() -> std::shared_ptr<SoundEffect> {
        auto text = ReadAsset("sounds/effects/" + name + ".json", "sound effect", name);
        return text ? EffectFromJson(*text, name) : nullptr;
    });
}

std::shared_ptr<SoundGroup> SoundAssets::Group(const std::string& name) {
    return Cached(C().groups, name, [&name]() -> std::shared_ptr<SoundGroup> {
        auto text = ReadAsset("sounds/groups/" + name + ".json", "sound group", name);
        SoundGroupFile file;
        if (!text) return nullptr;
        if (!engine::FromJson(*text, file)) {
            engine::Log::Error("audio", engine::Str("sound group '", name, "' is not a JSON object"));
            return nullptr;
        }
        auto group = std::make_shared<SoundGroup>();
        group->volume = file.volume;
        // Unlike an effect's clips, an effect that fails to load is added as null. Positions match
        // the file, and users of the list must allow for null entries.
        for (const auto& effect : file.soundEffects) group->soundEffects.push_back(Effect(effect));
        return group;
    });
}

std::shared_ptr<Sounds> SoundAssets::TableFromJson(const std::string& text, const std::string& name) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    // Valid JSON that is not an object is refused as well, because value() below throws on any
    // other type.
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("audio", engine::Str("sound table '", name, "' is not a JSON object"));
        return nullptr;
    }
    auto table = std::make_shared<Sounds>();
    // The default is a null JSON value, so a missing mixer and one of the wrong type both fail the
    // string test without throwing.
    const auto mixer = doc.value("mixer", nlohmann::json());
    if (mixer.is_string()) table->mixer = Mixer(mixer.get<std::string>());
    // Only a warning: the table is still filled and returned without a mixer.
    if (!table->mixer) engine::Log::Warning("audio", engine::Str("sound table '", name, "' has no mixer"));

    const auto slots = doc.value("slots", nlohmann::json::object());
    if (!slots.is_object())
        engine::Log::Error("audio", engine::Str("sound table '", name, "': \"slots\" is not an object"));
    // The loop is driven by the slots the code knows, and a slot the file leaves out stays empty
    // without a message.
    for (const auto& [slot, member] : Sounds::Slots()) {
        if (!slots.is_object() || !slots.contains(slot)) continue;
        // The contains test above must come first: on a const object, operator[] with a missing
        // key is undefined.
        const auto& value = slots[slot];
        // A null slot is accepted quietly as empty on purpose, while a number or a list is logged.
        if (value.is_string())
            table.get()->*member = Effect(value.get<std::string>());
        else if (!value.is_null())
            engine::Log::Warning("audio", engine::Str("sound table '", name, "': slot ", slot, " is not a name"));
    }
    // The reverse pass catches names in the file that match no slot, such as a misspelled one,
    // which the loop above would pass over.
    if (slots.is_object())
        for (const auto& item : slots.items()) {
            bool known = false;
            for (const auto& entry : Sounds::Slots()) known = known || entry.first == item.key();
            if (!known) engine::Log::Warning("audio", engine::Str("sound table '", name, "': no slot ", item.key()));
        }
    return table;
}

std::shared_ptr<Sounds> SoundAssets::Table(const std::string& name) {
    return Cached(C().tables, name, [&name]() -> std::shared_ptr<Sounds> {
        auto text = ReadAsset("sounds/" + name + ".json", "sound table", name);
        return text ? TableFromJson(*text, name) : nullptr;
    });
}

// Replaces the contents but keeps the Cache object, so the reference C() returns stays valid.
// Names are read from disk again on next use, including those that failed before.
void SoundAssets::Clear() { C() = Cache{}; }
