#pragma once
// Vector outlines of the movie's drawings, in the drawing's own pixel coordinates.
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

struct PathCommand {
    enum class Op : uint8_t { Move, Line, Quad, Cubic, Close };
    Op op;
    Point p[3];  // Move/Line: p[0]; Quad: control p[0], end p[1]; Cubic: p[0], p[1], end p[2]
};

class Path {
  public:
    Path() = default;
    // Parses SVG path data (M, L, H, V, Q, C, Z and their relative forms, and A for arcs);
    // throws std::invalid_argument naming the offending position on bad input.
    static Path parse(std::string_view svgPathData);
    static Path rect(double x0, double y0, double x1, double y1);
    static Path roundedRect(double x0, double y0, double x1, double y1, double radius);
    static Path circle(double cx, double cy, double r);
    static Path ellipse(double cx, double cy, double rx, double ry);

    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    Path& quadTo(double cx, double cy, double x, double y);
    Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& close();
    Path& append(const Path& other);
    Path transformed(const Affine& m) const;

    const std::vector<PathCommand>& commands() const { return cmds_; }
    bool empty() const { return cmds_.empty(); }
    Rect bounds() const;  // control points included: a cheap, safe bound
    // Point inside the filled outline, non-zero winding (curves flattened finely).
    bool contains(Point p, bool evenOdd = false) const;
    // Point within width/2 of the outline.
    bool nearOutline(Point p, double width) const;

  private:
    std::vector<PathCommand> cmds_;
};

}  // namespace rt
