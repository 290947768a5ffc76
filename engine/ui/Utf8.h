// UTF-8 helpers for text layout and editing. Malformed bytes decode as
// U+FFFD one byte at a time, so no input can stall or overrun a loop.
#pragma once
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at text[i] and advances i past it.
char32_t Next(std::string_view text, std::size_t& i);
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t c);
std::string Encode(std::u32string_view text);
// The text without its last code point.
std::string DropLast(std::string_view text);
std::size_t Length(std::string_view text);

}  // namespace engine::utf8
