// NumberText: numbers to text and back in the C locale, whatever locale the
// process runs in, so saved files read the same on every machine.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
public:
    // The shortest text that reads back as the same float ("0.5", "20", "0.1").
    static std::string Float(float value);
    // The double whose shortest text is Float(value): JSON writers that only
    // know doubles then print the float's own short form.
    static double FloatAsDouble(float value);
    static std::string Double(double value);

    // Whole text, surrounding white space allowed; nullopt when it is not a number.
    static std::optional<long long> ParseInt(std::string_view text);
    static std::optional<unsigned long long> ParseUnsigned(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace engine
