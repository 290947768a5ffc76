/*
 * Stands in for the native side on the desktop: most calls are not carried out but written to a
 * log file, one JSON line each, through Write. Each line names the class and method called and
 * lists the arguments. Two calls return answers instead and log nothing: the start timestamp,
 * fixed in the constructor, and the language, read from the environment. Current() makes this
 * implementation on first use unless SetCurrent has supplied another.
 */
#include "sdk/PlovikKitDesktopNative.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/io/DataFolder.h"
#include "sdk/Singleton.h"

namespace {
// These names go into the "class" field of each logged line and tell apart the three groups of
// calls.
constexpr const char* kMain = "by.plovikgames.PlovikKit";
constexpr const char* kEvents = "by.plovikgames.PlovikKitEvents";
constexpr const char* kLog = "by.plovikgames.PlovikKitLog";

using Slot = PlovikKitInternal::Singleton<PlovikKitNative, std::shared_ptr>;
}  // namespace

PlovikKitNative& PlovikKitNative::Current() {
    return Slot::Get([]() -> std::shared_ptr<PlovikKitNative> { return std::make_shared<PlovikKitDesktopNative>(); });
}

// A replacement receives the calls made through Current() from then on; lines already written stay
// in the log.
void PlovikKitNative::SetCurrent(std::shared_ptr<PlovikKitNative> native) { Slot::slot() = std::move(native); }

// If the clock reads 1000 s and the engine has run for 2.6 s, the run time rounds to 3 and the
// start is 997. Making this object late therefore does not shift the start time.
PlovikKitDesktopNative::PlovikKitDesktopNative()
    // The process started this long ago by the engine's own clock.
    : startTimestamp_(static_cast<std::int32_t>(engine::Time::UtcNowSeconds() -
                                                std::llround(engine::Time::realtimeSinceStartup()))) {}

template <class... Args>
void PlovikKitDesktopNative::Write(const char* cls, const char* method, const Args&... args) {
    engine::JsonOut line = engine::JsonOut::object();
    line["class"] = cls;
    line["method"] = method;
    // The comma fold runs from left to right, so "args" keeps the order of the call. A call
    // without arguments, such as pingSocial, still gets an empty array.
    engine::JsonOut list = engine::JsonOut::array();
    (list.push_back(engine::json_detail::Write(args)), ...);
    line["args"] = std::move(list);
    // Appended line by line: a log, not a record, so no whole-file rewrite.
    const std::string path = engine::DataFolder::PathOf(kLogFileName);
    // A failed append costs only this line: it gives a warning, and the caller is not told.
    if (!log_.Append(path, engine::json_detail::Dump(line)))
        engine::Log::Warning("PlovikKit", engine::Str("cannot append to ", path));
}

void PlovikKitDesktopNative::pingSocial() { Write(kMain, "pingSocial"); }
void PlovikKitDesktopNative::updatePartnerAds() { Write(kMain, "updatePartnerAds"); }
void PlovikKitDesktopNative::SetIDFVToPlovikPromo(const std::string& vendorId) {
    Write(kMain, "SetIDFVToPlovikPromo", vendorId);
}
void PlovikKitDesktopNative::showRateAppPopup() { Write(kMain, "showRateAppPopup"); }
void PlovikKitDesktopNative::init(const std::string& appKey, const std::string& sdkVersion,
                                  const std::string& appVersion, std::int32_t trackWaterfall) {
    Write(kEvents, "init", appKey, sdkVersion, appVersion, trackWaterfall);
}
// The whole record becomes a single element of "args", not one element per field.
void PlovikKitDesktopNative::trackFull(const PlovikKitInternal::EventRecord& event) {
    Write(kEvents, "trackFull", event);
}
void PlovikKitDesktopNative::trackServiceId() { Write(kEvents, "trackServiceId"); }
void PlovikKitDesktopNative::trackSDKVersions() { Write(kEvents, "trackSDKVersions"); }
void PlovikKitDesktopNative::trackAvailableMemory() { Write(kEvents, "trackAvailableMemory"); }
void PlovikKitDesktopNative::trackServiceEvent(const std::string& name, const std::string& parameters) {
    Write(kEvents, "trackServiceEvent", name, parameters);
}
void PlovikKitDesktopNative::trackSocialEvent(const std::string& name, const std::string& parameters) {
    Write(kEvents, "trackSocialEvent", name, parameters);
}
void PlovikKitDesktopNative::trackServiceEventWithValue(const std::string& name, float value) {
    Write(kEvents, "trackServiceEventWithValue", name, value);
}
// The packed text is logged as one string, just as received; it is not parsed or unpacked here.
void PlovikKitDesktopNative::trackFullServiceEvent(const std::string& name, float value, const std::string& packed) {
    Write(kEvents, "trackFullServiceEvent", name, value, packed);
}
void PlovikKitDesktopNative::trackFullSocialEvent(const std::string& name, float value, const std::string& packed) {
    Write(kEvents, "trackFullSocialEvent", name, value, packed);
}
void PlovikKitDesktopNative::setCrashReporterParam(const std::string& key, const std::string& value) {
    Write(kEvents, "setCrashReporterParam", key, value);
}
// Returns the value stored at construction, so repeated calls agree even if the system clock is
// changed meanwhile.
std::int32_t PlovikKitDesktopNative::getApplicationStartTimestamp() { return startTimestamp_; }
void PlovikKitDesktopNative::SetDebugFlag(std::int32_t flag) { Write(kLog, "SetDebugFlag", flag); }

std::string PlovikKitDesktopNative::localeLanguage() {
    // The language part of the user's locale ("de_DE.UTF-8" -> "de"); "C" and "POSIX" say nothing.
    std::string locale;
    // The first variable that is set and not empty wins, in the order POSIX gives for message
    // locales. With LC_ALL empty, LC_MESSAGES unset and LANG "pt_BR.UTF-8", the result is "pt".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    }
    // Cuts at the first region, encoding or modifier mark; without one, the whole text is kept.
    // "C.UTF-8" becomes "C" and so falls back to "en", as does an environment with no locale set.
    const std::string lang = locale.substr(0, locale.find_first_of("_.@"));
    if (lang.empty() || lang == "C" || lang == "POSIX") return "en";
    return lang;
}
