// Settings of our own implementation: read from the command line
// (--name value, or --name alone for a switch), then the environment
// (QUIZSTAGE_NAME, dashes as underscores), then the documented default.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    static void Init(int argc, const char* const* argv);
    static void Init(const std::vector<std::string>& args);
    static std::optional<std::string> Find(const std::string& name);
    static std::string Get(const std::string& name, const std::string& fallback = "");
    static int GetInt(const std::string& name, int fallback);
    static float GetFloat(const std::string& name, float fallback);
    // A switch: present on the command line, or set to 1/true/yes in the environment.
    static bool Flag(const std::string& name);
    static void Set(const std::string& name, const std::string& value);  // tests
    static void Clear();
    static std::string EnvName(const std::string& name);
};

}  // namespace engine
