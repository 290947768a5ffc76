/*
 * Funnels the log calls through Write, which prints to stderr if the settings allow it and then
 * raises MessageReceived either way. The print level and the quiet flag are process-wide and
 * affect printing alone.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogType gPrintLevel = LogType::Log;
bool gQuiet = false;

// The enum's values do not run in order of severity (Error is 0, Log is 3), so levels are compared
// through this rank. With Warning as the lowest level, rank 1, an info line of rank 0 is not
// printed.
int Severity(LogType t) {
    switch (t) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return 2;
        case LogType::Warning: return 1;
        case LogType::Log: return 0;
    }
    return 0;
}
const char* Label(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Exception: return "exception";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
    }
    return "info";
}
}  // namespace

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() {
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

void Log::SetPrintLevel(LogType lowest) { gPrintLevel = lowest; }
void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

void Log::Info(std::string_view module, std::string_view message) { Write(LogType::Log, module, message); }
void Log::Warning(std::string_view module, std::string_view message) { Write(LogType::Warning, module, message); }
void Log::Error(std::string_view module, std::string_view message) { Write(LogType::Error, module, message); }

void Log::Write(LogType type, std::string_view module, std::string_view message) {
    if (!gQuiet && Severity(type) >= Severity(gPrintLevel)) {
        // The views need not end in a null byte, so their lengths are passed along.
        std::fprintf(stderr, "[%.*s] %s: %.*s\n", static_cast<int>(module.size()), module.data(), Label(type),
                     static_cast<int>(message.size()), message.data());
    }
    const std::string text(message);
    static const std::string noStack;
    MessageReceived().Invoke(text, noStack, type);
}

}  // namespace engine
