#pragma once
// The builders every part of the movie defines its characters with: the checked `define`, the one-frame
// holder clip, drawings from the embedded SVG files, solid shapes and the bar button's faces.
#include <string>

#include "runtime/Movie.h"

namespace movie {

// Adds a character under an id that must still be free: two parts claiming one id is a build fault,
// reported with the id rather than one definition silently replacing the other.
void define(rt::Movie& m, rt::CharacterId id, rt::Character c);

// A one-frame clip holding one character at depth 1, placed by `at` (by default at the clip's origin,
// unscaled).
rt::SpriteDef holder(rt::CharacterId inner, rt::Matrix at = {});

// A drawing from the embedded SVG files, stretched into its box about the picture's centre.
rt::ShapeDef svgDrawing(std::string asset, rt::Rect box);

// An outline filled with one colour, without a line.
rt::ShapeRecord solidRecord(rt::Path p, rt::RGBA color, bool evenOdd = false);
rt::ShapeDef solidShape(rt::Path p, rt::RGBA color, bool evenOdd = false);

// The bar button's face: a 163 by 24 px rectangle with corners of radius 8 about the button's middle,
// with an optional 2 px white line. The game screen's bar buttons show it as it is; the title screen's
// start button narrows it.
rt::ShapeDef barFace(rt::RGBA fill, bool outlined);

// The bar button's four faces, under the ids given: up white at alpha 77, over #ffffcc at alpha 191 and
// down #ff9900, each with the white line, and hit without it.
void defineBarFaces(rt::Movie& m, rt::CharacterId up, rt::CharacterId over, rt::CharacterId down,
                    rt::CharacterId hit);

}  // namespace movie
