#pragma once
// The parts of the camera-shop front that are drawn in their own files.
#include "Paint.h"

namespace pictures {

struct Box {
    double x, y, w, h;
};

// A shop window in its frame, with a camera on a tripod standing behind the glass.
enum class CameraKind { Compact, FilmCamera };
void paintShopWindow(cairo_t* cr, Box frame, CameraKind camera);

// The glazed front door with its handle.
void paintShopDoor(cairo_t* cr, Box frame);

// The wooden porch along the shop's foot, from column `left` to `right`, its deck starting at
// row `top`.
void paintPorch(cairo_t* cr, double left, double right, double top);

// A round cactus with two arms, standing on `base`, in a clay pot when `potted`.
enum class Planting { Ground, Potted };
void paintCactus(cairo_t* cr, Pt base, double height, Planting planting);

// Soft ripples and pebbles over the sand between rows `top` and `bottom`.
void paintSandDetails(cairo_t* cr, double width, double top, double bottom);

}  // namespace pictures
