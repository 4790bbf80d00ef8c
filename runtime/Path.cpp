/*
 * Builds vector outlines as a list of move, line, quadratic, cubic and close commands, made call
 * by call, by the shape helpers, or by PathParser from SVG path data. PathParser tracks the
 * current point, the subpath start and the last control point so that relative and smooth commands
 * can be resolved to absolute coordinates. Hit tests never work on curves directly: flatten turns
 * the commands into polygons with 16 points per curve, contains casts a ray through them, and
 * nearOutline measures the distance to each of their edges. bounds and transformed work on the
 * stored points and need no flattening.
 */
#include "runtime/Path.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace rt {

Path& Path::moveTo(double x, double y) {
    cmds_.push_back({PathCommand::Op::Move, {{x, y}}});
    return *this;
}
Path& Path::lineTo(double x, double y) {
    cmds_.push_back({PathCommand::Op::Line, {{x, y}}});
    return *this;
}
Path& Path::quadTo(double cx, double cy, double x, double y) {
    cmds_.push_back({PathCommand::Op::Quad, {{cx, cy}, {x, y}}});
    return *this;
}
Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    cmds_.push_back({PathCommand::Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
    return *this;
}
Path& Path::close() {
    cmds_.push_back({PathCommand::Op::Close, {}});
    return *this;
}
Path& Path::append(const Path& o) {
    cmds_.insert(cmds_.end(), o.cmds_.begin(), o.cmds_.end());
    return *this;
}

Path Path::rect(double x0, double y0, double x1, double y1) {
    Path p;
    p.moveTo(x0, y0).lineTo(x1, y0).lineTo(x1, y1).lineTo(x0, y1).close();
    return p;
}

Path Path::roundedRect(double x0, double y0, double x1, double y1, double r) {
    // The radius is capped at half the shorter side. A 10 by 4 box asked for radius 5 gets radius
    // 2, which leaves straight top and bottom edges 6 long and side edges of length 0.
    r = std::min(r, std::min(std::abs(x1 - x0), std::abs(y1 - y0)) / 2);
    // Each corner is one cubic from the end of one edge to the start of the next, with its two
    // handles k long and pointing along those edges. The outline runs top edge, right side, bottom
    // edge, then left side.
    const double k = 0.5522847498 * r;
    Path p;
    p.moveTo(x0 + r, y0).lineTo(x1 - r, y0);
    p.cubicTo(x1 - r + k, y0, x1, y0 + r - k, x1, y0 + r).lineTo(x1, y1 - r);
    p.cubicTo(x1, y1 - r + k, x1 - r + k, y1, x1 - r, y1).lineTo(x0 + r, y1);
    p.cubicTo(x0 + r - k, y1, x0, y1 - r + k, x0, y1 - r).lineTo(x0, y0 + r);
    p.cubicTo(x0, y0 + r - k, x0 + r - k, y0, x0 + r, y0).close();
    return p;
}

Path Path::ellipse(double cx, double cy, double rx, double ry) {
    // Four cubics, one per quadrant, start and end at the rightmost point. Their handles are kx
    // long horizontally and ky long vertically.
    const double kx = 0.5522847498 * rx, ky = 0.5522847498 * ry;
    Path p;
    p.moveTo(cx + rx, cy);
    p.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    p.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    p.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    p.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    p.close();
    return p;
}

Path Path::circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

Path Path::transformed(const Affine& m) const {
    // Every stored point is mapped, in all three slots, whether or not the command uses that slot.
    Path out = *this;
    for (auto& c : out.cmds_)
        for (auto& pt : c.p) pt = m.apply(pt);
    return out;
}

Rect Path::bounds() const {
    Rect r = Rect::empty();
    for (auto& c : cmds_) {
        // n is how many points this op uses. Control points are counted, so the box can be larger
        // than the curve. From (0,0), quadTo(5,10,10,0) gives a box reaching y 10, although the
        // curve's highest point is y 5.
        int n = c.op == PathCommand::Op::Close   ? 0
                : c.op == PathCommand::Op::Quad  ? 2
                : c.op == PathCommand::Op::Cubic ? 3
                                                 : 1;
        for (int i = 0; i < n; ++i) r.include(c.p[i]);
    }
    return r;
}

namespace {

// Flattens the path into closed polygons (each subpath closed for filling).
std::vector<std::vector<Point>> flatten(const std::vector<PathCommand>& cmds) {
    // cur starts at the origin.
    std::vector<std::vector<Point>> polys;
    Point cur{}, start{};
    // A Line or curve that comes before any Move starts a polygon at cur, which is (0,0) at that
    // point.
    auto ensure = [&]() {
        if (polys.empty()) polys.push_back({cur});
    };
    for (auto& c : cmds) {
        switch (c.op) {
            case PathCommand::Op::Move:
                polys.push_back({c.p[0]});
                cur = start = c.p[0];
                break;
            case PathCommand::Op::Line:
                ensure();
                polys.back().push_back(c.p[0]);
                cur = c.p[0];
                break;
            case PathCommand::Op::Quad: {
                ensure();
                // There are 16 evenly spaced t values, and t = 0 is skipped because cur is already
                // the polygon's last point. At i = 8, t = 0.5, and the point is 0.25·cur +
                // 0.5·control + 0.25·end.
                for (int i = 1; i <= 16; ++i) {
                    double t = i / 16.0, u = 1 - t;
                    polys.back().push_back({u * u * cur.x + 2 * u * t * c.p[0].x + t * t * c.p[1].x,
                                            u * u * cur.y + 2 * u * t * c.p[0].y + t * t * c.p[1].y});
                }
                cur = c.p[1];
                break;
            }
            case PathCommand::Op::Cubic: {
                ensure();
                for (int i = 1; i <= 16; ++i) {
                    double t = i / 16.0, u = 1 - t;
                    double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
                    polys.back().push_back({a * cur.x + b * c.p[0].x + d * c.p[1].x + e * c.p[2].x,
                                            a * cur.y + b * c.p[0].y + d * c.p[1].y + e * c.p[2].y});
                }
                cur = c.p[2];
                break;
            }
            // The closed polygon does not get its first point again, because contains wraps from
            // the last point to the first itself. A new polygon starts at the subpath start, so
            // drawing after a close without a Move continues from there.
            case PathCommand::Op::Close:
                cur = start;
                polys.push_back({cur});
                break;
        }
    }
    return polys;
}

double segDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t places p's projection along a→b, and it is clamped so that points beyond either end
    // measure to that end. A zero-length segment measures to a. With a (0,0), b (10,0) and p
    // (15,3), t is 1.5, clamped to 1, and the distance is √34 ≈ 5.83.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    double x = a.x + t * dx - p.x, y = a.y + t * dy - p.y;
    return std::sqrt(x * x + y * y);
}

}  // namespace

bool Path::contains(Point p, bool evenOdd) const {
    int winding = 0, crossings = 0;
    for (auto& poly : flatten(cmds_)) {
        size_t n = poly.size();
        // Fewer than 3 points enclose nothing. This includes the one-point polygon that a close
        // leaves behind.
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Point a = poly[i], b = poly[(i + 1) % n];
            // An edge counts only when it straddles p's horizontal line. A vertex lying on that
            // line counts for just one of its two edges. Horizontal edges never pass this test, so
            // the division below never has a zero denominator.
            if ((a.y <= p.y) != (b.y <= p.y)) {
                double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                // The ray runs toward +x. For rect(0,0,10,10) and p (5,5), only the right side,
                // from (10,0) to (10,10), crosses to the right of p, and its y increases. That
                // gives crossings 1 and winding +1, so p is inside.
                if (x > p.x) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // Two stacked same-direction rings give a point in their overlap 2 crossings and winding 2.
    // That point is outside under even-odd and inside under non-zero.
    return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

bool Path::nearOutline(Point p, double width) const {
    // The closing edge from a polygon's last point back to its first is tested only when the
    // flattened points include it.
    for (auto& poly : flatten(cmds_))
        for (size_t i = 1; i < poly.size(); ++i)
            if (segDistance(p, poly[i - 1], poly[i]) <= width / 2) return true;
    return false;
}

// ---- SVG path data ---------------------------------------------------------------------------------

namespace {

class PathParser {
  public:
    explicit PathParser(std::string_view s) : s_(s) {}

    Path parse() {
        char cmd = 0;
        // The comma operator skips separators before each test of the end of input.
        while (skip(), i_ < s_.size()) {
            char c = s_[i_];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                cmd = c;
                ++i_;
            } else if (!cmd) {
                fail("expected a command");
            }
            apply(cmd);
            // Extra coordinate pairs after a Move are lines, so "M0 0 10 0" moves to (0,0) and
            // draws a line to (10,0).
            if (cmd == 'M') cmd = 'L';
            if (cmd == 'm') cmd = 'l';
            // Z takes no arguments, so a number after it with no new letter fails.
            if (cmd == 'Z' || cmd == 'z') cmd = 0;
        }
        return path_;
    }

  private:
    void skip() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
    }
    [[noreturn]] void fail(const char* what) {
        throw std::invalid_argument(std::string("SVG path data: ") + what + " at position " +
                                    std::to_string(i_));
    }
    double num() {
        skip();
        if (i_ >= s_.size()) fail("expected a number");
        // The copy is at most 64 characters, which gives strtod terminated text. strtod stops at
        // the first character that can't extend the number, so "10-5" reads as 10 and then -5.
        std::string tmp(s_.substr(i_, std::min<size_t>(64, s_.size() - i_)));
        char* end = nullptr;
        double v = std::strtod(tmp.c_str(), &end);
        if (end == tmp.c_str()) fail("expected a number");
        i_ += size_t(end - tmp.c_str());
        return v;
    }
    bool flag() {
        skip();
        // Flags are single characters, so "11" gives two flags with no separator.
        if (i_ >= s_.size() || (s_[i_] != '0' && s_[i_] != '1')) fail("expected a flag");
        return s_[i_++] == '1';
    }
    void apply(char cmd) {
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        // The relative origin is taken once, so every pair of one relative command is offset from
        // the same starting point.
        Point o = rel ? cur_ : Point{0, 0};
        switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M': {
                double x = num() + o.x, y = num() + o.y;
                path_.moveTo(x, y);
                cur_ = start_ = {x, y};
                // lastCtrl_ is set to the current point so that a following T or S reflects onto
                // the current point itself.
                lastCtrl_ = cur_;
                break;
            }
            case 'L': {
                double x = num() + o.x, y = num() + o.y;  // read in order: x first
                lineTo(x, y);
                break;
            }
            case 'H':
                lineTo(num() + o.x, cur_.y);
                break;
            case 'V':
                lineTo(cur_.x, num() + o.y);
                break;
            case 'Q': {
                double cx = num() + o.x, cy = num() + o.y, x = num() + o.x, y = num() + o.y;
                path_.quadTo(cx, cy, x, y);
                lastCtrl_ = {cx, cy};
                cur_ = {x, y};
                break;
            }
            case 'T': {
                // The control point is the last control point reflected through the current point.
                // With cur (10,0) and lastCtrl (5,5), the control point is (15,-5).
                Point c{2 * cur_.x - lastCtrl_.x, 2 * cur_.y - lastCtrl_.y};
                double x = num() + o.x, y = num() + o.y;
                path_.quadTo(c.x, c.y, x, y);
                lastCtrl_ = c;
                cur_ = {x, y};
                break;
            }
            case 'C': {
                double a = num() + o.x, b = num() + o.y, c = num() + o.x, d = num() + o.y, x = num() + o.x,
                       y = num() + o.y;
                path_.cubicTo(a, b, c, d, x, y);
                lastCtrl_ = {c, d};
                cur_ = {x, y};
                break;
            }
            case 'S': {
                Point c1{2 * cur_.x - lastCtrl_.x, 2 * cur_.y - lastCtrl_.y};
                double c = num() + o.x, d = num() + o.y, x = num() + o.x, y = num() + o.y;
                path_.cubicTo(c1.x, c1.y, c, d, x, y);
                lastCtrl_ = {c, d};
                cur_ = {x, y};
                break;
            }
            case 'A':
                arc(o);
                break;
            case 'Z':
                path_.close();
                // Closing returns the current point to the subpath start and drops any
                // smooth-curve reflection.
                cur_ = lastCtrl_ = start_;
                break;
            default:
                fail("unknown command");
        }
    }
    void lineTo(double x, double y) {
        path_.lineTo(x, y);
        cur_ = lastCtrl_ = {x, y};
    }
    // Elliptical arc, converted to cubic pieces (SVG's endpoint parameterisation).
    void arc(Point o) {
        // The radii are made positive, and the rotation is converted from degrees to radians.
        double rx = std::abs(num()), ry = std::abs(num()), phi = num() * M_PI / 180;
        bool large = flag(), sweep = flag();
        double x = num() + o.x, y = num() + o.y;
        // A zero radius turns the arc into a straight line to its endpoint.
        if (rx == 0 || ry == 0) return lineTo(x, y);
        double cp = std::cos(phi), sp = std::sin(phi);
        // Half the difference between the start and end points is rotated by -phi into the
        // ellipse's own axes.
        double dx = (cur_.x - x) / 2, dy = (cur_.y - y) / 2;
        double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
        double lam = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // lam > 1 means the radii can't reach both endpoints, so they are scaled by √lam, which
        // makes lam exactly 1. For radii 1 and endpoints (0,0) and (4,0), lam is 4 and both radii
        // become 2.
        if (lam > 1) rx *= std::sqrt(lam), ry *= std::sqrt(lam);
        double num2 = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // max(0, …) absorbs a slightly negative value left by rounding after scaling. The sign
        // picks one of the two possible centers: it is negative when the large and sweep flags are
        // equal.
        double coef = std::sqrt(std::max(0.0, num2 / den)) * (large == sweep ? -1 : 1);
        double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        double cx = cp * cxp - sp * cyp + (cur_.x + x) / 2, cy = sp * cxp + cp * cyp + (cur_.y + y) / 2;
        auto ang = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        // t1 is the start angle on the unit circle, and dt is the signed angle from the start
        // vector to the end vector.
        double t1 = ang(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
        double dt = ang((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
        // These two lines make dt's sign agree with the sweep flag. With sweep set, a dt of -π/2
        // becomes 3π/2.
        if (!sweep && dt > 0) dt -= 2 * M_PI;
        if (sweep && dt < 0) dt += 2 * M_PI;
        // The arc is split into pieces of at most a quarter turn each, so a sweep of 3π/2 gives 3
        // pieces of π/2.
        int n = int(std::ceil(std::abs(dt) / (M_PI / 2)));
        // k is the handle length, on the unit circle, for a piece spanning `step`. Below it is
        // scaled by rx and ry, then rotated and moved to the center by pt.
        double step = dt / n, k = 4.0 / 3.0 * std::tan(step / 4);
        for (int i = 0; i < n; ++i) {
            double a0 = t1 + i * step, a1 = a0 + step;
            auto pt = [&](double ax, double ay) {
                return Point{cx + cp * ax - sp * ay, cy + sp * ax + cp * ay};
            };
            Point p1 = pt(rx * (std::cos(a0) - k * std::sin(a0)), ry * (std::sin(a0) + k * std::cos(a0)));
            Point p2 = pt(rx * (std::cos(a1) + k * std::sin(a1)), ry * (std::sin(a1) - k * std::cos(a1)));
            Point p3 = pt(rx * std::cos(a1), ry * std::sin(a1));
            path_.cubicTo(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        }
        // The current point is set to the parsed endpoint rather than to the last computed cubic
        // point.
        cur_ = lastCtrl_ = {x, y};
    }

    std::string_view s_;
    size_t i_ = 0;
    Path path_;
    Point cur_{}, start_{}, lastCtrl_{};
};

}  // namespace

Path Path::parse(std::string_view d) { return PathParser(d).parse(); }

}  // namespace rt
