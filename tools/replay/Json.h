#pragma once
// The replay tool's state lines are built as nlohmann::ordered_json documents (members in the order
// written) and printed compactly on one line. Numbers are printed here rather than by the library: the
// shortest text that reads back as the same double, which the library's own printing does not always
// give (-8189.6500000000005 where -8189.650000000001 reads back the same), and whole values without ".0".
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace replay {

using Json = nlohmann::ordered_json;

// The shortest text that reads back as exactly `v`, in plain decimal where that is reasonable
// (4950, -153.75, 0.1) and with an exponent for very large or very small values (1e+21, 1e-7).
// Non-finite values have no JSON number: they are written as the strings "NaN", "Infinity", "-Infinity".
inline std::string formatNumber(double v) {
    if (std::isnan(v)) return "\"NaN\"";
    if (std::isinf(v)) return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    if (v == 0) return "0";  // also -0
    char buf[64];
    double magnitude = std::fabs(v);
    auto format =
        magnitude >= 1e-6 && magnitude < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format);
    std::string text(buf, ec == std::errc() ? end : buf);
    // The exponent without padding zeros: 1e-07 reads better as 1e-7.
    if (auto e = text.find('e'); e != std::string::npos) {
        std::size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return text;
}

namespace detail {

inline void append(std::string& out, const Json& json) {
    switch (json.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : json.items()) {
                if (!first) out += ',';
                first = false;
                out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += ':';
                append(out, value);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : json) {
                if (!first) out += ',';
                first = false;
                append(out, item);
            }
            out += ']';
            break;
        }
        case Json::value_t::number_float:
            out += formatNumber(json.get<double>());
            break;
        default:  // strings, whole numbers, booleans, null
            out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
            break;
    }
}

}  // namespace detail

// `json` on one line with no spaces; strings as the library escapes them, invalid UTF-8 replaced.
inline std::string compactLine(const Json& json) {
    std::string out;
    detail::append(out, json);
    return out;
}

}  // namespace replay
