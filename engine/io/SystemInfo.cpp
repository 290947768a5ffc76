/*
 * Collects hardware and system facts from kernel text files, sysconf and uname, and keeps one
 * result for the process. The getters all go through values(), which returns the test override
 * when one is set and otherwise the cached probe, made on first use. Probe neither reads nor fills
 * that cache, so it can be run on another root without side effects on the getters. A graphics
 * size from the backend may arrive before or after the probe and replaces only a zero.
 */
#include "engine/io/SystemInfo.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/NumberText.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

struct State {
    std::optional<SystemInfo::Values> machine;
    std::optional<SystemInfo::Values> overridden;
    int backendGraphicsMB = 0;
    bool listening = false;
};
State& S() {
    static State s;
    return s;
}

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Past this check a last non-blank character is sure to exist, so the length below cannot
    // wrap.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::optional<long long> ReadNumber(const std::string& path) {
    auto text = TextFile::Read(path);
    if (!text) return std::nullopt;
    return NumberText::ParseInt(*text);
}

// "MemTotal:       16314588 kB"
int MemoryMB(const std::string& root) {
    auto text = TextFile::Read(root + "/proc/meminfo");
    if (!text) return 0;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // 9 is the length of "MemTotal:". The cut at the next space drops the unit, and 16314588
        // kB / 1024 then gives 15932 MB.
        std::string number = Trim(line.substr(9));
        number = number.substr(0, number.find(' '));
        auto kb = NumberText::ParseInt(number);
        return kb ? static_cast<int>(*kb / 1024) : 0;
    }
    return 0;
}

int ProcessorMHz(const std::string& root) {
    long long best = 0;
    std::error_code ec;
    for (const auto& cpu : fs::directory_iterator(root + "/sys/devices/system/cpu", ec)) {
        // Entries without this file are passed over. It counts in kHz, so 4200000 becomes 4200.
        if (auto khz = ReadNumber(cpu.path().string() + "/cpufreq/cpuinfo_max_freq"))
            best = std::max(best, *khz / 1000);
    }
    if (best > 0) return static_cast<int>(best);
    // Virtual machines often have no cpufreq: the reported speed is the next best.
    auto text = TextFile::Read(root + "/proc/cpuinfo");
    if (!text) return 0;
    std::istringstream in(*text);
    std::string line;
    double mhz = 0;
    while (std::getline(in, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (auto v = NumberText::ParseDouble(line.substr(colon + 1))) mhz = std::max(mhz, *v);
    }
    // Rounds to the nearest: 2799.6 gives 2800, and when no speed was found 0.5 is cut to 0.
    return static_cast<int>(mhz + 0.5);
}

int GraphicsMB(const std::string& root) {
    long long best = 0;
    std::error_code ec;
    for (const auto& card : fs::directory_iterator(root + "/sys/class/drm", ec)) {
        if (auto bytes = ReadNumber(card.path().string() + "/device/mem_info_vram_total"))
            best = std::max(best, *bytes / (1024 * 1024));
    }
    return static_cast<int>(best);
}

void Listen() {
    // values() comes here on each call; the flag keeps the reset handler from being added again.
    if (S().listening) return;
    S().listening = true;
    Engine::resetting().Add([] { S().overridden.reset(); });
}
}  // namespace

SystemInfo::Values SystemInfo::Probe(const std::string& root) {
    Values v;
    v.systemMemoryMB = MemoryMB(root);
    v.graphicsMemoryMB = GraphicsMB(root);
    v.processorFrequencyMHz = ProcessorMHz(root);
    // sysconf and uname can only describe the running machine, so under another root the cores are
    // counted from folder names and operatingSystem stays empty.
    if (root == "/" || root.empty()) {
        v.processorCount = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
        utsname u{};
        if (::uname(&u) == 0) v.operatingSystem = Str(u.sysname, " ", u.release);
    } else {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(root + "/sys/devices/system/cpu", ec)) {
            const std::string name = e.path().filename().string();
            // cpu0 and cpu12 count; the bare name cpu does not, nor does cpufreq, whose rest is no
            // number.
            if (name.size() > 3 && name.rfind("cpu", 0) == 0 && NumberText::ParseInt(name.substr(3)))
                ++v.processorCount;
        }
    }
    if (auto model = TextFile::Read(root + "/sys/devices/virtual/dmi/id/product_name")) v.deviceModel = Trim(*model);
    return v;
}

// The reference points into the shared state, so one taken during an override must not be kept
// past the reset or the next override.
const SystemInfo::Values& SystemInfo::values() {
    Listen();
    State& s = S();
    if (s.overridden) return *s.overridden;
    if (!s.machine) s.machine = Probe("/");
    if (s.machine->graphicsMemoryMB == 0) s.machine->graphicsMemoryMB = s.backendGraphicsMB;
    return *s.machine;
}

int SystemInfo::systemMemorySize() { return values().systemMemoryMB; }
int SystemInfo::graphicsMemorySize() { return values().graphicsMemoryMB; }
int SystemInfo::processorFrequency() { return values().processorFrequencyMHz; }
int SystemInfo::processorCount() { return values().processorCount; }
const std::string& SystemInfo::operatingSystem() { return values().operatingSystem; }
const std::string& SystemInfo::deviceModel() { return values().deviceModel; }

void SystemInfo::SetGraphicsMemoryFromBackend(int megabytes) {
    S().backendGraphicsMB = std::max(0, megabytes);
    if (S().machine && S().machine->graphicsMemoryMB == 0) S().machine->graphicsMemoryMB = S().backendGraphicsMB;
}

void SystemInfo::OverrideForTests(std::optional<Values> values) {
    Listen();
    S().overridden = std::move(values);
}

}  // namespace engine
