#pragma once
// Quoting of words a user typed (options, script words, paths) inside the programs' messages, so a
// message stays one readable line whatever the word holds.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

namespace detail {

// The length of the UTF-8 sequence that starts `text`, or 0 when it is not one (a stray continuation
// byte, an overlong form, a surrogate, a cut sequence).
inline std::size_t utf8Length(std::string_view text) {
    auto byte = [&text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    auto tail = [&byte](std::size_t i) { return byte(i) >= 0x80 && byte(i) <= 0xbf; };
    unsigned lead = byte(0), second = byte(1);
    if (lead >= 0xc2 && lead <= 0xdf) return tail(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f)) return 0;
        return tail(1) && tail(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if ((lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f)) return 0;
        return tail(1) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

// U+0080 to U+009F, which some terminals take as commands.
inline bool isC1Control(std::string_view text) {
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xc2 &&
           static_cast<unsigned char>(text[1]) <= 0x9f;
}

inline std::string hexByte(unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    return buf;
}

}  // namespace detail

// `text` in single quotes for a message. Control bytes are escaped (\0, \t, \n, \r, \x1b), as are a
// backslash (\\) and bytes that are not UTF-8 (\xff); other characters stay as they are. Past `limit`
// characters, escapes counted as written, the text is cut and "..." follows the closing quote.
inline std::string quoted(std::string_view text, std::size_t limit = 60) {
    const std::size_t keep = limit > 3 ? limit - 3 : 0;
    std::string out = "'";
    std::size_t shown = 0;                  // characters written so far
    std::size_t cutAt = std::string::npos;  // where the text is cut should it not fit
    for (std::size_t i = 0; i < text.size();) {
        std::string piece;
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t bytes = 1, width = 0;
        if (c == 0) {
            piece = "\\0";
        } else if (c == '\t') {
            piece = "\\t";
        } else if (c == '\n') {
            piece = "\\n";
        } else if (c == '\r') {
            piece = "\\r";
        } else if (c == '\\') {
            piece = "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            piece = detail::hexByte(c);
        } else if (c < 0x80) {
            piece = char(c);
        } else if (std::size_t n = detail::utf8Length(text.substr(i));
                   n && !detail::isC1Control(text.substr(i))) {
            piece = text.substr(i, n);  // one character
            bytes = n;
            width = 1;
        } else {
            piece = detail::hexByte(c);
        }
        if (width == 0) width = piece.size();
        if (shown + width > keep && cutAt == std::string::npos) cutAt = out.size();
        if (shown + width > limit) {
            out.resize(cutAt);
            return out + "'...";
        }
        out += piece;
        shown += width;
        i += bytes;
    }
    return out + "'";
}

}  // namespace cli
