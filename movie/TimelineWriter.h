#pragma once
// Writes a timeline's frames as readable tables: place, move, remove, sounds and labels by frame number.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Movie.h"

namespace movie {

// Writes frames of one timeline. Frame numbers are 1-based; the sprite grows to hold them.
class TimelineWriter {
  public:
    explicit TimelineWriter(rt::SpriteDef& sprite) : sprite_(sprite) {}
    rt::FrameDef& frame(int n);
    void setFrameCount(int n);

    // Places a character at a depth and returns the record, for the fields no other call sets; it stays
    // valid until the frame gets its next record.
    rt::PlaceTag& placeRecord(int frame, uint16_t depth, rt::CharacterId id, rt::Matrix m);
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

}  // namespace movie
