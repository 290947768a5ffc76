/*
 * Parses "--name" arguments into one static map and answers typed lookups from it. The getters all
 * go through Find, which tries the map, then the environment at the time of the call; the fallback
 * applies when both lack the name or a number can't be parsed. Init empties the map first, so it
 * also drops values made with Set.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::string>& Args() {
    static std::map<std::string, std::string> a;
    return a;
}
// Marks a name given without a value; the leading control character keeps it apart from ordinary
// text.
constexpr const char* kSwitch = "\x01switch";
}  // namespace

void Settings::Init(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    Init(args);
}

void Settings::Init(const std::vector<std::string>& args) {
    auto& a = Args();
    a.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A bare "--" has no name and is ignored too.
        if (arg.rfind("--", 0) != 0 || arg.size() <= 2) {
            Log::Warning("settings", Str("ignoring argument '", arg, "'"));
            continue;
        }
        std::string name = arg.substr(2);
        // The first '=' splits, so "--a=b=c" stores "b=c" under "a".
        if (auto eq = name.find('='); eq != std::string::npos) {
            a[name.substr(0, eq)] = name.substr(eq + 1);
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            // Only a leading "--" stops an argument from being taken as the value, so "--offset
            // -5" stores "-5", while "--mute --level 3" leaves "mute" a switch.
            a[name] = args[++i];
        } else {
            a[name] = kSwitch;
        }
    }
}

// "frame-rate" becomes "QUIZSTAGE_FRAME_RATE". The unsigned char cast is needed because toupper is
// undefined for negative values.
std::string Settings::EnvName(const std::string& name) {
    std::string env = "QUIZSTAGE_";
    for (char c : name) env += c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return env;
}

std::optional<std::string> Settings::Find(const std::string& name) {
    auto& a = Args();
    // A switch reads as "1", so both Flag and GetInt understand it.
    if (auto it = a.find(name); it != a.end()) return it->second == kSwitch ? std::string("1") : it->second;
    if (const char* v = std::getenv(EnvName(name).c_str())) return std::string(v);
    return std::nullopt;
}

std::string Settings::Get(const std::string& name, const std::string& fallback) {
    auto v = Find(name);
    return v ? *v : fallback;
}

int Settings::GetInt(const std::string& name, int fallback) {
    auto v = Find(name);
    if (!v) return fallback;
    int out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be consumed: "12px" parses 12 but stops early, so the fallback is used.
    // Empty or out-of-range text fails as well.
    if (ec != std::errc() || p != v->data() + v->size()) {
        Log::Warning("settings", Str("setting '", name, "' is not a whole number; using ", fallback));
        return fallback;
    }
    return out;
}

float Settings::GetFloat(const std::string& name, float fallback) {
    auto v = Find(name);
    if (!v) return fallback;
    float out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || p != v->data() + v->size()) {
        Log::Warning("settings", Str("setting '", name, "' is not a number; using ", fallback));
        return fallback;
    }
    return out;
}

// Case is ignored; an absent setting and any text not listed here both give false.
bool Settings::Flag(const std::string& name) {
    auto v = Find(name);
    if (!v) return false;
    std::string s = *v;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s == "1" || s == "true" || s == "yes" || s == "on";
}

void Settings::Set(const std::string& name, const std::string& value) { Args()[name] = value; }
void Settings::Clear() { Args().clear(); }

}  // namespace engine
