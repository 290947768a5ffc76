#include "engine/io/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T out{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}
}  // namespace

std::string NumberText::Float(float value) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

double NumberText::FloatAsDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = Float(value);
    double d = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    // Reading the short text as a double can in rare cases land on a double
    // that rounds to a neighbouring float; the exact value always reads back.
    if (ec != std::errc() || static_cast<float>(d) != value) return static_cast<double>(value);
    (void)p;
    return d;
}

std::string NumberText::Double(double value) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::optional<long long> NumberText::ParseInt(std::string_view text) { return ParseWhole<long long>(text); }
std::optional<unsigned long long> NumberText::ParseUnsigned(std::string_view text) {
    return ParseWhole<unsigned long long>(text);
}
std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

}  // namespace engine
