/*
 * Checks two static helpers of the command line: the test that accepts or refuses an http address,
 * and the help text built from an option table. Both tests are driven by tables and share no
 * state. The address cases go straight through the check, while the help text is taken apart again
 * into lines, for its width, and into words, for its content.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using engine::CommandLine;

// A correct scheme is not enough: host, brackets, port and characters all have to hold up.
TEST(CommandLineTest, AddressesAreParsedNotJustCheckedByTheirStart) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme matches in any case and the host must not be empty. A port must be digits from 1
    // to 65535, so 0, 99999, an empty one and 8o fail. Brackets must pair up around an IPv6
    // address with nothing but a port or path after them. Spaces, tabs and line breaks are refused
    // anywhere, since a line break in an address could otherwise begin a new header line.
    for (const Case& c : {Case{"http://example.com", true},
                          Case{"https://config.example.com/path?q=1#x", true},
                          Case{"HTTPS://Example.com", true},
                          Case{"http://127.0.0.1:9", true},
                          Case{"http://127.0.0.1:65535/", true},
                          Case{"http://[::1]", true},
                          Case{"http://[::1]:8080/x", true},
                          Case{"http://user@example.com/", true},
                          Case{"http://[::1", false},
                          Case{"http://::1]", false},
                          Case{"http://[]", false},
                          Case{"http://[::1]x", false},
                          Case{"http://[g::1]", false},
                          Case{"http://example.com:99999", false},
                          Case{"http://example.com:0", false},
                          Case{"http://example.com:", false},
                          Case{"http://example.com:-1", false},
                          Case{"http://example.com:8o", false},
                          Case{"http://exa mple.com", false},
                          Case{"http://example.com/a b", false},
                          Case{"http://example.com/\r\nHost: x", false},
                          Case{"http://example.com/\n", false},
                          Case{"http://exa\tmple.com", false},
                          Case{"http://", false},
                          Case{"https:///path", false},
                          Case{"http://:80", false},
                          Case{"ftp://example.com", false},
                          Case{"example.com", false},
                          Case{"http://ex<ample.com", false}}) {
        EXPECT_EQ(CommandLine::IsHttpUrl(c.url), c.ok) << c.url;
    }
}

TEST(CommandLineTest, HelpIsWrappedToTheWidthAndSaysWhatTheTableSays) {
    // The first text is longer than the widest width tried, so it has to wrap each time. The
    // second default is written in backticks here but expected without them in the help.
    const std::vector<engine::OptionDef> table = {
        {"frames", engine::OptionDef::Kind::Int, "N", "unlimited",
         "stop after N frames, from 1 to 100000000; in a window they are paced frames and this sentence goes on "
         "for a good while longer than any terminal is wide",
         1, 100000000},
        {"data-dir", engine::OptionDef::Kind::Text, "DIR", "`$XDG_DATA_HOME/quizstage`", "where the saved game lives"},
    };
    // Narrow, usual and wide: the limit holds for each line, including those that carry the option
    // names.
    for (int width : {40, 80, 200}) {
        SCOPED_TRACE(width);
        const std::string help = CommandLine::Usage("prog", table, width);
        std::istringstream lines(help);
        std::string line, words;
        while (std::getline(lines, line)) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << line;
            std::istringstream split(line);
            // Joining the words with single spaces undoes the wrapping and indentation, so a
            // phrase is found even when a line break fell inside it.
            for (std::string w; split >> w;) words += w + " ";
        }
        // The same words as the table's, in the same order.
        for (const char* text :
             {"--frames N", "stop after N frames, from 1 to 100000000; in a window",
              "longer than any terminal is wide (default: unlimited)", "--data-dir DIR",
              "where the saved game lives (default: $XDG_DATA_HOME/quizstage)", "--help", "--version"})
            EXPECT_NE(words.find(text), std::string::npos) << text << "\n" << help;
    }
}

}  // namespace
