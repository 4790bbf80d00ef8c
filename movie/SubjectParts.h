#pragma once
// Pieces shared by the files that define the seven subject clips: the ids of their inner characters,
// small builders for the pictures and placements, and the three groups of children.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "movie/Build.h"
#include "runtime/Movie.h"

namespace movie::subjects {
using rt::CharacterId;

// Inner characters of the subjects (our own ids): a one-frame picture clip and the drawing it holds,
// plus the moving parts of the aircraft.
constexpr CharacterId kCoche1Picture = 2010, kCoche1Drawing = 2011;
constexpr CharacterId kCoche2Picture = 2020, kCoche2Drawing = 2021;
constexpr CharacterId kCoche3Picture = 2030, kCoche3Drawing = 2031;
constexpr CharacterId kAvion1Picture = 2040, kAvion1Drawing = 2041;
constexpr CharacterId kPropellerLow = 2042, kPropellerHigh = 2043;
constexpr CharacterId kAvion2Picture = 2050, kAvion2Drawing = 2051, kRotorBlade = 2052;
constexpr CharacterId kAvion3Picture = 2060, kAvion3Drawing = 2061;
constexpr CharacterId kFlameSmall = 2062, kFlameLarge = 2063;

// Adds a character under an id that must still be free: two areas claiming one id is a build fault.
inline void define(rt::Movie& m, CharacterId id, rt::Character c) {
    if (!m.characters.emplace(id, std::move(c)).second)
        throw std::logic_error("character id " + std::to_string(id) + " is defined twice");
}

// Scale and skew are kept in 1/65536 steps, as the movie stores them.
inline double fixed16(double v) { return std::round(v * 65536.0) / 65536.0; }

// A placement scaled by (sx, sy), then turned `degrees` clockwise about the origin, then moved to (x, y).
inline rt::Matrix placement(double x, double y, double sx, double sy, double degrees = 0) {
    rt::Affine m = rt::Affine::rotate(degrees) * rt::Affine::scale(sx, sy);
    return {fixed16(m.a), fixed16(m.b), fixed16(m.c), fixed16(m.d), rt::toTwips(x), rt::toTwips(y)};
}

// A drawing from the embedded SVG files, stretched into its box about the picture's centre.
inline rt::ShapeDef svgDrawing(std::string asset, rt::Rect box) {
    rt::ShapeDef s;
    s.svgAsset = std::move(asset);
    s.svgBox = box;
    return s;
}

// A one-frame clip holding one character at its origin, unscaled.
inline rt::SpriteDef holder(CharacterId inner) {
    rt::SpriteDef clip;
    TimelineWriter(clip).place(1, 1, inner);
    return clip;
}

void addRider(rt::Movie& m);     // the rider's rocking child 110, its clip 109 and drawing 108
void addCars(rt::Movie& m);      // the children 114, 102, 106 and their pictures
void addAircraft(rt::Movie& m);  // the children 93, 98, 87, their pictures and moving parts

}  // namespace movie::subjects
