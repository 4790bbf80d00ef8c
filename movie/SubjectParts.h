#pragma once
// Pieces shared by the files that define the seven subject clips: the ids of their inner characters,
// the placement of a part, and the three groups of children.
#include "movie/Characters.h"
#include "movie/TimelineWriter.h"
#include "movie/Tweens.h"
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

// A placement scaled by (sx, sy), then turned `degrees` clockwise about the origin, then moved to (x, y).
inline rt::Matrix placement(double x, double y, double sx, double sy, double degrees = 0) {
    return roundedMatrix(rt::Affine::rotate(degrees) * rt::Affine::scale(sx, sy), x, y);
}

// A subject's picture: a one-frame clip `clip` holding the SVG drawing `drawing`, stretched into `box`.
inline void addPicture(rt::Movie& m, CharacterId clip, CharacterId drawing, const char* asset, rt::Rect box) {
    define(m, drawing, svgDrawing(asset, box));
    define(m, clip, holder(drawing));
}

void addRider(rt::Movie& m);     // the rider's rocking child 110, its clip 109 and drawing 108
void addCars(rt::Movie& m);      // the children 114, 102, 106 and their pictures
void addAircraft(rt::Movie& m);  // the children 93, 98, 87, their pictures and moving parts

}  // namespace movie::subjects
