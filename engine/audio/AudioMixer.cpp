/*
 * Keeps a mixer's groups in one list with the master first, and maps exposed parameter names to a
 * group and one of its settings. Load reads a file into FromJson, which wraps Parse and turns
 * exceptions into a logged null. Parse builds through the same Create, AddGroup and
 * ExposeParameter calls that code can use directly, groups first and parameters second. Handles
 * given out share ownership of the mixer, not of the single group.
 */
#include "engine/audio/AudioMixer.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::string masterName) {
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    // The master must stay at index 0, where master() and AddGroup look for it. Groups are held by
    // unique_ptr so their addresses survive growth of the vector; parent links and exposed_ keep
    // raw pointers to them.
    mixer->groups_.push_back(std::make_unique<AudioMixerGroup>(mixer.get(), std::move(masterName), nullptr));
    AudioSystem::RegisterMixer(mixer);
    return mixer;
}

AudioMixerGroup* AudioMixer::Find(const std::string& name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Handle(AudioMixerGroup* group) {
    if (!group) return nullptr;
    // The aliasing constructor points at the group but counts references on the mixer.
    // shared_from_this needs the mixer to be owned by a shared_ptr already, as Create arranges.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() { return Handle(groups_.front().get()); }
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) { return Handle(Find(name)); }

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    AudioMixerGroup* up = parent.empty() ? groups_.front().get() : Find(parent);
    // Names are unique across the whole mixer, not per parent. Because the parent must already
    // exist, appending keeps parents before children in groups_.
    if (!up || name.empty() || Find(name)) return nullptr;
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, name, up));
    return Handle(groups_.back().get());
}

bool AudioMixer::ExposeParameter(const std::string& parameter, const std::string& group, MixerProperty property) {
    AudioMixerGroup* g = Find(group);
    if (!g || parameter.empty() || exposed_.count(parameter)) return false;
    // A filter setting can be exposed only once the group has its low-pass, so AddLowPass has to
    // come before this call.
    if (property != MixerProperty::Volume && !g->hasLowPass()) return false;
    exposed_[parameter] = {g, property};
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    AudioMixerGroup* g = it->second.group;
    switch (it->second.property) {
        case MixerProperty::Volume: g->SetVolumeDecibels(value); break;
        case MixerProperty::LowPassCutoff: g->SetLowPassCutoff(value); break;
        case MixerProperty::LowPassResonance: g->SetLowPassResonance(value); break;
    }
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = exposed_.find(parameter);
    // `value` is left untouched when the parameter is unknown, so a caller's default survives.
    if (it == exposed_.end()) return false;
    const AudioMixerGroup* g = it->second.group;
    switch (it->second.property) {
        case MixerProperty::Volume: value = g->volumeDecibels(); break;
        case MixerProperty::LowPassCutoff: value = g->lowPassCutoff(); break;
        case MixerProperty::LowPassResonance: value = g->lowPassResonance(); break;
    }
    return true;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& text, std::string name) {
    try {
        // The name is copied, not moved, because the catch block still needs it for the log.
        return Parse(text, name);
    } catch (const std::exception& e) {
        Log::Error("audio", Str("mixer '", name, "': ", e.what()));
        return nullptr;
    }
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(const std::string& text, std::string name) {
    using nlohmann::json;
    // With exceptions switched off, bad syntax gives a discarded value, which is tested below.
    const json doc = json::parse(text, nullptr, false);
    auto fail = [&name](const std::string& why) {
        Log::Error("audio", Str("mixer '", name, "': ", why));
        return std::shared_ptr<AudioMixer>();
    };
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the function.
    const json& groups = doc.value("groups", json::array());
    // The order of the tests matters: groups[0] is read only when the list isn't empty, and
    // value() is called only on an object, since it throws on other types.
    if (!groups.is_array() || groups.empty() || !groups[0].is_object() || !groups[0].value("name", json()).is_string())
        return fail("needs a list of groups, the master first");

    auto mixer = Create(name, groups[0]["name"].get<std::string>());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const json& g = groups[i];
        if (!g.is_object() || !g.value("name", json()).is_string()) return fail(Str("group ", i, " has no name"));
        const std::string groupName = g["name"].get<std::string>();
        std::shared_ptr<AudioMixerGroup> group;
        // Create has already made the master from entry 0, so that entry only supplies settings
        // here; adding it again would fail as a repeated name.
        if (i == 0) {
            group = mixer->master();
        } else {
            const json parent = g.value("parent", json());
            // A missing or non-string parent becomes an empty string, which AddGroup takes as the
            // master.
            group = mixer->AddGroup(groupName, parent.is_string() ? parent.get<std::string>() : "");
            if (!group) return fail(Str("group '", groupName, "' repeats a name or names an unknown parent"));
        }
        const json volume = g.value("volume", json(0.0));
        if (volume.is_number()) group->SetVolumeDecibels(volume.get<float>());
        const json lowPass = g.value("lowPass", json());
        if (lowPass.is_object()) {
            // An empty "lowPass" object still adds a filter, with the cutoff at kMaxCutoff and
            // resonance 1, so its settings can be exposed later.
            const json cutoff = lowPass.value("cutoff", json(LowPassFilter::kMaxCutoff));
            const json q = lowPass.value("resonance", json(1.0));
            group->AddLowPass(cutoff.is_number() ? cutoff.get<float>() : LowPassFilter::kMaxCutoff,
                              q.is_number() ? q.get<float>() : 1.f);
        }
    }

    // Read after all groups and filters exist, since ExposeParameter looks both up.
    const json& exposed = doc.value("exposed", json::array());
    if (!exposed.is_array()) return fail("\"exposed\" is not a list");
    for (const json& e : exposed) {
        if (!e.is_object() || !e.value("name", json()).is_string() || !e.value("group", json()).is_string())
            return fail("an exposed parameter needs a name and a group");
        const std::string param = e["name"].get<std::string>();
        // A missing property means volume, but one that isn't a string becomes empty and is
        // refused as unknown.
        const json propValue = e.value("property", json("volume"));
        const std::string prop = propValue.is_string() ? propValue.get<std::string>() : "";
        MixerProperty property;
        if (prop == "volume")
            property = MixerProperty::Volume;
        else if (prop == "lowPassCutoff")
            property = MixerProperty::LowPassCutoff;
        else if (prop == "lowPassResonance")
            property = MixerProperty::LowPassResonance;
        else
            return fail(Str("parameter '", param, "' has an unknown property '", prop, "'"));
        if (!mixer->ExposeParameter(param, e["group"].get<std::string>(), property))
            return fail(Str("cannot expose '", param, "'"));
        const json value = e.value("value", json());
        // Applied after the group's own settings and so wins over them: a group "volume" of -6
        // with an exposed value of 0 ends with SetVolumeDecibels(0). Without a number the group's
        // setting stands.
        if (value.is_number()) mixer->SetFloat(param, value.get<float>());
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("audio", Str("cannot open mixer file '", path, "'"));
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The mixer is named after the file, so "audio/main.json" gives "main".
    return FromJson(text.str(), std::filesystem::path(path).stem().string());
}

}  // namespace engine
