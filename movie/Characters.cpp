/*
 * Builders the movie's parts share: define rejects a reused id, and the others return shapes or
 * one-frame clips for callers to define.
 */
#include "movie/Characters.h"

#include <stdexcept>
#include <utility>

#include "movie/TimelineWriter.h"

namespace movie {

void define(rt::Movie& m, rt::CharacterId id, rt::Character c) {
    // emplace keeps the existing entry and returns false, which is turned into the error naming
    // the id.
    if (!m.characters.emplace(id, std::move(c)).second)
        throw std::logic_error("character id " + std::to_string(id) + " is defined twice");
}

rt::SpriteDef holder(rt::CharacterId inner, rt::Matrix at) {
    rt::SpriteDef clip;
    // Frame 1 only, so frame() sizes the clip to exactly one frame.
    TimelineWriter(clip).place(1, 1, inner, at);
    return clip;
}

rt::ShapeDef svgDrawing(std::string asset, rt::Rect box) {
    rt::ShapeDef s;
    s.svgAsset = std::move(asset);
    s.svgBox = box;
    return s;
}

rt::ShapeRecord solidRecord(rt::Path p, rt::RGBA color, bool evenOdd) {
    return {std::move(p), rt::Fill::solid(color), std::nullopt, evenOdd};
}

rt::ShapeDef solidShape(rt::Path p, rt::RGBA color, bool evenOdd) {
    rt::ShapeDef s;
    s.records.push_back(solidRecord(std::move(p), color, evenOdd));
    return s;
}

rt::ShapeDef barFace(rt::RGBA fill, bool outlined) {
    rt::ShapeRecord r = solidRecord(rt::Path::roundedRect(-81, -11.55, 82, 12.45, 8), fill);
    // solidRecord leaves the stroke empty, so only outlined faces get the line.
    if (outlined) r.stroke = rt::Stroke{2, rt::rgb(0xffffff), true};
    rt::ShapeDef s;
    s.records.push_back(std::move(r));
    return s;
}

void defineBarFaces(rt::Movie& m, rt::CharacterId up, rt::CharacterId over, rt::CharacterId down,
                    rt::CharacterId hit) {
    // Each id goes through define, so an id already taken throws and stops the faces after it.
    define(m, up, barFace(rt::rgb(0xffffff, 77), true));
    define(m, over, barFace(rt::rgb(0xffffcc, 191), true));
    define(m, down, barFace(rt::rgb(0xff9900), true));
    define(m, hit, barFace(rt::rgb(0x000000), false));
}

}  // namespace movie
