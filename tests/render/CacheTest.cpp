// The raster cache must not change what is drawn: cached and direct drawings agree, at sub-pixel
// positions too, and broken assets are reported once and skipped.
#include <gtest/gtest.h>

#include "Pictures.h"

using namespace pictures;
using rt::Matrix;
using rt::rgb;

namespace {

constexpr rt::CharacterId kFont = 900, kDisc = 1, kLabel = 2, kVeil = 3, kPicture = 4, kScene = 5, kFade = 6,
                          kClip = 7, kField = 8, kBar = 9, kSvg = 10;

// Something of every kind: a stroked disc, static text, a translucent veil, a nearest-sampled picture
// through a colour change, a morph, a masked clip, a text field and an SVG drawing.
void buildBusyScene(Scene& sc, double dx) {
    auto& m = *sc.movie;
    m.characters[kFont] = rt::FontDef{"Busorama Md BT", "fonts/busorama.ttf"};
    rt::ShapeDef disc;
    disc.records.push_back({rt::Path::circle(0, 0, 13.75), rt::Fill::solid(rgb(0xffffff, 77)),
                            rt::Stroke{2, rgb(0xffffff), true}, false});
    disc.records.push_back(
        {rt::Path::parse("M-5 -5 Q0 -12 5 -5 L3 6 Z"), rt::Fill::solid(rgb(0xe88b0f)), std::nullopt, false});
    m.characters[kDisc] = disc;
    rt::TextDef label;
    label.runs.push_back({kFont, 20, rgb(0x000000), {-56.95, 8.85}, "Hacer foto"});
    m.characters[kLabel] = label;
    m.characters[kVeil] = rectShape(-90, -40, 90, 40, rgb(0x000000));
    addPng("test/checker.png", 4, 4,
           {rgb(0xff0000), rgb(0x00ff00), rgb(0x0000ff), rgb(0xffff00), rgb(0x00ffff), rgb(0xff00ff),
            rgb(0x000000), rgb(0xffffff), rgb(0x808080), rgb(0x404040), rgb(0xc0c0c0), rgb(0x102030),
            rgb(0x302010), rgb(0x123456), rgb(0x654321), rgb(0xabcdef)});
    m.characters[kPicture] = rt::BitmapDef{4, 4, "test/checker.png"};
    rt::ShapeDef scene;
    scene.records.push_back({rt::Path::rect(0, 0, 100, 60),
                             rt::Fill::picture(kPicture, rt::Affine::scale(25, 15), false), std::nullopt,
                             false});
    m.characters[kScene] = scene;
    rt::MorphShapeDef fade;
    fade.start = fade.end = rt::Path::rect(0, 0, 60, 56);
    fade.startColor = rgb(0x000000);
    fade.endColor = rgb(0x010101, 0);
    m.characters[kFade] = fade;
    m.characters[kBar] = rectShape(-6, -9, 6, 9, rgb(0x000000));
    rt::SpriteDef glint;  // a bar mask over a copy of the label
    movie::TimelineWriter(glint).mask(1, 1, kBar, Matrix::at(10, 0), 2).place(1, 2, kLabel, Matrix{});
    m.characters[kClip] = glint;
    rt::EditTextDef f;
    f.box = {-2, -2, 65.05, 24};
    f.font = kFont;
    f.size = 18;
    f.color = rgb(0xffffff);
    f.align = rt::TextAlign::Center;
    f.initialText = "4950";
    m.characters[kField] = f;
    addText("test/badge.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
            "<circle cx='5' cy='5' r='4' fill='#33ff00'/></svg>");
    rt::ShapeDef svg;
    svg.svgAsset = "test/badge.svg";
    svg.svgBox = {0, 0, 40, 20};
    m.characters[kSvg] = svg;

    m.background = rgb(0x336699);
    sc.main
        .place(1, 1, kScene, Matrix::at(20 + dx, 300.35, 1.5, 1.2), {},
               rt::ColorTransform{200, 256, 256, 256, 0, 0, 30, 0})
        .place(1, 2, kDisc, Matrix::at(45.35 + dx, 430.05, 0.72728, 0.72728))
        .place(1, 3, kLabel, Matrix::at(160.15 + dx, 320.45))
        .place(1, 4, kVeil, Matrix::at(160 + dx, 200), {}, rt::ColorTransform::alpha(84))
        .placeMorph(1, 5, kFade, Matrix::at(135.4 + dx, 169.6), 28087)
        .place(1, 6, kClip, Matrix::at(100.65 + dx, 264.7), {}, rt::ColorTransform::alpha(200))
        .place(1, 7, kField, Matrix::at(243.95 + dx, 92))
        .place(1, 8, kSvg, Matrix::at(200.05 + dx, 20.1, 1.3, 0.9))
        .place(1, 9, kDisc,
               Matrix{0.9659, 0.2588, -0.2588, 0.9659, rt::toTwips(250.45 + dx), rt::toTwips(380.7)}, {},
               rt::ColorTransform{0, 0, 0, 256, 243, 243, 33, 0});
}

struct Comparison {
    int worst = 0;
    int differing = 0;  // pixels more than 40 apart in some channel
};

Comparison compare(const Image& a, const Image& b) {
    Comparison c;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            int d = channelDistance(a.at(x, y), b.at(x, y));
            c.worst = std::max(c.worst, d);
            if (d > 40) ++c.differing;
        }
    return c;
}

// Sub-pixel shifts of the whole scene, at whole and fractional output scales: the cached drawing may
// differ from the direct one only in the faint anti-aliasing of a few edge pixels.
TEST(Cache, CachedAndDirectDrawingsAgreeAtSubPixelPositions) {
    struct Case {
        double dx;
        int w, h;
    } cases[] = {{0, 320, 480}, {0.05, 320, 480}, {0.35, 640, 960}, {0.5, 480, 720}, {0.85, 500, 700}};
    for (const auto& c : cases) {
        Scene sc;
        buildBusyScene(sc, c.dx);
        sc.start();
        render::Renderer cached(*sc.movie, testAssets), direct(*sc.movie, testAssets);
        direct.setCaching(false);
        Image a(c.w, c.h), b(c.w, c.h), d(c.w, c.h);
        draw(cached, sc, a);  // makes the drawings' rasters
        for (int frame = 0; frame < 5; ++frame)
            draw(cached, sc, b);  // copies them, then flattens still clips
        draw(direct, sc, d);
        EXPECT_GT(cached.cacheStats().hits, 0u);
        std::string where =
            "dx " + std::to_string(c.dx) + " at " + std::to_string(c.w) + "x" + std::to_string(c.h);
        for (const Image* cachedFrame : {&a, &b}) {
            Comparison cmp = compare(*cachedFrame, d);
            std::string which = cachedFrame == &a ? "first frame" : "flattened frame";
            EXPECT_LE(cmp.differing, 8) << where << ", " << which << ", worst " << cmp.worst;
            EXPECT_LE(cmp.worst, 96) << where << ", " << which;
        }
    }
}

// A drawing moving in twentieths of a pixel: its raster follows it, so its left edge's coverage grows
// step by step as it would drawn directly.
TEST(Cache, RastersFollowPositionsInTwips) {
    Scene sc;
    rt::ShapeDef block = rectShape(0, 0, 30, 30, rgb(0x000000));  // two fills: a drawing the cache keeps
    block.records.push_back(
        {rt::Path::rect(5, 5, 10, 10), rt::Fill::solid(rgb(0xff0000)), std::nullopt, false});
    sc.movie->characters[kVeil] = block;
    sc.main.place(1, 1, kVeil, Matrix::at(100, 100));
    auto& p = sc.start();
    auto obj = p.mainTimeline()->childAtDepth(1);
    render::Renderer cached(*sc.movie, testAssets), direct(*sc.movie, testAssets);
    direct.setCaching(false);
    int last = -8;
    for (int twips = 0; twips <= 20; ++twips) {
        obj->setMatrix(Matrix{1, 0, 0, 1, 100 * 20 + twips, 100 * 20});
        Image a(320, 480), d(320, 480);
        draw(cached, sc, a);
        draw(cached, sc, a);  // standing still: now from its raster
        draw(direct, sc, d);
        int edge = a.at(100, 120).r;  // black turning white as the block's left edge slides right
        EXPECT_LE(std::abs(edge - d.at(100, 120).r), 2) << twips << " twips";
        EXPECT_GE(edge, last + 8) << twips << " twips";
        last = edge;
    }
    EXPECT_GE(last, 250);
    EXPECT_GE(cached.cacheStats().hits, 20u);
}

// A clip that held still is drawn from one raster; any change inside it (a child moved, re-coloured,
// a field's text, a button's state) shows on the very next frame.
TEST(Cache, AStillClipShowsAChangeInsideItAtOnce) {
    Scene sc;
    sc.movie->characters[kVeil] = rectShape(0, 0, 20, 20, rgb(0x000000));
    rt::EditTextDef f;
    f.box = {-2, -2, 65.05, 24};
    f.font = kFont;
    f.size = 18;
    f.color = rgb(0x000000);
    f.initialText = "";
    sc.movie->characters[kFont] = rt::FontDef{"Busorama Md BT", "fonts/busorama.ttf"};
    sc.movie->characters[kField] = f;
    rt::SpriteDef holder;
    movie::TimelineWriter(holder).place(1, 1, kVeil, Matrix::at(0, 0)).place(1, 2, kField, Matrix::at(0, 50));
    sc.movie->characters[kClip] = holder;
    sc.main.place(1, 1, kClip, Matrix::at(100, 100));
    auto& p = sc.start();
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->childAtDepth(1));
    auto block = clip->childAtDepth(1);
    auto field = std::dynamic_pointer_cast<rt::TextField>(clip->childAtDepth(2));
    render::Renderer r(*sc.movie, testAssets);
    Image out(320, 480);
    auto stillFrames = [&] {
        for (int i = 0; i < 5; ++i) draw(r, sc, out);
    };
    stillFrames();
    EXPECT_EQ(out.at(110, 110).r, 0);
    block->setMatrix(Matrix::at(40, 0));
    draw(r, sc, out);
    EXPECT_EQ(out.at(110, 110).r, 255) << "moved away";
    EXPECT_EQ(out.at(150, 110).r, 0) << "moved here";
    stillFrames();
    block->setColorTransform({0, 256, 256, 256, 255, 0, 0, 0});
    draw(r, sc, out);
    EXPECT_EQ(out.at(150, 110).r, 255) << "turned red";
    stillFrames();
    auto inkInField = [&] {
        int ink = 0;
        for (int y = 150; y < 175; ++y)
            for (int x = 100; x < 165; ++x) ink += out.at(x, y).r < 128;
        return ink;
    };
    EXPECT_EQ(inkInField(), 0);
    field->set_text("4950");
    draw(r, sc, out);
    EXPECT_GT(inkInField(), 40) << "the new text";
}

TEST(Cache, BrokenAssetsAreReportedOnceAndSkipped) {
    Scene sc;
    addText("test/not-svg.svg", "this is not a drawing");
    addText("test/not-png.png", "neither is this a picture");
    rt::ShapeDef missing, broken;
    missing.svgAsset = "test/nowhere.svg";
    missing.svgBox = {0, 0, 10, 10};
    broken.svgAsset = "test/not-svg.svg";
    broken.svgBox = {0, 0, 10, 10};
    sc.movie->characters[kDisc] = missing;
    sc.movie->characters[kLabel] = broken;
    sc.movie->characters[kPicture] = rt::BitmapDef{4, 4, "test/not-png.png"};
    sc.movie->characters[kVeil] = rectShape(0, 0, 10, 10, rgb(0xff0000));
    rt::TextDef noFont;
    noFont.runs.push_back({77, 12, rgb(0), {0, 10}, "ghost"});
    sc.movie->characters[kField] = noFont;
    sc.main.place(1, 1, kDisc, Matrix::at(10, 10))
        .place(1, 2, kLabel, Matrix::at(30, 10))
        .place(1, 3, kPicture, Matrix::at(50, 10))
        .place(1, 4, kField, Matrix::at(70, 10))
        .place(1, 5, kVeil, Matrix::at(90, 10));
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    Image out(320, 480);
    testing::internal::CaptureStderr();
    draw(r, sc, out);
    draw(r, sc, out);
    std::string err = testing::internal::GetCapturedStderr();
    for (std::string name :
         {"test/nowhere.svg", "test/not-svg.svg", "test/not-png.png", "font character 77"}) {
        auto at = err.find(name);
        EXPECT_NE(at, std::string::npos) << name << " in:\n" << err;
        EXPECT_EQ(err.find(name, at + 1), std::string::npos) << name << " reported twice";
    }
    EXPECT_EQ(out.at(95, 15).r, 255) << "the good drawing after the broken ones";
    EXPECT_EQ(out.at(95, 15).g, 0);
}

}  // namespace
