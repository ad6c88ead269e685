#pragma once

#include <string>
#include <string_view>

namespace Orvane::Engine::Utf8 {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

char32_t ToLower(char32_t character);
bool IsLetter(char32_t character);
bool IsWhiteSpace(char32_t character);

}  // namespace Orvane::Engine::Utf8
