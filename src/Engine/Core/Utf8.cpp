/*
 * Converts between UTF-8 and code points and classifies single characters through utf8proc,
 * keeping no state between calls.
 */
#include "Engine/Core/Utf8.h"

#include <utf8proc.h>

#include <array>

namespace Orvane::Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters.push_back(length > 0 ? static_cast<char32_t>(character) : U'\uFFFD');
        // Stepping over one bad byte keeps the loop ending and resumes at the next: 'A', 0xFF, 'B'
        // gives A, U+FFFD, B.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        // The length is 3 for U+20AC, say, and 0 above U+10FFFF, which therefore adds nothing.
        encoded.append(bytes.begin(), bytes.begin() + length);
    }
    return encoded;
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

bool IsLetter(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Relies on utf8proc numbering the letter categories in a row; combining marks and digits fall
    // outside.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsWhiteSpace(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Unicode files tab to carriage return and U+0085 under control characters, which the category
    // test alone would miss.
    return (character >= U'\t' && character <= U'\r') || character == U'\u0085' ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

}  // namespace Orvane::Engine::Utf8
