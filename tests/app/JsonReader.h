/*
 * Parses one JSON text by recursive descent into a Json tree whose type field says which of its
 * value fields applies. Reader keeps the text as a view and a single read position. document()
 * reads one value, skips trailing whitespace and rejects anything left over. value() looks at the
 * next character and hands off to object(), array(), string() or number(), and every rejection
 * goes through fail(), which throws with the position reached. parseLines applies this to each
 * line of a text.
 */
#pragma once
// A strict reader for the JSON lines the replay tool prints, so tests check structure and types rather
// than fragments of text. Throws std::runtime_error on anything that is not JSON.
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testjson {

struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> items;                            // Array
    std::vector<std::pair<std::string, Json>> members;  // Object, in written order

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // A missing key throws rather than giving a default, so a test fails naming the key it looked
    // for.
    const Json& operator[](std::string_view key) const {
        if (const Json* j = find(key)) return *j;
        throw std::runtime_error("no key " + std::string(key));
    }
    // items.at throws std::out_of_range for an index past the end, and so for any index on a value
    // that is not an array, whose items stay empty.
    const Json& operator[](std::size_t i) const { return items.at(i); }
    // Linear search over members; with a repeated key the first one written is returned.
    const Json* find(std::string_view key) const {
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
};

class Reader {
  public:
    explicit Reader(std::string_view text) : s_(text) {}
    Json document() {
        Json j = value();
        space();
        if (i_ != s_.size()) fail("text after the value");
        return j;
    }

  private:
    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string(what) + " at " + std::to_string(i_));
    }
    void space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    // Skips whitespace first, so callers can look for punctuation without spacing themselves;
    // consumes c only on a match.
    bool eat(char c) {
        space();
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    void expect(char c) {
        if (!eat(c)) fail("unexpected character");
    }
    // Matches a literal at the current position without checking what follows, so "nullx" reads
    // null and leaves the x to fail in whatever reads next.
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    // Anything that does not start an object, array, string or literal is tried as a number, so
    // stray characters are reported as a bad number.
    Json value() {
        space();
        Json j;
        if (i_ >= s_.size()) fail("unexpected end");
        char c = s_[i_];
        if (c == '{') return object();
        if (c == '[') return array();
        if (c == '"') {
            j.type = Json::Type::String;
            j.string = string();
        } else if (word("null")) {
        } else if (word("true")) {
            j.type = Json::Type::Bool;
            j.boolean = true;
        } else if (word("false")) {
            j.type = Json::Type::Bool;
        } else {
            j.type = Json::Type::Number;
            j.number = number();
        }
        return j;
    }
    // Collects every character that can occur in a number, then requires strtod to consume all of
    // them, so "1.2.3" or "1e" fail. A lone "-" and "01" are refused before the scan; "0.5" passes
    // because only a digit right after a leading 0 is refused.
    double number() {
        std::size_t start = i_;
        if (s_[i_] == '-') ++i_;
        if (i_ >= s_.size() || !isdigit(s_[i_])) fail("bad number");
        if (s_[i_] == '0' && i_ + 1 < s_.size() && isdigit(s_[i_ + 1])) fail("leading zero");
        while (i_ < s_.size() && (isdigit(s_[i_]) || s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E' ||
                                  s_[i_] == '+' || s_[i_] == '-'))
            ++i_;
        std::string text(s_.substr(start, i_ - start));
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size()) fail("bad number");
        return v;
    }
    static bool isdigit(char c) { return c >= '0' && c <= '9'; }
    std::string string() {
        expect('"');
        std::string out;
        while (true) {
            if (i_ >= s_.size()) fail("unterminated string");
            char c = s_[i_++];
            if (c == '"') return out;
            // Raw bytes below 0x20 must arrive escaped; bytes from 0x80 up pass through unchanged,
            // so UTF-8 text is kept as written.
            if (static_cast<unsigned char>(c) < 0x20) fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character yields 0, which falls to the bad-escape case.
            char e = i_ < s_.size() ? s_[i_++] : 0;
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    // The four characters are read as hexadecimal, and only code points below 0x80
                    // are accepted.
                    if (i_ + 4 > s_.size()) fail("short \\u escape");
                    unsigned long code = std::strtoul(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16);
                    i_ += 4;
                    if (code < 0x80)
                        out += char(code);
                    else
                        fail("\\u escape beyond ASCII is not expected here");
                    break;
                }
                default:
                    fail("bad escape");
            }
        }
    }
    Json array() {
        expect('[');
        Json j;
        j.type = Json::Type::Array;
        // An empty array returns before the loop; after a trailing comma, value() meets ']' and
        // fails.
        if (eat(']')) return j;
        do j.items.push_back(value());
        while (eat(','));
        expect(']');
        return j;
    }
    Json object() {
        expect('{');
        Json j;
        j.type = Json::Type::Object;
        if (eat('}')) return j;
        do {
            space();
            std::string k = string();
            expect(':');
            // Keys are kept in the order written, duplicates included.
            j.members.emplace_back(std::move(k), value());
        } while (eat(','));
        expect('}');
        return j;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

inline Json parse(std::string_view text) { return Reader(text).document(); }

// Each non-empty line of `text` as a JSON document.
inline std::vector<Json> parseLines(std::string_view text) {
    std::vector<Json> out;
    // Blank lines are skipped; a last line without a newline is still parsed.
    while (!text.empty()) {
        auto nl = text.find('\n');
        auto line = text.substr(0, nl);
        if (!line.empty()) out.push_back(parse(line));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

}  // namespace testjson
