/*
 * Implements the recording fakes and the fixture that puts them in place of the SDK's native and
 * device layers. SetUp creates a temporary data folder and both fakes, Install makes them current
 * and loads an empty scene, and TearDown undoes this in reverse. Restart repeats only the engine
 * and install part, so files and fakes carry over as they would for a new process on the same
 * device.
 */
#include "tests/sdk/SdkFakes.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/RuntimeInfoManager.h"

namespace sdk_test {

std::string FakeNative::localeLanguage() {
    // Lets a test play a platform whose locale call fails, by setting localeFails.
    if (localeFails) throw std::runtime_error("Locale is not reachable");
    return language;
}

std::vector<std::string> FakeNative::EventNames() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.eventName);
    return out;
}

std::vector<std::string> FakeNative::Methods() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.method);
    return out;
}

std::optional<PlovikKitInternal::EventRecord> FakeNative::Last(const std::string& name) const {
    // Searches from the newest event backwards and returns a copy, which stays valid when more
    // events are recorded.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->eventName == name) return *it;
    return std::nullopt;
}

int FakeNative::Count(const std::string& eventName) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.eventName == eventName; }));
}

int FakeNative::CountCalls(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const NativeCall& c) { return c.method == method; }));
}

void FakeDevice::RemoveCrashReport(const CrashReport& r) {
    // Time and text must both match, and reports that are equal in both are removed together.
    reports.erase(std::remove_if(reports.begin(), reports.end(),
                                 [&](const CrashReport& x) { return x.time == r.time && x.text == r.text; }),
                  reports.end());
}

void SdkTest::SetUp() {
    EngineTest::SetUp();
    // mkdtemp writes the unique name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/qs-sdk-test-XXXXXX";
    dataDir_ = mkdtemp(pattern);
    engine::DataFolder::UseForTests(dataDir_);
    engine::Settings::Set("config-host", "");
    native = std::make_shared<FakeNative>();
    device = std::make_shared<FakeDevice>();
    Install();
}

void SdkTest::TearDown() {
    PlovikKitNative::SetCurrent(nullptr);
    PlovikKitDevice::SetCurrent(nullptr);
    EngineTest::TearDown();
    engine::DataFolder::UseForTests("");
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void SdkTest::Install() {
    PlovikKitNative::SetCurrent(native);
    PlovikKitDevice::SetCurrent(device);
    LoadEmptyScene();
}

void SdkTest::Restart() {
    // The reset comes before Install, which has to put the fakes and the scene into the fresh
    // engine.
    engine::Engine::ResetForTests();
    runner = std::make_unique<engine::HeadlessRunner>();
    // Only the recordings are emptied; settings such as the language, and the device's crash
    // reports and identifier count, stay as the test left them.
    native->calls.clear();
    native->events.clear();
    Install();
}

void SdkTest::InitAndRun(int maxFrames) {
    PlovikKitApp::Init();
    // Reaching the frame limit is not reported here, so a test that depends on start-up must check
    // isInitialized itself.
    runner->RunUntil([] { return PlovikKit::isInitialized(); }, maxFrames);
}

void SdkTest::MakeRuntimeReady() {
    SdkIdentity id;
    id.appVersion = "1.0.0";
    id.vendorId = "vendor-1";
    // System and model repeat what FakeDevice returns, so both ways of getting ready describe the
    // same device.
    id.operatingSystem = "TestOS 1";
    id.deviceModel = "Test Phone";
    id.language = "en";
    PlovikKitInternal::RuntimeInfoManager::SetReadyForTests(id);
}

bool SdkTest::RunRealtimeUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        runner->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void SdkTest::WriteData(const std::string& name, const std::string& text) const {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next line reads it; an existing file is overwritten.
    std::ofstream(DataPath(name), std::ios::binary) << text;
}

}  // namespace sdk_test
