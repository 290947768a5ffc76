/*
 * Checks where the game keeps its data and finds its assets, against real folders, environment
 * variables and processes. Settings::Init supplies the command line, EnvGuard the environment, and
 * DataFolder::Init then picks, creates and locks a folder; it returns an empty text on success and
 * a reason on failure. A folder named by option must work or be reported, while a default one may
 * give way to a temporary folder. Settings and DataFolder are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/TextFile.h"
#include "tests/engine/io/IoTestSupport.h"
#include "BuildPaths.h"

namespace {
using engine::DataFolder;
using engine::Settings;
namespace fs = std::filesystem;

// Sets or clears environment variables for one test and puts them back after.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        // Just the first call for a name saves its value. The table test sets the same three
        // variables six times, and a later save would record a test value as the original.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // Copied into a string, since the pointer from getenv may not survive the next setenv.
            // An empty optional means the variable was unset, which differs from being set to an
            // empty text.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        Settings::Clear();
    }
    // Runs before the members are destroyed, so the reset still sees the test's environment and
    // folder. The option is cleared first, so that the reset finds no --data-dir in Settings.
    void TearDown() override {
        Settings::Clear();
        engine::Engine::ResetForTests();
    }
    EnvGuard env;
    iotest::TempDir dir;
};

// Each row drops or spoils the source that won before it. A relative or empty XDG_DATA_HOME counts
// as unset, and a trailing slash is dropped: "/env/dir/" gives "/env/dir", and "/home/p/" gives no
// double slash.
TEST_F(DataFolderTest, CommandLineThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* commandLine;
        const char* environment;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/cmd/dir", "/env/dir", "/xdg", "/home/p", "/cmd/dir"},
        {nullptr, "/env/dir/", "/xdg", "/home/p", "/env/dir"},
        {nullptr, nullptr, "/xdg", "/home/p", "/xdg/quizstage"},
        {nullptr, nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/quizstage"},
        {nullptr, nullptr, nullptr, "/home/p", "/home/p/.local/share/quizstage"},
        {nullptr, nullptr, "", "/home/p/", "/home/p/.local/share/quizstage"},
    };
    for (const Case& c : cases) {
        // Each Init replaces the earlier arguments; otherwise "/cmd/dir" from the first row would
        // win in the rows after it.
        Settings::Init(c.commandLine ? std::vector<std::string>{"--data-dir", c.commandLine}
                                     : std::vector<std::string>{});
        env.Set("QUIZSTAGE_DATA_DIR", c.environment);
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(DataFolder::PlayerFolder(), c.expected) << c.expected;
    }
}

TEST_F(DataFolderTest, HeadlessRunsGetAFreshTemporaryFolderUnlessOneIsGiven) {
    // Keeps a value from the developer's own shell from deciding the result.
    env.Set("QUIZSTAGE_DATA_DIR", nullptr);
    DataFolder::Init(true);
    const std::string first = DataFolder::path();
    EXPECT_TRUE(DataFolder::isTemporary());
    EXPECT_TRUE(fs::is_directory(first));
    // Empty also means that no lock file is put into a temporary folder.
    EXPECT_TRUE(fs::is_empty(first));
    // Puts a file inside, so the reset has to remove a folder that is not empty.
    ASSERT_TRUE(engine::TextFile::Write(DataFolder::PathOf("prefs.json"), "{}"));

    // A reset between tests throws the temporary folder away.
    const int generation = DataFolder::generation();
    engine::Engine::ResetForTests();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_NE(DataFolder::path(), first);
    // The number changes along with the folder, so code that remembers it can tell that a path it
    // kept is out of date.
    EXPECT_NE(DataFolder::generation(), generation);

    Settings::Init({"--data-dir", dir / "chosen"});
    DataFolder::Init(true);
    EXPECT_EQ(DataFolder::path(), dir / "chosen");
    EXPECT_FALSE(DataFolder::isTemporary());
    // The folder did not exist before; Init makes it.
    EXPECT_TRUE(fs::is_directory(dir / "chosen"));
    engine::Engine::ResetForTests();
    EXPECT_EQ(DataFolder::path(), dir / "chosen") << "a chosen folder survives resets";
}

TEST_F(DataFolderTest, ADefaultFolderThatCannotBeMadeFallsBackToATemporaryOne) {
    ASSERT_TRUE(engine::TextFile::Write(dir / "file", "not a folder"));
    // The base is a plain file, so no quizstage folder can be made below it.
    env.Set("XDG_DATA_HOME", (dir / "file").c_str());
    env.Set("QUIZSTAGE_DATA_DIR", nullptr);
    Settings::Init({});
    iotest::LogCapture log;
    // No reason is returned, because the fallback lets the game go on; the failure shows up as an
    // error in the log instead.
    EXPECT_EQ(DataFolder::Init(false), "");
    EXPECT_TRUE(DataFolder::isTemporary());
    EXPECT_TRUE(fs::is_directory(DataFolder::path()));
    EXPECT_GE(log.Count(engine::LogType::Error), 1);
}

TEST_F(DataFolderTest, AGivenFolderThatCannotBeUsedIsAnErrorNamingTheOption) {
    ASSERT_TRUE(engine::TextFile::Write(dir / "file", "not a folder"));
    fs::create_directory(dir / "locked");
    // Can be listed and entered but not written to, so the folder exists and yet is of no use.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // An existing plain file, a path that runs through a file, and a device.
    std::vector<std::string> folders = {dir / "file", dir / "file/sub", "/dev/null"};
    if (::geteuid() != 0) folders.push_back(dir / "locked");  // root writes there anyway
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        Settings::Init({"--data-dir", folder});
        // A headless run must fail as well and not slip into a temporary folder, since the caller
        // asked for this one.
        for (bool headless : {false, true}) {
            const std::string why = DataFolder::Init(headless);
            // rfind with start 0 matches at the very beginning or not at all, so this is a prefix
            // test.
            EXPECT_EQ(why.rfind("--data-dir: ", 0), 0u) << why;
        }
    }
    EXPECT_EQ(engine::TextFile::Read(dir / "file"), "not a folder");
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST_F(DataFolderTest, AFolderLockedByAnotherProcessIsRefusedUntilThatProcessEnds) {
    const std::string folder = dir / "shared";
    Settings::Init({"--data-dir", folder});
    ASSERT_EQ(DataFolder::Init(false), "");
    EXPECT_TRUE(fs::exists(folder + "/quizstage.lock"));
    // Another process on the folder: refused at once, and told why.
    int pipeFds[2];
    // A failed expectation in the child would not reach the parent's test result, so the child
    // sends one letter through a pipe: 'r' for refused, 'a' for anything else.
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips destructors. A normal exit path could run the
    // clean-up of the copied fixture and delete the folder the parent still uses.
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string why = DataFolder::Init(false);
        const char answer = why.find("in use by another game or simulator") != std::string::npos ? 'r' : 'a';
        if (::write(pipeFds[1], &answer, 1) != 1) ::_exit(3);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own write end, so if the child dies without an answer, read
    // returns 0 instead of blocking.
    char answer = 0;
    EXPECT_EQ(::read(pipeFds[0], &answer, 1), 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(answer, 'r');
    // The same process may choose its folder again (tests, a restart of the scene).
    EXPECT_EQ(DataFolder::Init(false), "");
}

TEST_F(DataFolderTest, StartUpRemovesTemporaryFilesOfInterruptedSavesWhoseProcessIsGone) {
    const pid_t gone = ::fork();  // a process that has ended: its pid is free
    if (gone == 0) ::_exit(0);
    // -1 would mean that fork failed. The waitpid below matters too: until it collects the child,
    // the system still lists that pid.
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = "prefs.json." + std::to_string(gone) + ".tmp";
    const std::string mine = "prefs.json." + std::to_string(::getpid()) + ".tmp";
    const std::string running = "prefs.json." + std::to_string(::getppid()) + ".tmp";  // another copy still saving
    // Another file name with the same ending: the pid before ".tmp" decides, not the name in front
    // of it.
    const std::string sdkDead = "plovikkit_zentrka_1.0.0." + std::to_string(gone) + ".tmp";
    // prefs.json first: its own write goes through the name `mine`.
    for (const std::string& name : {std::string("prefs.json"), dead, mine, running, sdkDead, std::string("notes.tmp"),
                                    std::string("prefs.json.12ab.tmp")})
        ASSERT_TRUE(engine::TextFile::Write(dir / name, "{}"));
    Settings::Init({"--data-dir", dir.path()});
    DataFolder::Init(false);
    EXPECT_FALSE(fs::exists(dir / dead));
    EXPECT_FALSE(fs::exists(dir / sdkDead));
    // Kept because the pid is alive, or because there is none: "notes.tmp" has no number and
    // "12ab" is not wholly digits.
    for (const std::string& name :
         {mine, running, std::string("prefs.json"), std::string("notes.tmp"), std::string("prefs.json.12ab.tmp")})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST_F(DataFolderTest, AssetsComeFromTheBuildFolderOrTheSetting) {
    EXPECT_EQ(engine::AssetFolder::path(), QS_ASSETS_DIR);
    ASSERT_TRUE(engine::TextFile::Write(dir / "plovikkit_key_1.0.0.json", "{\"a\":1}"));
    ASSERT_TRUE(engine::TextFile::Write(dir / "notes.txt", "hello"));
    Settings::Init({"--assets-dir", dir.path() + "/"});
    EXPECT_EQ(engine::AssetFolder::path(), dir.path());
    // The dots inside "1.0.0" must not pass for a file ending, or ".json" would not be tried.
    EXPECT_EQ(engine::AssetFolder::ReadText("plovikkit_key_1.0.0"), "{\"a\":1}") << "found without its ending";
    EXPECT_EQ(engine::AssetFolder::ReadText("notes"), "hello");
    EXPECT_EQ(engine::AssetFolder::ReadText("notes.txt"), "hello");
    EXPECT_FALSE(engine::AssetFolder::ReadText("missing").has_value());
}

}  // namespace
