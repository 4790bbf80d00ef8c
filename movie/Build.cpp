/*
 * Writes movie timelines and tween tables. TimelineWriter appends one tag per call to a 1-based
 * frame of a borrowed sprite, growing the sprite on demand, and returns itself so calls chain in
 * tag order. The tween helpers interpolate between key frames and quantize each frame's value.
 */
#include "movie/Build.h"

#include <cmath>
#include <stdexcept>
#include <variant>

namespace movie {

rt::FrameDef& TimelineWriter::frame(int n) {
    if (n < 1) throw std::invalid_argument("frame numbers start at 1");
    // Only grows: asking for frame 5 of a 3-frame sprite adds empty frames 4 and 5.
    if (int(sprite_.frames.size()) < n) sprite_.frames.resize(n);
    return sprite_.frames[n - 1];
}

// Unlike frame(), this also shrinks, discarding later frames and their tags.
void TimelineWriter::setFrameCount(int n) { sprite_.frames.resize(n); }

TimelineWriter& TimelineWriter::place(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m,
                                      std::string name, std::optional<rt::ColorTransform> cx) {
    rt::PlaceTag t;
    t.depth = depth;
    t.character = id;
    t.name = std::move(name);
    t.matrix = m;
    t.colorTransform = cx;
    // Tags keep call order within a frame, so a remove written before a place at the same depth
    // stays first.
    frame(f).tags.emplace_back(std::move(t));
    return *this;
}

TimelineWriter& TimelineWriter::move(int f, uint16_t depth, std::optional<rt::Matrix> m,
                                     std::optional<rt::ColorTransform> cx, std::optional<uint16_t> ratio) {
    rt::PlaceTag t;
    t.depth = depth;
    // A move carries no character; fields left unset stay unset in the tag.
    t.move = true;
    t.matrix = m;
    t.colorTransform = cx;
    t.ratio = ratio;
    frame(f).tags.emplace_back(std::move(t));
    return *this;
}

TimelineWriter& TimelineWriter::placeMorph(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m,
                                           uint16_t ratio) {
    rt::PlaceTag t;
    t.depth = depth;
    t.character = id;
    t.matrix = m;
    t.ratio = ratio;
    frame(f).tags.emplace_back(std::move(t));
    return *this;
}

TimelineWriter& TimelineWriter::mask(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m,
                                     uint16_t clipDepth) {
    rt::PlaceTag t;
    t.depth = depth;
    t.character = id;
    t.matrix = m;
    t.clipDepth = clipDepth;
    frame(f).tags.emplace_back(std::move(t));
    return *this;
}

TimelineWriter& TimelineWriter::remove(int f, uint16_t depth) {
    frame(f).tags.emplace_back(rt::RemoveTag{depth});
    return *this;
}

TimelineWriter& TimelineWriter::sound(int f, rt::CharacterId id, uint16_t loops) {
    frame(f).tags.emplace_back(rt::StartSoundTag{id, loops});
    return *this;
}

TimelineWriter& TimelineWriter::label(int f, std::string text) {
    frame(f).label = std::move(text);
    return *this;
}

int32_t roundTwips(double pixels) { return rt::toTwips(pixels); }

std::vector<int32_t> tweenTwips(const std::vector<std::pair<int, double>>& keys) {
    std::vector<int32_t> out;
    if (keys.empty()) return out;
    out.push_back(roundTwips(keys[0].second));
    for (size_t k = 1; k < keys.size(); ++k) {
        auto [fa, xa] = keys[k - 1];
        auto [fb, xb] = keys[k];
        // Key frames must rise: an equal or earlier frame yields no values and so never divides by
        // zero.
        for (int f = fa + 1; f <= fb; ++f) {
            // Work in twips so that exact halves are exact in binary.
            double ta = xa * 20, tb = xb * 20;
            // Example: keys {(1, 0), (3, 0.25)} give 0, then 2.5 twips on frame 2, rounded to 2,
            // then 5.
            double t = ta + (tb - ta) * (f - fa) / double(fb - fa);
            out.push_back(int32_t(std::nearbyint(t)));  // default rounding mode: halves to even
        }
    }
    return out;
}

std::vector<double> tweenSteps(const std::vector<std::pair<int, double>>& keys, double unit) {
    std::vector<double> out;
    if (keys.empty()) return out;
    out.push_back(std::round(keys[0].second * unit) / unit);
    for (size_t k = 1; k < keys.size(); ++k) {
        auto [fa, va] = keys[k - 1];
        auto [fb, vb] = keys[k];
        for (int f = fa + 1; f <= fb; ++f) {
            double v = va + (vb - va) * (f - fa) / double(fb - fa);
            // std::round sends halves away from zero, unlike tweenTwips: with unit 256 and keys
            // {(1, 0), (3, 5/256)}, frame 2 gives 2.5 steps, stored as 3/256.
            out.push_back(std::round(v * unit) / unit);
        }
    }
    return out;
}

}  // namespace movie
