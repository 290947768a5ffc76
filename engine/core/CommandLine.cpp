/*
 * Validates a program's arguments against a table of options and prints that table as help. Check
 * walks the arguments once, looks each name up and hands its value to CheckValue, which picks the
 * parser for the option's kind; the first problem ends the walk. The result carries no option
 * values, only whether to exit, with which code and what to print. HelpTable and Usage render the
 * same table as Markdown and as wrapped terminal text.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sys/ioctl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The whole text must be consumed, so "1.5x" fails. from_chars ignores the locale, so the decimal
// separator is a point everywhere; it also reads "inf" and "nan", which the isfinite test turns
// away.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

// Takes an optional minus and digits only: a leading plus or space, trailing characters as in
// "12px", and values too large for an int all fail.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Words the accepted values for error messages; keep each case in step with the test CheckValue
// makes for that kind.
std::string Accepts(const OptionDef& s) {
    switch (s.kind) {
        case OptionDef::Kind::Int: return Str("a whole number from ", s.min, " to ", s.max);
        case OptionDef::Kind::Number: return Str("a number from ", s.low, " to ", s.high);
        case OptionDef::Kind::Size:
            return Str("WIDTHxHEIGHT, each from ", s.min, " to ", s.max, " (for example 540x960)");
        case OptionDef::Kind::Url: return "an http:// or https:// address";
        case OptionDef::Kind::Text: return Str("a ", s.argument.empty() ? "value" : s.argument);
        case OptionDef::Kind::Switch: return "no value";
    }
    return "";
}

const OptionDef* FindOption(const std::vector<OptionDef>& table, const std::string& name) {
    for (const auto& s : table)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// Writes width and height only on success. Splits at the first lower-case x, so "540x960x2" leaves
// "960x2" for the height, which ParseInt refuses.
bool CommandLine::ParseSize(const std::string& text, int min, int max, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
    if (w < min || h < min || w > max || h > max) return false;
    width = w;
    height = h;
    return true;
}

std::string CommandLine::CheckValue(const OptionDef& s, const std::string& value) {
    bool ok = true;
    switch (s.kind) {
        case OptionDef::Kind::Switch: ok = true; break;
        case OptionDef::Kind::Int: {
            int v = 0;
            ok = ParseInt(value, v) && v >= s.min && v <= s.max;
            break;
        }
        case OptionDef::Kind::Number: {
            double v = 0;
            ok = ParseNumber(value, v) && v >= s.low && v <= s.high;
            break;
        }
        case OptionDef::Kind::Size: {
            int w = 0, h = 0;
            ok = ParseSize(value, s.min, s.max, w, h);
            break;
        }
        case OptionDef::Kind::Url: ok = IsHttpUrl(value); break;
        case OptionDef::Kind::Text: ok = !value.empty(); break;
    }
    if (ok) return "";
    return Str("--", s.name, ": '", value, "' is not accepted; it takes ", Accepts(s));
}

CommandLine::Result CommandLine::Check(const std::vector<std::string>& args, const std::vector<OptionDef>& table,
                                       const std::string& program, const std::string& version) {
    Result r;
    // Code 2 marks a usage error, while help and version leave the exit code at 0.
    auto fail = [&](const std::string& message) {
        r.exit = true;
        r.exitCode = 2;
        r.error = Str(program, ": ", message, "\nTry '", program, " --help' for the options.\n");
        return r;
    };
    // Order matters: --help after a bad argument is never reached, and the error is returned
    // instead.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            r.exit = true;
            r.output = Usage(program, table);
            return r;
        }
        if (arg == "--version") {
            r.exit = true;
            r.output = Str(program, " ", version, "\n");
            return r;
        }
        // The size test refuses a bare "--", which has no name after it. Single-dash arguments
        // other than -h end here too.
        if (arg.rfind("--", 0) != 0 || arg.size() <= 2) return fail(Str("unexpected argument '", arg, "'"));
        std::string name = arg.substr(2), value;
        bool hasValue = false;
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        const OptionDef* option = FindOption(table, name);
        if (!option) return fail(Str("unknown option '--", name, "'"));
        if (option->kind == OptionDef::Kind::Switch) {
            if (hasValue) return fail(Str("--", name, " takes no value"));
            continue;
        }
        if (!hasValue) {
            // A value may itself start with a dash (a negative number), never with two.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return fail(Str("--", name, " needs a value: ", Accepts(*option)));
            // Consumes the next argument as the value, so the loop does not check it as an option.
            value = args[++i];
        }
        // "--name=" arrives here with an empty value, which every kind other than Switch refuses.
        if (auto e = CheckValue(*option, value); !e.empty()) return fail(e);
    }
    return r;
}

std::string CommandLine::HelpTable(const std::vector<OptionDef>& table) {
    std::string out = "| option | default | meaning |\n|---|---|---|\n";
    for (const auto& s : table) {
        const std::string opt = s.argument.empty() ? Str("`--", s.name, "`") : Str("`--", s.name, " ", s.argument, "`");
        out += Str("| ", opt, " | ", s.fallback, " | ", s.meaning, " |\n");
    }
    // These two are answered by Check before any lookup, so they are not in the table and are
    // added by hand, as in Usage.
    out += "| `--help` | | print this table and exit |\n| `--version` | | print the version and exit |\n";
    return out;
}

// Peels the address from the outside in: scheme, then authority, then host and port. Path, query
// and fragment only have to pass the scan for spaces and control characters.
bool CommandLine::IsHttpUrl(const std::string& text) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::size_t start = 0;
    if (lower(text.substr(0, 7)) == "http://")
        start = 7;
    else if (lower(text.substr(0, 8)) == "https://")
        start = 8;
    else
        return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::string authority = text.substr(start, text.find_first_of("/?#", start) - start);
    // Drops user information up to the last @: "u:p@host:80" becomes "host:80", so the colon
    // before p is not taken for the port's.
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::string host, port;
    // Brackets are handled apart because an IPv6 address has colons of its own; only a colon right
    // after the closing bracket starts a port.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos || close == 1) return false;
        host = authority.substr(1, close - 1);
        for (char c : host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        const std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
    } else {
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string::npos) {
            port = authority.substr(colon + 1);
            // A colon promises a port, so "host:" is refused, while "host" passes with port left
            // empty.
            if (port.empty()) return false;
        }
        if (host.empty()) return false;
        for (char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_' && c != '~' &&
                c != '%')
                return false;
    }
    if (!port.empty()) {
        int number = 0;
        if (port.size() > 5 || !ParseInt(port, number) || port.front() == '-' || number < 1 || number > 65535)
            return false;
    }
    return true;
}

// Compares a lower-cased copy but quotes the value as it was given in the message.
std::string CommandLine::CheckSwitchValue(const std::string& envName, const std::string& value) {
    std::string v = value;
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* ok : {"", "1", "true", "yes", "on", "0", "false", "no", "off"})
        if (v == ok) return "";
    return Str(envName, ": '", value, "' is not accepted; it takes 1, true, yes or on, or 0, false, no or off");
}

// COLUMNS wins over the real terminal. With output sent to a pipe or file the ioctl fails, and 80
// applies.
int CommandLine::TerminalWidth() {
    if (const char* columns = std::getenv("COLUMNS")) {
        int n = 0;
        if (ParseInt(columns, n) && n > 0) return n;
    }
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

namespace {
// Words of `text` (Markdown's backticks left out) in lines of at most `width`
// columns after `indent`; a word longer than a line stands alone.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width) {
    std::string plain;
    for (char c : text)
        if (c != '`') plain += c;
    // Comparing before subtracting keeps the unsigned result from wrapping round. Width 80 with
    // indent 6 leaves 74; the floor of 20 means that very narrow output may run past width.
    const std::size_t room = width > indent + 20 ? width - indent : 20;
    std::string out, line;
    std::size_t pos = 0;
    while (pos < plain.size()) {
        // For the last word find returns npos, cut here to the text's size; pos then passes the
        // end and the loop stops.
        const auto end = std::min(plain.find(' ', pos), plain.size());
        const std::string word = plain.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty()) continue;
        // The 1 is the space that would join the word to the line.
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            out += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    return out;
}
}  // namespace

std::string CommandLine::Usage(const std::string& program, const std::vector<OptionDef>& table, int width) {
    const std::size_t columns = static_cast<std::size_t>(std::max(width > 0 ? width : TerminalWidth(), 20));
    std::string out = Str("Usage: ", program, " [options]\n\n");
    auto entry = [&](const std::string& option, const std::string& meaning, const std::string& fallback) {
        out += Wrapped(option, 2, columns);
        out += Wrapped(fallback.empty() ? meaning : Str(meaning, " (default: ", fallback, ")"), 6, columns);
    };
    for (const auto& s : table)
        entry(s.argument.empty() ? Str("--", s.name) : Str("--", s.name, " ", s.argument), s.meaning, s.fallback);
    entry("--help", "print this list and exit", "");
    entry("--version", "print the version and exit", "");
    return out;
}

}  // namespace engine
