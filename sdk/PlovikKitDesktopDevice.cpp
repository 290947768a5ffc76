/*
 * Answers the SDK's questions about the device from the operating system and the user's locale.
 * Current() hands out one shared device, made as a desktop device on first use unless SetCurrent
 * has put another in the slot. The language takes a longer path: the native object supplies a
 * code, which a fixed table turns into an SdkLanguage. Failures become fallback values, so these
 * queries need no error handling by the caller.
 */
#include "sdk/PlovikKitDesktopDevice.h"

#include <sys/utsname.h>

#include <map>

#include "engine/core/Random.h"
#include "sdk/PlovikKitNative.h"
#include "sdk/Singleton.h"

namespace {
using Slot = PlovikKitInternal::Singleton<PlovikKitDevice, std::shared_ptr>;
}  // namespace

PlovikKitDevice& PlovikKitDevice::Current() {
    return Slot::Get([]() -> std::shared_ptr<PlovikKitDevice> { return std::make_shared<PlovikKitDesktopDevice>(); });
}

// Replaces the shared device. The slot gives up its share of the old one, so a reference taken
// earlier from Current() may no longer be valid.
void PlovikKitDevice::SetCurrent(std::shared_ptr<PlovikKitDevice> device) { Slot::slot() = std::move(device); }

std::string PlovikKitDesktopDevice::deviceModel() {
    utsname u{};
    // uname returns nonzero on failure, and then the plain name is used; on success the machine
    // type follows, as in "Desktop x86_64".
    if (uname(&u) != 0) return "Desktop";
    return std::string("Desktop ") + u.machine;
}

std::string PlovikKitDesktopDevice::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

// Two calls give two different identifiers, so a caller that needs a stable one must keep the
// first.
std::string PlovikKitDesktopDevice::deviceUniqueIdentifier() { return engine::Guid::NewGuid().ToString(); }

SdkLanguage PlovikKitDesktopDevice::systemLanguage() {
    try {
        // A locale of "de_DE.UTF-8" reaches here as "de" and gives German. A failed call gives
        // Unknown, the same answer as a code missing from the table.
        return LanguageFromCode(PlovikKitNative::Current().localeLanguage());
    } catch (const std::exception&) {
        return SdkLanguage::Unknown;
    }
}

SdkLanguage PlovikKitDesktopDevice::LanguageFromCode(const std::string& code) {
    static const std::map<std::string, SdkLanguage> kCodes = {
        {"af", SdkLanguage::Afrikaans},  {"ar", SdkLanguage::Arabic},     {"eu", SdkLanguage::Basque},
        {"be", SdkLanguage::Belarusian}, {"bg", SdkLanguage::Bulgarian},  {"ca", SdkLanguage::Catalan},
        {"zh", SdkLanguage::Chinese},    {"cs", SdkLanguage::Czech},      {"da", SdkLanguage::Danish},
        {"nl", SdkLanguage::Dutch},      {"en", SdkLanguage::English},    {"et", SdkLanguage::Estonian},
        {"fo", SdkLanguage::Faroese},    {"fi", SdkLanguage::Finnish},    {"fr", SdkLanguage::French},
        {"de", SdkLanguage::German},     {"el", SdkLanguage::Greek},      {"he", SdkLanguage::Hebrew},
        {"hu", SdkLanguage::Hungarian},  {"is", SdkLanguage::Icelandic},  {"id", SdkLanguage::Indonesian},
        {"it", SdkLanguage::Italian},    {"ja", SdkLanguage::Japanese},   {"ko", SdkLanguage::Korean},
        {"lv", SdkLanguage::Latvian},    {"lt", SdkLanguage::Lithuanian}, {"nb", SdkLanguage::Norwegian},
        {"no", SdkLanguage::Norwegian},  {"pl", SdkLanguage::Polish},     {"pt", SdkLanguage::Portuguese},
        {"ro", SdkLanguage::Romanian},   {"ru", SdkLanguage::Russian},    {"sh", SdkLanguage::SerboCroatian},
        {"sk", SdkLanguage::Slovak},     {"sl", SdkLanguage::Slovenian},  {"es", SdkLanguage::Spanish},
        {"sv", SdkLanguage::Swedish},    {"th", SdkLanguage::Thai},       {"tr", SdkLanguage::Turkish},
        {"uk", SdkLanguage::Ukrainian},  {"vi", SdkLanguage::Vietnamese},
    };
    // The match is exact and case-sensitive: "de" is found, but "DE" and "de_DE" give Unknown.
    // Callers must cut off the region first, as localeLanguage() does.
    auto it = kCodes.find(code);
    return it == kCodes.end() ? SdkLanguage::Unknown : it->second;
}
