// AudioMixer: a mixer asset, a tree of groups under one master group, and the
// exposed parameters by which game code moves group settings by name
// ("MusicVol" in decibels, a cut-off in hertz...).
//
// A mixer is described by a JSON asset:
//   { "groups":  [ {"name": "Master"},
//                  {"name": "Music", "parent": "Master", "lowPass": {"cutoff": 22000, "resonance": 1}} ],
//     "exposed": [ {"name": "MusicVol", "group": "Music", "property": "volume", "value": 0} ] }
// The first group is the master; every other group names a parent listed before it.
// Properties: "volume" (dB), "lowPassCutoff" (Hz), "lowPassResonance" (Q).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

enum class MixerProperty { Volume, LowPassCutoff, LowPassResonance };

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer with only its master group.
    static std::shared_ptr<AudioMixer> Create(std::string name, std::string masterName = "Master");
    // From the JSON description above; none (and a log line) when malformed.
    static std::shared_ptr<AudioMixer> FromJson(const std::string& text, std::string name);
    static std::shared_ptr<AudioMixer> Load(const std::string& path);

    const std::string& name() const { return name_; }

    // A group handle keeps the whole mixer alive.
    std::shared_ptr<AudioMixerGroup> master();
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name);
    // A new group under `parent` (the master when empty); none when the name is
    // taken or the parent unknown.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, const std::string& parent = "");

    // Exposes a group setting under a parameter name; false when the group is
    // unknown, the name taken, or a filter setting is asked of a group without one.
    bool ExposeParameter(const std::string& parameter, const std::string& group, MixerProperty property);
    // False when no parameter of that name is exposed.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    bool HasParameter(const std::string& parameter) const { return exposed_.count(parameter) != 0; }

    // Mixing, children before parents (the software mixer only).
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

private:
    struct Exposed {
        AudioMixerGroup* group;
        MixerProperty property;
    };
    static std::shared_ptr<AudioMixer> Parse(const std::string& text, std::string name);
    AudioMixerGroup* Find(const std::string& name) const;
    std::shared_ptr<AudioMixerGroup> Handle(AudioMixerGroup* group);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // parents before children
    std::map<std::string, Exposed> exposed_;
};

}  // namespace engine
