#pragma once
// Plain geometry and colour types shared by the movie model, the display list and the renderer.
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

// Positions in the movie are whole twentieths of a pixel ("twips").
constexpr int kTwipsPerPixel = 20;

// Rounds a pixel value to the nearest twip, an exact half going to the even twip.
int32_t toTwips(double pixels);
inline double fromTwips(int32_t twips) { return twips / 20.0; }

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

    static Rect empty() {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return {inf, inf, -inf, -inf};
    }
    bool isEmpty() const { return !(xmin <= xmax && ymin <= ymax); }
    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
    bool contains(Point p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
    void include(Point p);
    void include(const Rect& r);
    bool intersects(const Rect& r) const;
};

// A general 2-D affine map in pixels: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turns by `degrees` clockwise on the screen (y grows downwards).
    static Affine rotate(double degrees);
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map that applies `inner` first and then this one.
    Affine operator*(const Affine& inner) const;
    Affine inverted() const;
    Rect apply(const Rect& r) const;
};

// The placement of a display object in its parent: scale and skew as doubles (the movie keeps them in
// 1/65536 steps), translation in twips.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1;
    int32_t tx = 0, ty = 0;

    static Matrix at(double x, double y, double sx = 1, double sy = 1) {
        return {sx, 0, 0, sy, toTwips(x), toTwips(y)};
    }
    Affine toAffine() const { return {a, b, c, d, fromTwips(tx), fromTwips(ty)}; }
    bool operator==(const Matrix&) const = default;
};

struct RGBA {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const RGBA&) const = default;
};

constexpr RGBA rgb(uint32_t hex, uint8_t alpha = 255) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
}

// Per-channel multiply (in 1/256 units, 256 = unchanged) and add (-255..255), as the movie stores it.
struct ColorTransform {
    int16_t rm = 256, gm = 256, bm = 256, am = 256;
    int16_t ra = 0, ga = 0, ba = 0, aa = 0;

    static ColorTransform alpha(int am256) { return {256, 256, 256, int16_t(am256), 0, 0, 0, 0}; }
    bool isIdentity() const { return *this == ColorTransform{}; }
    // Applies `inner` first, then this one (a parent's transform is the outer one).
    ColorTransform operator*(const ColorTransform& inner) const;
    RGBA apply(RGBA c) const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
