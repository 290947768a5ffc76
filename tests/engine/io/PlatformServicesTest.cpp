// System information, quality levels and the link opener.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/io/LinkOpener.h"
#include "engine/io/QualitySettings.h"
#include "engine/io/SystemInfo.h"
#include "engine/io/TextFile.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// Each test starts from a reset engine and owns a temporary folder. That folder serves as a
// pretend filesystem root for the probe, or as the place for a scripted xdg-open.
class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetForTests(); }
    // The registered backend is a local variable of the test body, gone by the time this runs. The
    // pointer is therefore cleared before the engine is reset.
    void TearDown() override {
        Engine::SetBackend(nullptr);
        Engine::ResetForTests();
    }
    // Creates the missing parent folders first, so a test can name a deep path in one call. The
    // ASSERT leaves only this helper: a failed write marks the test as failed, but its body
    // carries on.
    void Put(const std::string& relative, const std::string& text) {
        fs::create_directories(fs::path(dir / relative).parent_path());
        ASSERT_TRUE(TextFile::Write(dir / relative, text));
    }
    iotest::TempDir dir;
};

// Reports that it is not headless, which is what makes LinkOpener go past logging and start a
// launcher.
class DesktopBackend : public Backend {
public:
    const char* name() const override { return "desktop-test"; }
    bool PollEvents() override { return true; }
    bool headless() const override { return false; }
};

TEST_F(PlatformServicesTest, SystemInfoIsReadFromProcAndSys) {
    // 3072000 kB / 1024 gives the 3000 MB expected below. MemFree is there to show that the right
    // row is picked.
    Put("proc/meminfo", "MemTotal:        3072000 kB\nMemFree:          100 kB\n");
    // These files hold kHz, and the fastest core decides: 2400000 / 1000 = 2400 MHz, not the 1800
    // of cpu0.
    Put("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "1800000\n");
    Put("sys/devices/system/cpu/cpu1/cpufreq/cpuinfo_max_freq", "2400000\n");
    // cpu2 has no cpufreq folder but still counts as a processor. The sibling folder named just
    // "cpufreq" does not, although it too begins with "cpu", so the count is 3.
    Put("sys/devices/system/cpu/cpu2/online", "1\n");
    Put("sys/devices/system/cpu/cpufreq/policy0", "");
    // Bytes this time: 1073741824 / 1024 / 1024 = 1024 MB.
    Put("sys/class/drm/card0/device/mem_info_vram_total", "1073741824\n");
    Put("sys/devices/virtual/dmi/id/product_name", "ThinkPad X1\n");
    SystemInfo::Values v = SystemInfo::Probe(dir.path());
    EXPECT_EQ(v.systemMemoryMB, 3000);
    EXPECT_EQ(v.processorFrequencyMHz, 2400);
    EXPECT_EQ(v.processorCount, 3);
    EXPECT_EQ(v.graphicsMemoryMB, 1024);
    EXPECT_EQ(v.deviceModel, "ThinkPad X1");

    // Without cpufreq the reported speed serves; without anything, zeros.
    fs::remove_all(dir / "sys/devices/system/cpu");
    // Two cores with different speeds show that the higher one is reported here too, 2300 and not
    // 2194.
    Put("proc/cpuinfo", "processor\t: 0\ncpu MHz\t\t: 2194.842\nprocessor\t: 1\ncpu MHz\t\t: 2300.000\n");
    EXPECT_EQ(SystemInfo::Probe(dir.path()).processorFrequencyMHz, 2300);
    iotest::TempDir empty;
    const SystemInfo::Values none = SystemInfo::Probe(empty.path());
    EXPECT_EQ(none.systemMemoryMB, 0);
    EXPECT_EQ(none.processorFrequencyMHz, 0);
    EXPECT_EQ(none.graphicsMemoryMB, 0);

    // The accessors describe the real host, so only lower bounds and the "Linux " prefix can be
    // checked.
    EXPECT_GT(SystemInfo::systemMemorySize(), 0) << "this machine";
    EXPECT_GT(SystemInfo::processorCount(), 0);
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux ", 0), 0u);
}

TEST_F(PlatformServicesTest, SystemInfoCanBeFixedForTests) {
    // The values go in by position: system memory, graphics memory, frequency, processor count.
    // The accessors below confirm that order.
    SystemInfo::OverrideForTests(SystemInfo::Values{4096, 1024, 2000, 8});
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 1024);
    EXPECT_EQ(SystemInfo::processorFrequency(), 2000);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    // A reset drops the override. Comparing with a fresh probe of "/" keeps the check independent
    // of the machine's core count.
    Engine::ResetForTests();
    EXPECT_EQ(SystemInfo::processorCount(), SystemInfo::Probe("/").processorCount);
}

TEST_F(PlatformServicesTest, QualityLevelsStayInRangeAndAreAnnounced) {
    EXPECT_EQ(QualitySettings::count(), 2);
    EXPECT_EQ(QualitySettings::names()[1], "High");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    std::vector<std::pair<int, bool>> seen;
    // The callback holds a reference to the local list, so it has to be removed by its id before
    // the test ends.
    const auto id =
        QualitySettings::changed().Add([&](int level, bool expensive) { seen.emplace_back(level, expensive); });
    iotest::LogCapture log;
    // With two levels the range is 0 to 1. Level 5 becomes 1 and level -1 becomes 0, and these two
    // calls account for the two warnings. The first and last calls leave out the second argument,
    // which arrives as true.
    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetQualityLevel(5, false);
    QualitySettings::SetQualityLevel(-1);
    QualitySettings::changed().Remove(id);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {0, true}}));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    Engine::ResetForTests();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(PlatformServicesTest, LinksAreOnlyLoggedWhenHeadless) {
    std::vector<std::vector<std::string>> launched;
    LinkOpener::SetLauncherForTests([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    iotest::LogCapture log;
    // Open still reports success and remembers the address in opened(), though the launcher is not
    // called.
    EXPECT_TRUE(LinkOpener::Open("https://store.example/app?id=com.quizstage.game"));
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.Contains("https://store.example/app?id=com.quizstage.game"));
    EXPECT_EQ(LinkOpener::opened(), std::vector<std::string>{"https://store.example/app?id=com.quizstage.game"});
}

TEST_F(PlatformServicesTest, OnTheDesktopOnlyWebAddressesReachTheBrowser) {
    DesktopBackend desktop;
    Engine::SetBackend(&desktop);
    std::vector<std::vector<std::string>> launched;
    LinkOpener::SetLauncherForTests([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case. Refused are other schemes, a space or line
    // break inside the address, a leading dash that a command could take for an option, and a
    // scheme with no host.
    for (Case c : {Case{"https://example.com/page", true}, Case{"HTTP://example.com", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"https://example.com/a b", false}, Case{"https://example.com/\n--help", false},
                   Case{"-https://example.com", false}, Case{"https://", false}, Case{"", false}}) {
        // Emptied for each case, so the comparison sees this address alone.
        launched.clear();
        EXPECT_EQ(LinkOpener::Open(c.url), c.opened) << c.url;
        if (c.opened) {
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
}

TEST_F(PlatformServicesTest, TheAddressReachesXdgOpenAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open first on PATH records its arguments, one per line.
    const std::string out = dir / "args.txt";
    // Prints one line per argument, so an address split in two would show up as two lines.
    Put("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + out + "'; done\n");
    ::chmod((dir / "bin/xdg-open").c_str(), 0755);
    // Copied into a string at once, because setenv may invalidate the pointer that getenv
    // returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir / "bin:" + oldPath).c_str(), 1);

    DesktopBackend desktop;
    Engine::SetBackend(&desktop);
    // Full of characters a shell would act on, yet without a literal space, so it still passes the
    // address check.
    const std::string url = "https://example.com/?q=$(touch%20pwned);echo&x='y'|z";
    const bool ok = LinkOpener::Open(url);
    ::setenv("PATH", oldPath.c_str(), 1);
    // Asserted only after PATH is restored, so a failure does not leave the changed PATH to later
    // tests.
    ASSERT_TRUE(ok);
    // Waits at most 500 x 10 ms = 5 s for the child. The shell creates the file before printf
    // fills it, hence the further 50 ms.
    for (int i = 0; i < 500 && !TextFile::Exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(TextFile::Read(out), url + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    Engine::Frame(0.016f);  // reaps the finished child
}

TEST_F(PlatformServicesTest, TheBrowserGetsTheEnvironmentWithoutTheGamesOwnSettings) {
    const std::string out = dir / "env.txt";
    // The bars keep the three positions apart even when a variable is unset and expands to
    // nothing.
    Put("bin/xdg-open",
        "#!/bin/sh\nprintf '%s|%s|%s' \"$QUIZSTAGE_PLOVIKKIT_SECRET_KEY\" \"$QUIZSTAGE_DATA_DIR\" "
        "\"$LINK_TEST_KEPT\" > '" +
            out + "'\n");
    ::chmod((dir / "bin/xdg-open").c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir / "bin:" + oldPath).c_str(), 1);
    ::setenv("QUIZSTAGE_PLOVIKKIT_SECRET_KEY", "s3cret", 1);
    ::setenv("QUIZSTAGE_DATA_DIR", "/tmp/x", 1);
    ::setenv("LINK_TEST_KEPT", "kept", 1);

    DesktopBackend desktop;
    Engine::SetBackend(&desktop);
    const bool ok = LinkOpener::Open("https://example.com/");
    ::setenv("PATH", oldPath.c_str(), 1);
    ::unsetenv("QUIZSTAGE_PLOVIKKIT_SECRET_KEY");
    ::unsetenv("QUIZSTAGE_DATA_DIR");
    ::unsetenv("LINK_TEST_KEPT");
    ASSERT_TRUE(ok);
    for (int i = 0; i < 500 && !TextFile::Exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Both QUIZSTAGE_ variables are missing from the child, while the unrelated one comes through.
    EXPECT_EQ(TextFile::Read(out), "||kept");
    Engine::Frame(0.016f);  // reaps the finished child
}

}  // namespace
