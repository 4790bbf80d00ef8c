#pragma once
// Small helpers for writing the movie's timelines as readable tables.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Movie.h"

namespace movie {

// Writes frames of one timeline. Frame numbers are 1-based; the sprite grows to hold them.
class TimelineWriter {
  public:
    explicit TimelineWriter(rt::SpriteDef& sprite) : sprite_(sprite) {}
    rt::FrameDef& frame(int n);
    void setFrameCount(int n);

    // Places a character at a depth.
    TimelineWriter& place(int frame, uint16_t depth, rt::CharacterId id, rt::Matrix m = {},
                          std::string name = {}, std::optional<rt::ColorTransform> cx = {});
    // Moves (or re-colours) the object at a depth.
    TimelineWriter& move(int frame, uint16_t depth, std::optional<rt::Matrix> m,
                         std::optional<rt::ColorTransform> cx = {}, std::optional<uint16_t> ratio = {});
    TimelineWriter& placeMorph(int frame, uint16_t depth, rt::CharacterId id, rt::Matrix m, uint16_t ratio);
    TimelineWriter& mask(int frame, uint16_t depth, rt::CharacterId id, rt::Matrix m, uint16_t clipDepth);
    TimelineWriter& remove(int frame, uint16_t depth);
    TimelineWriter& sound(int frame, rt::CharacterId id, uint16_t loops = 1);
    TimelineWriter& label(int frame, std::string text);

  private:
    rt::SpriteDef& sprite_;
};

// Rounds to the nearest twip, an exact half going to the even twip (the movie's tween rule).
int32_t roundTwips(double pixels);

// Linear tween of one value over key frames {frame, value}: one value per frame from the first key frame
// to the last, each rounded to whole twips with halves to even. The result's index 0 is the first key frame.
std::vector<int32_t> tweenTwips(const std::vector<std::pair<int, double>>& keys);

// Linear tween in fixed steps of 1/`unit` (1/65536 for scales, 1/256 for alpha), rounded to nearest.
std::vector<double> tweenSteps(const std::vector<std::pair<int, double>>& keys, double unit);

}  // namespace movie
