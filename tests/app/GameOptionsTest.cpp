// The game's command line: good and bad command lines give the right exit and
// message before anything starts, and README.md shows the very table --help prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "app/GameOptions.h"

namespace {

// One command line and the answer expected for it.
struct Case {
    std::vector<std::string> args;
    int exitCode;
    // Kept apart from the exit code because --help and --version end the program with 0, while an
    // accepted command line also has 0 but goes on.
    bool exits;
    std::string inMessage;  // in stderr for errors, stdout otherwise
};

// Checks the option rules in this process, without starting a game. The table covers both ways to
// give a value, the ends of a range (16x16384 is the smallest width with the greatest height),
// numbers outside it or too long for an int, an option where a value should be (`--frames
// --headless`), and an address without a host.
TEST(GameOptionsTest, CommandLinesAreAcceptedOrRefusedWithAMessageNamingTheOption) {
    const std::vector<Case> cases = {
        {{}, 0, false, ""},
        {{"--headless", "--frames", "600", "--fast"}, 0, false, ""},
        {{"--frames=120", "--size", "960x540", "--screenshot", "shot.png"}, 0, false, ""},
        {{"--config-host", "https://config.example.com", "--store-url", "http://store.example.com/x"}, 0, false, ""},
        {{"--size", "16x16384"}, 0, false, ""},
        {{"--help"}, 0, true, "  --frames N\n"},
        {{"--headless", "--help"}, 0, true, "Usage: quizstage"},
        {{"--version"}, 0, true, "quizstage 1."},
        {{"--framse", "10"}, 2, true, "unknown option '--framse'"},
        {{"--bogus"}, 2, true, "unknown option '--bogus'"},
        {{"frames"}, 2, true, "unexpected argument 'frames'"},
        {{"--frames", "abc"}, 2, true, "--frames: 'abc' is not accepted; it takes a whole number from 1 to"},
        {{"--frames", "-5"}, 2, true, "--frames: '-5'"},
        {{"--frames", "0"}, 2, true, "--frames: '0'"},
        {{"--frames", "99999999999"}, 2, true, "--frames"},
        {{"--frames"}, 2, true, "--frames needs a value"},
        {{"--frames", "--headless"}, 2, true, "--frames needs a value"},
        {{"--size", "0x0"}, 2, true, "--size: '0x0' is not accepted; it takes WIDTHxHEIGHT, each from 16 to 16384"},
        {{"--size", "540"}, 2, true, "--size: '540'"},
        {{"--size", "540x960x2"}, 2, true, "--size"},
        {{"--config-host", "ftp://example.com"},
         2,
         true,
         "--config-host: 'ftp://example.com' is not accepted; it takes an http:// or https:// address"},
        {{"--store-url", "https://"}, 2, true, "--store-url"},
        {{"--headless=yes"}, 2, true, "--headless takes no value"},
        {{"--screenshot="}, 2, true, "--screenshot"},
        {{"--ad-fill", "0.25", "--ad-latency", "0", "--ad-revenue", "1.5", "--conversion-host", "http://127.0.0.1:9"},
         0,
         false,
         ""},
        {{"--ad-fill", "1.5"}, 2, true, "--ad-fill: '1.5' is not accepted; it takes a number from 0 to 1"},
        {{"--ad-latency", "soon"}, 2, true, "--ad-latency: 'soon'"},
        {{"--ad-revenue", "nan"}, 2, true, "--ad-revenue: 'nan'"},
    };
    for (const auto& c : cases) {
        std::string line;
        // Rebuilds the command line for the failure messages, as the loop goes on after a failed
        // case.
        for (const auto& a : c.args) line += a + " ";
        const auto r = app::CheckGameOptions(c.args);
        EXPECT_EQ(r.exit, c.exits) << line;
        EXPECT_EQ(r.exitCode, c.exitCode) << line;
        // Any non-zero code means that the text is in `error`, otherwise in `output`. An accepted
        // line expects "", which find locates at 0 in any text, so that check passes whatever the
        // output is.
        const std::string& text = c.exitCode ? r.error : r.output;
        EXPECT_NE(text.find(c.inMessage), std::string::npos) << line << "\n" << text;
        if (c.exitCode) {
            EXPECT_NE(r.error.find("--help"), std::string::npos) << "errors point to --help: " << line;
        }
    }
}

// The variable is set for the whole test process, so it is removed at the end; otherwise later
// tests in the same process would be refused for it.
TEST(GameOptionsTest, BadValuesInTheEnvironmentAreRefusedToo) {
    ::setenv("QUIZSTAGE_FRAMES", "abc", 1);
    // No arguments at all, so the refusal can come from the variable alone, and the message must
    // name it and not --frames.
    auto r = app::CheckGameOptions({});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.error.find("QUIZSTAGE_FRAMES"), std::string::npos) << r.error;
    // The command line wins over the environment.
    r = app::CheckGameOptions({"--frames", "10"});
    // The variable still holds "abc" here, so a 0 shows that a bad value is not even complained
    // about once the command line gives its own.
    EXPECT_EQ(r.exitCode, 0) << r.error;
    ::unsetenv("QUIZSTAGE_FRAMES");
}

// Guards the wording of the help, not the checking: an option added with a number or a size must
// give its range as "from ... to ...", and an address must mention http.
TEST(GameOptionsTest, EveryValuedOptionStatesWhatItAccepts) {
    for (const auto& o : app::GameOptions()) {
        if (o.kind == engine::OptionDef::Kind::Int || o.kind == engine::OptionDef::Kind::Size ||
            o.kind == engine::OptionDef::Kind::Number) {
            EXPECT_NE(o.meaning.find(" to "), std::string::npos) << o.name << " states its range";
        }
        if (o.kind == engine::OptionDef::Kind::Url) {
            EXPECT_NE(o.meaning.find("http"), std::string::npos) << o.name;
        }
        // Asked of every kind, also those without a range, such as plain flags and texts.
        EXPECT_FALSE(o.meaning.empty()) << o.name;
    }
}

TEST(GameOptionsTest, TheReadmeShowsTheTableThatHelpPrints) {
    // The README is looked for one level above the assets folder, so the test depends on that
    // layout and not on the folder it is run from.
    std::ifstream in(std::string(QS_ASSETS_DIR) + "/../README.md");
    ASSERT_TRUE(in) << "README.md not found";
    std::stringstream text;
    text << in.rdbuf();
    // Built from the same list that the command line is checked against, so a changed option or
    // meaning alters this text at once.
    const std::string table = engine::CommandLine::HelpTable(app::GameOptions());
    // The table must appear in one piece and character for character; a changed space or line
    // break in the README is enough to fail.
    EXPECT_NE(text.str().find(table), std::string::npos)
        << "README.md's options table differs from --help; paste this in its place:\n"
        << table;
}

}  // namespace
