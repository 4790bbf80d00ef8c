#pragma once
// Builds the application icon as SVG text from one of the game's drawings: the drawing's own shapes,
// centred on a rounded square in the colour of a pressed bar button, inside the white line the bar
// buttons wear. Kept apart from the rasterising so it can be checked alone.
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace icon {

// A drawing's content: what lies between its <svg ...> and </svg>, and its viewBox.
struct Drawing {
    double x = 0, y = 0, width = 0, height = 0;
    std::string body;
};

// The side of the icon's canvas in SVG user units; the PNG sizes scale it.
constexpr double kCanvas = 512;

namespace detail {

inline std::string_view attribute(std::string_view tag, std::string_view name) {
    std::string key = " " + std::string(name) + "=\"";
    auto at = tag.find(key);
    if (at == std::string_view::npos) {
        key[key.size() - 1] = '\'';
        at = tag.find(key);
        if (at == std::string_view::npos) return {};
    }
    auto start = at + key.size();
    auto end = tag.find(key.back(), start);
    if (end == std::string_view::npos) return {};
    return tag.substr(start, end - start);
}

inline bool number(std::string_view& text, double& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == '\t'))
        text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc()) return false;
    text.remove_prefix(std::size_t(end - text.data()));
    return true;
}

// The text without its <!-- ... --> comments.
inline std::string withoutComments(std::string_view text) {
    std::string out;
    while (true) {
        auto open = text.find("<!--");
        if (open == std::string_view::npos) break;
        auto close = text.find("-->", open + 4);
        if (close == std::string_view::npos) throw std::runtime_error("a comment is not closed");
        out.append(text.substr(0, open));
        text.remove_prefix(close + 3);
    }
    out.append(text);
    return out;
}

}  // namespace detail

// Reads a drawing; throws std::runtime_error saying what is missing when it is not one.
inline Drawing parseDrawing(std::string_view svg) {
    auto open = svg.find("<svg");
    if (open == std::string_view::npos) throw std::runtime_error("no <svg> element");
    auto openEnd = svg.find('>', open);
    auto close = svg.rfind("</svg>");
    if (openEnd == std::string_view::npos || close == std::string_view::npos || close < openEnd)
        throw std::runtime_error("the <svg> element is not closed");
    std::string_view tag = svg.substr(open, openEnd - open);
    std::string_view box = detail::attribute(tag, "viewBox");
    if (box.empty()) throw std::runtime_error("the <svg> element has no viewBox");
    Drawing d;
    if (!detail::number(box, d.x) || !detail::number(box, d.y) || !detail::number(box, d.width) ||
        !detail::number(box, d.height) || d.width <= 0 || d.height <= 0)
        throw std::runtime_error("the viewBox is not four numbers with a positive width and height");
    d.body = detail::withoutComments(svg.substr(openEnd + 1, close - openEnd - 1));
    if (d.body.find_first_not_of(" \t\r\n") == std::string::npos)
        throw std::runtime_error("the drawing is empty");
    return d;
}

// The icon: a rounded square with a white line, the drawing centred on it and scaled so its larger
// side spans `fill` of the canvas.
inline std::string composeIcon(const Drawing& d, double fill = 0.6) {
    constexpr double kInset = 24, kLine = 12, kRadius = 96;
    double scale = fill * kCanvas / (d.width > d.height ? d.width : d.height);
    double tx = kCanvas / 2 - scale * (d.x + d.width / 2);
    double ty = kCanvas / 2 - scale * (d.y + d.height / 2);
    char head[512];
    std::snprintf(
        head, sizeof head,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n"
        "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#ff9900\" "
        "stroke=\"#ffffff\" stroke-width=\"%g\"/>\n"
        "  <g transform=\"matrix(%.6g 0 0 %.6g %.6g %.6g)\">",
        kCanvas, kCanvas, kCanvas, kCanvas, kInset, kInset, kCanvas - 2 * kInset, kCanvas - 2 * kInset,
        kRadius, kLine, scale, scale, tx, ty);
    return std::string(head) + d.body + "</g>\n</svg>\n";
}

}  // namespace icon
