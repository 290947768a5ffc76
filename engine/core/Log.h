// Log: info, warning and error lines with a module prefix, and an event that
// reports every line (message, stack text, type) to whoever listens.
#pragma once
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Concatenates its arguments as text, always in the "C" locale so that numbers
// read the same on every machine.
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << args);
    return out.str();
}

class Log {
public:
    static void Info(std::string_view module, std::string_view message);
    static void Warning(std::string_view module, std::string_view message);
    static void Error(std::string_view module, std::string_view message);
    static void Write(LogType type, std::string_view module, std::string_view message);

    // Raised for every line: (message, stack text, type).
    static Event<const std::string&, const std::string&, LogType>& MessageReceived();

    // Lines below this level are not printed (they still reach MessageReceived).
    static void SetPrintLevel(LogType lowest);
    static void SetQuiet(bool quiet);
};

}  // namespace engine

// The game's own debug-log hook: compiled out of release builds.
#if defined(QS_DEBUG_LOGGING)
#define QS_DEBUG_LOG(module, ...) ::engine::Log::Info(module, ::engine::Str(__VA_ARGS__))
#else
#define QS_DEBUG_LOG(module, ...) ((void)0)
#endif
