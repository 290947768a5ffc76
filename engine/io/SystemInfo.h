// SystemInfo: what the machine offers, read once from /proc and /sys:
// memory sizes, processor frequency and count, operating system and model.
// A value that cannot be found reads as 0 (or an empty text).
#pragma once
#include <optional>
#include <string>

namespace engine {

class SystemInfo {
public:
    struct Values {
        int systemMemoryMB = 0;
        // Dedicated video memory where the kernel reports it (amdgpu and
        // others), else what the graphics backend reported, else 0.
        int graphicsMemoryMB = 0;
        int processorFrequencyMHz = 0;  // the highest a core reaches
        int processorCount = 0;
        std::string operatingSystem;  // "Linux 6.1.0-13-amd64"
        std::string deviceModel;      // the machine's product name, when known
    };

    static int systemMemorySize();
    static int graphicsMemorySize();
    static int processorFrequency();
    static int processorCount();
    static const std::string& operatingSystem();
    static const std::string& deviceModel();
    static const Values& values();

    // The desktop backend tells what the graphics driver reports.
    static void SetGraphicsMemoryFromBackend(int megabytes);
    // Reads the machine as seen below `root` ("/" normally; a fake tree in tests).
    static Values Probe(const std::string& root);
    // Tests: fixed values instead of the machine's; nullopt for the machine again.
    static void OverrideForTests(std::optional<Values> values);
};

}  // namespace engine
