#include "engine/core/CommandLine.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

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
        case OptionDef::Kind::Url:
            ok = value.rfind("http://", 0) == 0 || value.rfind("https://", 0) == 0;
            ok = ok && value.size() > value.find("//") + 2;
            break;
        case OptionDef::Kind::Text: ok = !value.empty(); break;
    }
    if (ok) return "";
    return Str("--", s.name, ": '", value, "' is not accepted; it takes ", Accepts(s));
}

CommandLine::Result CommandLine::Check(const std::vector<std::string>& args, const std::vector<OptionDef>& table,
                                       const std::string& program, const std::string& version) {
    Result r;
    auto fail = [&](const std::string& message) {
        r.exit = true;
        r.exitCode = 2;
        r.error = Str(program, ": ", message, "\nTry '", program, " --help' for the options.\n");
        return r;
    };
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
            value = args[++i];
        }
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
    out += "| `--help` | | print this table and exit |\n| `--version` | | print the version and exit |\n";
    return out;
}

std::string CommandLine::Usage(const std::string& program, const std::vector<OptionDef>& table) {
    return Str("Usage: ", program, " [options]\n\n", HelpTable(table));
}

}  // namespace engine
