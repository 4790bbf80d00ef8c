// Drawing only what changed must give the picture a full redraw gives: the cases that break damage
// trackers one by one, then random play on the real game compared both ways every few steps.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "../game/Harness.h"
#include "Pictures.h"
#include "render/Damage.h"

using namespace pictures;
using rt::Matrix;
using rt::rgb;

namespace {

// How two pictures of one size differ, channel by channel in their stored (premultiplied) bytes.
struct Difference {
    int worst = 0;
    long offByOne = 0;  // channels one level apart
};

Difference difference(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    Difference d;
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra = pa + std::ptrdiff_t(y) * stride;
        const unsigned char* rb = pb + std::ptrdiff_t(y) * stride;
        if (std::memcmp(ra, rb, std::size_t(w) * 4) == 0) continue;
        for (int i = 0; i < w * 4; ++i) {
            int diff = std::abs(int(ra[i]) - int(rb[i]));
            d.worst = std::max(d.worst, diff);
            d.offByOne += diff == 1;
        }
    }
    return d;
}

TEST(Coalesce, MergesWhereOneRectangleIsCheaperAndKeepsApartWhereNot) {
    using R = render::PixelRect;
    struct Case {
        const char* name;
        std::vector<R> in;
        std::vector<R> out;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"empty and off-output rectangles go", {{5, 5, 0, 9}, {-50, 0, 20, 20}, {0, 700, 9, 9}}, {}},
        {"clipped to the output",
         {{-5, -5, 20, 20}, {310, 470, 30, 30}},
         {{0, 0, 15, 15}, {310, 470, 10, 10}}},
        {"neighbours merge", {{10, 10, 20, 20}, {30, 10, 20, 20}}, {{10, 10, 40, 20}}},
        {"overlapping old and new places merge",
         {{100, 100, 40, 40}, {104, 100, 40, 40}},
         {{100, 100, 44, 40}}},
        {"far corners stay apart",
         {{0, 0, 30, 30}, {290, 450, 30, 30}},
         {{0, 0, 30, 30}, {290, 450, 30, 30}}},
    };
    for (const auto& c : cases) EXPECT_EQ(render::coalesce(c.in, 320, 480), c.out) << c.name;

    // Many scattered rectangles end as at most the limit, still covering every one of them.
    std::vector<R> many;
    for (int i = 0; i < 30; ++i) many.push_back({(i * 37) % 300, (i * 53) % 460, 6, 6});
    auto merged = render::coalesce(many, 320, 480, 0, 8);
    EXPECT_LE(merged.size(), 8u);
    for (const R& r : many) {
        bool covered = false;
        for (const R& m : merged)
            covered |= r.x >= m.x && r.y >= m.y && r.x + r.w <= m.x + m.w && r.y + r.h <= m.y + m.h;
        EXPECT_TRUE(covered) << r.x << "," << r.y;
    }
}

constexpr rt::CharacterId kFont = 900, kBlock = 1, kGone = 2, kParent = 3, kMask = 4, kMasked = 5, kField = 6,
                          kUp = 7, kDown = 8, kButton = 9, kTraveller = 10, kGreen = 11, kBackdrop = 12;

// One object for each way a drawing can change without a full redraw noticing it.
struct ProbeScene {
    Scene sc;
    ProbeScene() {
        auto& m = *sc.movie;
        m.characters[kFont] = rt::FontDef{"Busorama Md BT", "fonts/busorama.ttf"};
        m.characters[kBackdrop] = rectShape(0, 0, 320, 100, rgb(0xc0c0c0));
        m.characters[kGone] = rectShape(0, 0, 20, 20, rgb(0xff0000));
        m.characters[kBlock] = rectShape(0, 0, 30, 30, rgb(0x0000ff));
        rt::SpriteDef parent;
        movie::TimelineWriter(parent).place(1, 1, kBlock, Matrix::at(0.35, 0.6));
        m.characters[kParent] = parent;
        m.characters[kMask] = rectShape(0, 0, 12, 12, rgb(0x000000));
        m.characters[kGreen] = rectShape(0, 0, 60, 60, rgb(0x00aa00));
        rt::SpriteDef masked;
        movie::TimelineWriter(masked)
            .mask(1, 1, kMask, Matrix::at(3.3, 4.15), 2)
            .place(1, 2, kGreen, Matrix{});
        m.characters[kMasked] = masked;
        rt::EditTextDef f;
        f.box = {-2, -2, 120, 24};
        f.font = kFont;
        f.size = 18;
        f.color = rgb(0x000000);
        f.initialText = "4950 points";
        m.characters[kField] = f;
        m.characters[kUp] = rectShape(0, 0, 40, 20, rgb(0x202020));
        m.characters[kDown] = rectShape(-5, -5, 30, 40, rgb(0xffcc00));
        rt::ButtonDef b;
        b.records.push_back({rt::Up | rt::Over | rt::Hit, kUp, 1, {}, {}});
        b.records.push_back({rt::Down, kDown, 2, {}, {}});
        m.characters[kButton] = b;
        m.characters[kTraveller] = rectShape(0, 0, 25, 25, rgb(0x8000ff));
        sc.main.place(1, 1, kBackdrop, Matrix::at(0, 10))
            .place(1, 2, kGone, Matrix::at(20.45, 20.05))
            .place(1, 3, kParent, Matrix::at(80, 20))
            .place(1, 4, kMasked, Matrix::at(150.5, 30.25))
            .place(1, 5, kField, Matrix::at(20, 200.4))
            .place(1, 6, kButton, Matrix::at(200, 200))
            .place(1, 7, kTraveller, Matrix::at(250.15, 300.7));
        sc.start();
    }
    rt::MovieClip& main() { return *sc.player->mainTimeline(); }
    template <class T>
    T& at(int depth) {
        return dynamic_cast<T&>(*main().childAtDepth(depth));
    }
};

struct Probe {
    const char* name;
    std::function<void(ProbeScene&)> change;
    rt::Rect region;  // stage pixels that must all show `after` once the change is drawn
    rt::RGBA after;
};

// Each change is drawn by damage into a kept picture that went through every change before it, and must
// equal a full redraw; the probed region shows that the change really reached the kept picture.
TEST(Damage, EachKindOfChangeMatchesAFullRedraw) {
    const rt::RGBA grey = rgb(0xc0c0c0), magenta = rgb(0xff00ff), white = rgb(0xffffff);
    const Probe probes[] = {
        {"an object removed: its old place repaired",
         [](ProbeScene& s) { s.main().removeAt(2); },
         {24, 24, 36, 36},
         grey},
        {"a parent's colour transform",
         [](ProbeScene& s) {
             s.at<rt::MovieClip>(3).setColorTransform({0, 256, 256, 256, 255, 0, 0, 0});
         },
         {84, 24, 106, 46},
         magenta},
        {"a mask moving inside its clip",
         [](ProbeScene& s) { s.at<rt::MovieClip>(4).childAtDepth(1)->setMatrix(Matrix::at(40.7, 40.2)); },
         {193, 72, 201, 80},
         rgb(0x00aa00)},
        {"the mask's old place shows what is under it again", [](ProbeScene&) {}, {155, 36, 164, 45}, grey},
        {"a text getting shorter",
         [](ProbeScene& s) { s.at<rt::TextField>(5).set_text("5"); },
         {50, 203, 135, 222},
         white},
        {"a button's state",
         [](ProbeScene& s) { s.at<rt::SimpleButton>(6).setState(rt::Down); },
         {197, 222, 228, 238},
         rgb(0xffcc00)},
        {"an object moving off the stage",
         [](ProbeScene& s) { s.main().childAtDepth(7)->setMatrix(Matrix::at(-100, 300.7)); },
         {253, 303, 272, 322},
         white},
        {"and back onto it",
         [](ProbeScene& s) { s.main().childAtDepth(7)->setMatrix(Matrix::at(100.35, 350.1)); },
         {103, 353, 122, 372},
         rgb(0x8000ff)},
        {"a clip moving whole",
         [](ProbeScene& s) { s.main().childAtDepth(3)->setMatrix(Matrix::at(60.45, 120.3)); },
         {63, 123, 88, 148},
         magenta},
        {"the clip's old place", [](ProbeScene&) {}, {84, 24, 106, 46}, grey},
    };
    for (auto [w, h] : {std::pair{320, 480}, std::pair{467, 701}}) {
        ProbeScene s;
        render::Renderer damage(*s.sc.movie, testAssets), full(*s.sc.movie, testAssets);
        Image kept(w, h), redrawn(w, h);
        rt::Stage& stage = s.sc.player->stage();
        // The full redraws see the same frames as the drawing by damage, so both make the same choices of
        // rasters; what they draw must then agree.
        auto both = [&] {
            auto changed = damage.drawChanges(stage, kept.surface());
            full.draw(stage, redrawn.surface());
            return changed;
        };
        damage.draw(stage, kept.surface());
        full.draw(stage, redrawn.surface());
        for (int i = 0; i < 4; ++i) both();  // still clips flatten
        EXPECT_TRUE(both().empty()) << "nothing changed";
        const render::Letterbox box = damage.viewport(w, h);
        for (const auto& p : probes) {
            std::string where = std::string(p.name) + " at " + std::to_string(w) + "x" + std::to_string(h);
            p.change(s);
            both();
            Difference d = difference(kept.surface(), redrawn.surface());
            EXPECT_LE(d.worst, 1) << where;
            rt::Point lo = box.toOutput({p.region.xmin, p.region.ymin}),
                      hi = box.toOutput({p.region.xmax, p.region.ymax});
            int wrong = 0;
            for (int y = int(std::ceil(lo.y)); y < int(hi.y); ++y)
                for (int x = int(std::ceil(lo.x)); x < int(hi.x); ++x)
                    wrong += channelDistance(kept.at(x, y), p.after) > 1;
            EXPECT_EQ(wrong, 0) << where;
            // A few frames more of the same: still clips flatten, and that must not change the picture.
            for (int i = 0; i < 4; ++i) both();
            EXPECT_LE(difference(kept.surface(), redrawn.surface()).worst, 1) << where << ", held still";
        }
    }
}

// Seeded random play on the real game, drawn by damage at twice the stage's size and compared with a full
// redraw every few steps: the start-up with its cross-fade, taps and slides anywhere, the music buttons,
// restarts, and shots aimed at the subject's centre so that the game goes through every level.
TEST(Damage, RandomPlayMatchesAFullRedraw) {
    using namespace harness;
    const int centreFrame[] = {38, 46, 26, 31, 20, 50, 7};
    auto movie = sharedMovie();
    for (unsigned seed : {7u, 8u}) {
        Game g;
        render::Renderer damage(*movie), full(*movie);
        Image kept(640, 960), redrawn(640, 960);
        long steps = 0, compared = 0, offByOne = 0;
        int worst = 0, highestLevel = 0;
        auto drawStep = [&](int n) {
            for (int i = 0; i < n; ++i) {
                g.step();
                ++steps;
                damage.drawChanges(g.player.stage(), kept.surface());
                full.draw(g.player.stage(),
                          redrawn.surface());  // the same frames, so the same choices of rasters
                if (steps % 3 != 0) continue;
                Difference d = difference(kept.surface(), redrawn.surface());
                ++compared;
                offByOne += d.offByOne;
                worst = std::max(worst, d.worst);
                ASSERT_LE(d.worst, 1) << "seed " << seed << ", step " << steps;
            }
        };
        g.player.start();
        damage.draw(g.player.stage(), kept.surface());
        full.draw(g.player.stage(), redrawn.surface());
        while (g.player.mainTimeline()->currentFrame() != 300 && steps < 2000) {
            drawStep(1);
            if (::testing::Test::HasFatalFailure()) return;
        }
        auto b = g.main().empezarjuego->concatenatedMatrix().apply(g.main().empezarjuego->localBounds());
        g.tap({(b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2});
        std::mt19937 rng(seed);
        const rt::Point hot[] = {kShutter,       kRestart,       kMusicOff,      musicButton(1),
                                 musicButton(2), musicButton(3), musicButton(4), kShutter};
        std::uniform_real_distribution<double> sx(-20, 340), sy(-20, 500);
        while (steps < 2600) {
            drawStep(std::uniform_int_distribution<int>(0, 12)(rng));
            if (::testing::Test::HasFatalFailure()) return;
            int level = int(g.main().nivel);
            highestLevel = std::max(highestLevel, level);
            int kind = std::uniform_int_distribution<int>(0, 9)(rng);
            if (kind < 5 && level <= 7 && g.main().personaje &&
                g.subject().currentFrame() <= centreFrame[level - 1]) {
                // An aimed shot: wait for the subject's centre, take the photograph, see the judgement, go
                // on.
                for (int i = 0; i < 80 && g.subject().currentFrame() < centreFrame[level - 1]; ++i)
                    drawStep(1);
                g.tap(kShutter);
                drawStep(24);
                g.tap(kShutter);
            } else if (kind == 9) {
                g.player.pointerDown(hot[rng() % std::size(hot)]);
                g.player.pointerMove({sx(rng), sy(rng)});
                g.player.pointerUp({sx(rng), sy(rng)});
            } else {
                g.tap(kind < 8 ? hot[rng() % std::size(hot)] : rt::Point{sx(rng), sy(rng)});
            }
            if (::testing::Test::HasFatalFailure()) return;
        }
        std::printf(
            "seed %u: %ld steps, %ld comparisons, highest level %d, worst difference %d, %ld channels "
            "one level apart\n",
            seed, steps, compared, highestLevel, worst, offByOne);
        EXPECT_GE(highestLevel, 7) << "seed " << seed << " did not reach every level";
    }
}

}  // namespace
