// CommandLine: one table of a program's options, from which the command line is
// checked before anything starts and the help text (a Markdown table, the same
// one the README shows) is printed, so that the two never drift apart.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct OptionDef {
    enum class Kind { Switch, Int, Size, Text, Url, Number };
    std::string name;  // without the leading dashes
    Kind kind = Kind::Switch;
    std::string argument;      // the value's placeholder in the help ("N", "WxH", "FILE")
    std::string fallback;      // what applies without the option, as the help shows it
    std::string meaning;       // one line; states the accepted range
    int min = 0, max = 0;      // Int: inclusive range; Size: each side's range
    double low = 0, high = 0;  // Number: inclusive range of a decimal number
};

class CommandLine {
public:
    struct Result {
        int exitCode = 0;    // 0: go on; otherwise exit with this code
        bool exit = false;   // --help or --version was handled, or an error
        std::string output;  // for stdout (help, version)
        std::string error;   // for stderr
    };

    // Checks every argument against the table: unknown options, missing or bad
    // values are an error naming the option and what it accepts. --help and
    // --version are always known.
    static Result Check(const std::vector<std::string>& args, const std::vector<OptionDef>& table,
                        const std::string& program, const std::string& version);
    // The value of one option, checked; empty when it is fine.
    static std::string CheckValue(const OptionDef& option, const std::string& value);
    // The options table as Markdown: "| option | default | meaning |".
    static std::string HelpTable(const std::vector<OptionDef>& table);
    // The same options for a terminal: each option on a line of its own, its
    // meaning and default below it wrapped to `width` columns (0: the
    // terminal's width, from COLUMNS or the terminal itself, else 80).
    static std::string Usage(const std::string& program, const std::vector<OptionDef>& table, int width = 0);
    static int TerminalWidth();
    // An http:// or https:// address: a host name, an IPv4 address or a
    // bracketed IPv6 one, an optional port from 1 to 65535, and no spaces or
    // control characters anywhere.
    static bool IsHttpUrl(const std::string& text);
    // A switch given in the environment: 1, true, yes, on, 0, false, no, off
    // (any case) or empty; empty when fine, else a message naming `envName`.
    static std::string CheckSwitchValue(const std::string& envName, const std::string& value);
    // "WxH" within [min, max] on each side.
    static bool ParseSize(const std::string& text, int min, int max, int& width, int& height);
};

}  // namespace engine
