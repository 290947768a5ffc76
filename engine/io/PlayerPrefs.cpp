#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/NumberText.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;  // the file keeps the order keys were added in

struct State {
    bool loaded = false;
    int folderGeneration = -1;
    std::string file;
    Json values = Json::object();
    bool dirty = false;
    bool listening = false;
    std::string readError;  // set while the file is there but cannot be read
};

State& S() {
    static State s;
    return s;
}

void MoveAside(const std::string& file, const std::string& why) {
    const std::string base = Str(file, ".corrupt-", Time::UtcNowSeconds());
    std::string target = base;
    for (int n = 1; TextFile::Exists(target); ++n) target = Str(base, "-", n);
    if (TextFile::Rename(file, target)) {
        Log::Error("prefs", Str(file, " ", why, "; kept as ", target, ", starting with an empty store"));
    } else {
        Log::Error("prefs", Str(file, " ", why, " and could not be moved aside; starting with an empty store"));
    }
}

void Load(State& s) {
    s.values = Json::object();
    s.dirty = false;
    s.readError.clear();
    TextFile::ReadError error = TextFile::ReadError::None;
    std::string reason;
    auto text = TextFile::Read(s.file, &error, &reason);
    if (error == TextFile::ReadError::Missing) return;
    if (!text) {
        // Not corruption: the file may be perfectly good, so it is neither
        // moved nor written over.
        s.readError = Str(s.file, " cannot be read (", reason, ")");
        Log::Error("prefs", s.readError + "; it is left as it is and nothing is saved");
        return;
    }
    if (!JsonNestingWithin(*text)) return MoveAside(s.file, Str("nests deeper than ", kMaxJsonNesting, " levels"));
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return MoveAside(s.file, "is not a JSON object");
    s.values = std::move(parsed);
}

void Listen(State& s) {
    if (s.listening) return;
    s.listening = true;
    Engine::resetting().Add([] { PlayerPrefs::Reload(); });
    Application::pauseChanged().Add([](bool paused) {
        if (paused) PlayerPrefs::Save();
    });
    Application::quitting().Add([] { PlayerPrefs::Save(); });
}

State& Store() {
    State& s = S();
    Listen(s);
    if (!s.loaded || s.folderGeneration != DataFolder::generation()) {
        s.file = DataFolder::PathOf("prefs.json");
        s.folderGeneration = DataFolder::generation();
        s.loaded = true;
        Load(s);
    }
    return s;
}

bool WriteFile(State& s) {
    if (!s.readError.empty()) {
        s.dirty = true;  // never over a file that could not be read
        return false;
    }
    const std::string text = s.values.dump(-1, ' ', false, Json::error_handler_t::replace);
    s.dirty = !TextFile::Write(s.file, text);
    if (s.dirty) Log::Error("prefs", "preferences not saved; they stay in memory and are written on the next save");
    return !s.dirty;
}

void Put(const std::string& key, Json value) {
    State& s = Store();
    auto it = s.values.find(key);
    if (it != s.values.end() && *it == value && !s.dirty) return;  // nothing new to write
    s.values[key] = std::move(value);
    WriteFile(s);
}

const Json* Find(const std::string& key) {
    State& s = Store();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}
}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return fallback;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return std::in_range<int>(u) ? static_cast<int>(u) : fallback;
    }
    const auto i = v->get<std::int64_t>();
    return std::in_range<int>(i) ? static_cast<int>(i) : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    const Json* v = Find(key);
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    if (!(std::fabs(d) < 3.4028235677973366e38)) return fallback;
    return static_cast<float>(d);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, NumberText::FloatAsDouble(value)); }

std::string PlayerPrefs::JsonText(const std::string& key) {
    const Json* v = Find(key);
    return v ? v->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    State& s = Store();
    if (s.values.erase(key) == 0 && !s.dirty) return;
    WriteFile(s);
}

void PlayerPrefs::DeleteAll() {
    State& s = Store();
    s.values = Json::object();
    WriteFile(s);
}

bool PlayerPrefs::Save() {
    State& s = S();
    if (!s.loaded || !s.dirty) return true;
    return WriteFile(s);
}

void PlayerPrefs::Reload() {
    State& s = S();
    Listen(s);
    s.loaded = false;
}

std::string PlayerPrefs::FilePath() { return Store().file; }

std::string PlayerPrefs::ReadError() { return Store().readError; }

}  // namespace engine
