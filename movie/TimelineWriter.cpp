/*
 * Appends tags to the frames of the sprite it was built on, growing the frame list on demand so
 * any 1-based frame can be written in any order. place, placeMorph and mask all go through
 * placeRecord, which sets depth, character and matrix and hands back the new PlaceTag for the
 * other fields. move writes a PlaceTag flagged as a move, with no character. Tags in one frame
 * keep the order of the calls.
 */
#include "movie/TimelineWriter.h"

#include <stdexcept>
#include <variant>

namespace movie {

rt::FrameDef& TimelineWriter::frame(int n) {
    if (n < 1) throw std::invalid_argument("frame numbers start at 1");
    // Only grows: writing frame 5 on an empty sprite leaves frames 1 to 4 empty.
    if (int(sprite_.frames.size()) < n) sprite_.frames.resize(n);
    return sprite_.frames[n - 1];
}

// Unlike frame, this can shrink the list and drop tags already written past n.
void TimelineWriter::setFrameCount(int n) { sprite_.frames.resize(n); }

rt::PlaceTag& TimelineWriter::placeRecord(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m) {
    rt::PlaceTag t;
    t.depth = depth;
    t.character = id;
    t.matrix = m;
    // The element just added holds a PlaceTag, so std::get cannot fail here.
    return std::get<rt::PlaceTag>(frame(f).tags.emplace_back(std::move(t)));
}

TimelineWriter& TimelineWriter::place(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m,
                                      std::string name, std::optional<rt::ColorTransform> cx) {
    rt::PlaceTag& t = placeRecord(f, depth, id, m);
    t.name = std::move(name);
    t.colorTransform = cx;
    return *this;
}

TimelineWriter& TimelineWriter::move(int f, uint16_t depth, std::optional<rt::Matrix> m,
                                     std::optional<rt::ColorTransform> cx, std::optional<uint16_t> ratio) {
    rt::PlaceTag t;
    t.depth = depth;
    t.move = true;
    t.matrix = m;
    t.colorTransform = cx;
    t.ratio = ratio;
    frame(f).tags.emplace_back(std::move(t));
    return *this;
}

TimelineWriter& TimelineWriter::placeMorph(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m,
                                           uint16_t ratio) {
    placeRecord(f, depth, id, m).ratio = ratio;
    return *this;
}

TimelineWriter& TimelineWriter::mask(int f, uint16_t depth, rt::CharacterId id, rt::Matrix m,
                                     uint16_t clipDepth) {
    placeRecord(f, depth, id, m).clipDepth = clipDepth;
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

}  // namespace movie
