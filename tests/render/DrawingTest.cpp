// What the renderer puts where: fills, colour transforms, masks, bitmap sampling, the letterbox and text.
#include <gtest/gtest.h>

#include "Pictures.h"

using namespace pictures;
using rt::Matrix;
using rt::rgb;

namespace {

// Character ids are only keys into each scene's characters map, so a test may store any kind of
// character under any of them; kBlue holds a bitmap in one test and a text field in another.
constexpr rt::CharacterId kRed = 1, kWhite = 2, kBlue = 3, kClip = 4, kMask = 5, kGreen = 6;

// Passes when channelDistance between the two colours is within the tolerance; the failure message
// prints red, green and blue but not alpha.
void expectNear(rt::RGBA got, rt::RGBA want, int tolerance, const std::string& where) {
    EXPECT_LE(channelDistance(got, want), tolerance)
        << where << ": got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
        << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

// Probes sit one pixel inside or outside the rectangle from 100,50 to 140,70, and the tolerance is
// zero, so no probe lands on a partly covered edge pixel.
TEST(Drawing, FillsLandWhereTheirOutlinesAreAtEveryScale) {
    Scene sc;
    sc.movie->characters[kRed] = rectShape(0, 0, 40, 20, rgb(0xff0000));
    sc.main.place(1, 1, kRed, Matrix::at(100, 50));
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    struct Case {
        double scale;
        double x, y;  // stage point
        rt::RGBA want;
    } cases[] = {
        {1, 101, 51, rgb(0xff0000)},     {1, 139, 69, rgb(0xff0000)},  {1, 99, 51, rgb(0xffffff)},
        {1, 141, 60, rgb(0xffffff)},     {1, 120, 71, rgb(0xffffff)},  {2, 100.5, 50.5, rgb(0xff0000)},
        {2, 139.5, 69.5, rgb(0xff0000)}, {2, 99.5, 60, rgb(0xffffff)}, {0.5, 120, 60, rgb(0xff0000)},
    };
    for (const auto& c : cases) {
        // The output keeps the stage's 320 by 480 proportions, so there are no bars, and a stage
        // point maps to output pixel int(point × scale); for example 100.5 at scale 2 gives pixel
        // 201, inside the left edge at 200.
        Image out(int(320 * c.scale), int(480 * c.scale));
        draw(r, sc, out);
        expectNear(
            out.at(int(c.x * c.scale), int(c.y * c.scale)), c.want, 0,
            "scale " + std::to_string(c.scale) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

// The translucent band: white blocks through a colour transform that keeps little red and lowers alpha.
TEST(Drawing, ColourTransformsMultiplyAddAndConcatenateDownTheTree) {
    Scene sc;
    sc.movie->characters[kWhite] = rectShape(0, 0, 50, 50, rgb(0xffffff));
    sc.movie->background = rgb(0x000000);
    // Going by the expectations below, the first four values multiply red, green, blue and alpha
    // out of 256, and the last four add; so white's green becomes 255 × 100 / 256 = 99 and its
    // blue 163.
    rt::ColorTransform band{0, 100, 164, 179, 0, 0, 0, 0};
    rt::ColorTransform redOnly{256, 0, 0, 256, 0, 0, 0, 0};
    rt::ColorTransform addGreen{256, 256, 256, 256, 0, 100, 0, 0};
    rt::SpriteDef holder;  // a half-faded clip holding a red-only white block
    movie::TimelineWriter(holder).place(1, 1, kWhite, Matrix{}, {}, redOnly);
    sc.movie->characters[kClip] = holder;
    // The third block's transform zeroes every colour of the white block and then adds 50 red.
    sc.main.place(1, 1, kWhite, Matrix::at(10, 10), {}, band)
        .place(1, 2, kClip, Matrix::at(70, 10), {}, rt::ColorTransform::alpha(128))
        .place(1, 3, kWhite, Matrix::at(130, 10), {}, rt::ColorTransform{0, 0, 0, 256, 50, 0, 0, 0})
        .place(1, 4, kClip, Matrix::at(190, 10), {}, addGreen);
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    Image out(320, 480);
    draw(r, sc, out);
    // Over black: (0, 99, 163) at 179/256; white kept to red at half; black plus 50 red; the parent's add
    // on top of the child's multiply.
    expectNear(out.at(35, 35), {0, uint8_t(99 * 179 / 256), uint8_t(163 * 179 / 256), 255}, 2, "band");
    expectNear(out.at(95, 35), {128, 0, 0, 255}, 2, "faded clip");
    expectNear(out.at(155, 35), {50, 0, 0, 255}, 1, "additive red");
    // The child's multiply leaves (255, 0, 0), and the parent then adds 100 green. If the parent's
    // transform were applied before the child's, its added green would be multiplied by 0 and
    // lost.
    expectNear(out.at(215, 35), {255, 100, 0, 255}, 1, "parent add over child multiply");
}

TEST(Drawing, AMaskClipsTheSiblingsWithinItsDepthsOnly) {
    Scene sc;
    sc.movie->characters[kMask] = rectShape(0, 0, 50, 50, rgb(0x000000));
    sc.movie->characters[kBlue] = rectShape(0, 0, 200, 100, rgb(0x0000ff));
    sc.movie->characters[kGreen] = rectShape(0, 0, 200, 20, rgb(0x00ff00));
    // Mask at depth 2 over depths 3..4; the blue block at 3 is masked, the green bar at 5 is not.
    sc.main.mask(1, 2, kMask, Matrix::at(100.5, 100), 4)
        .place(1, 3, kBlue, Matrix::at(50, 50))
        .place(1, 5, kGreen, Matrix::at(50, 200));
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    Image out(320, 480);
    draw(r, sc, out);
    // The mask spans stage x 100.5 to 150.5, so pixel 99 lies wholly outside it and 101 wholly
    // inside. Pixel 100 is half covered, so blue over white blends to about (128, 128, 255).
    expectNear(out.at(99, 120), rgb(0xffffff), 0, "left of the mask");
    expectNear(out.at(101, 120), rgb(0x0000ff), 0, "inside the mask's left edge");
    expectNear(out.at(149, 120), rgb(0x0000ff), 0, "inside the mask's right edge");
    expectNear(out.at(151, 120), rgb(0xffffff), 0, "right of the mask");
    expectNear(out.at(100, 120), {128, 128, 255, 255}, 8, "the half-covered edge pixel");
    expectNear(out.at(75, 60), rgb(0xffffff), 0, "masked part of the block");
    expectNear(out.at(60, 210), rgb(0x00ff00), 0, "a sibling above the clip depth");
}

// A black and a white texel blown up 20 times: nearest keeps the seam hard, smoothing blends across it.
TEST(Drawing, BitmapFillsSampleNearestWhenNotSmoothed) {
    // Two texels, black then white, scaled 20 times: the black covers x 0 to 20 and the white x 20
    // to 40. The asset is stored once and is shared by every case.
    addPng("test/two-texels.png", 2, 1, {rgb(0x000000), rgb(0xffffff)});
    struct Case {
        bool smooth;
        int x;
        int lo, hi;  // expected grey range at (x, 10)
    } cases[] = {
        {false, 17, 0, 0}, {false, 22, 255, 255}, {true, 17, 40, 215}, {true, 22, 40, 215}, {true, 2, 0, 0},
    };
    // Each case builds a fresh scene, because smoothing is a property of the fill that the shape
    // is built with.
    for (const auto& c : cases) {
        Scene sc;
        sc.movie->characters[kBlue] = rt::BitmapDef{2, 1, "test/two-texels.png"};
        rt::ShapeDef s;
        s.records.push_back({rt::Path::rect(0, 0, 40, 20),
                             rt::Fill::picture(kBlue, rt::Affine::scale(20, 20), c.smooth), std::nullopt,
                             false});
        sc.movie->characters[kRed] = s;
        sc.main.place(1, 1, kRed, Matrix::at(0, 0));
        sc.start();
        render::Renderer r(*sc.movie, testAssets);
        Image out(320, 480);
        draw(r, sc, out);
        // The texels are black and white, so the red channel alone stands for the grey level.
        int grey = out.at(c.x, 10).r;
        EXPECT_GE(grey, c.lo) << (c.smooth ? "smooth" : "nearest") << " at x " << c.x;
        EXPECT_LE(grey, c.hi) << (c.smooth ? "smooth" : "nearest") << " at x " << c.x;
    }
}

// An SVG picture's viewBox, wherever its origin, is stretched over the drawing's box.
TEST(Drawing, SvgPicturesFillTheirBoxes) {
    // The viewBox spans x −10 to 10 and y −5 to 5; stretched over svgBox and placed at 100,60, it
    // covers stage x 50 to 150 and y 50 to 70, with the circle at the origin landing on 100,60.
    addText(
        "test/flag.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-10 -5 20 10'>"
        "<rect x='-10' y='-5' width='20' height='10' fill='#ff0000'/><circle r='2' fill='#00ff00'/></svg>");
    Scene sc;
    rt::ShapeDef s;
    s.svgAsset = "test/flag.svg";
    s.svgBox = {-50, -10, 50, 10};
    sc.movie->characters[kRed] = s;
    sc.main.place(1, 1, kRed, Matrix::at(100, 60));
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    Image out(320, 480);
    draw(r, sc, out);
    expectNear(out.at(51, 51), rgb(0xff0000), 0, "top left corner");
    expectNear(out.at(148, 68), rgb(0xff0000), 0, "bottom right corner");
    expectNear(out.at(100, 60), rgb(0x00ff00), 0, "the centre");
    expectNear(out.at(151, 60), rgb(0xffffff), 0, "right of the box");
    expectNear(out.at(100, 48), rgb(0xffffff), 0, "above the box");
}

// The cases expect the stage to be scaled by the smaller of the two output-to-stage ratios and
// centred. At 420x480 the scale is 1, leaving (420 − 320) / 2 = 50 px bars; at 160x400 the scale
// is 0.5, so the stage is 240 high and the bars are (400 − 240) / 2 = 80 px.
TEST(Drawing, OutputsOfOtherProportionsGetBlackBarsAndACentredStage) {
    Scene sc;
    sc.movie->characters[kRed] = rectShape(0, 0, 320, 480, rgb(0xff0000));
    sc.main.place(1, 1, kRed, Matrix::at(0, 0));
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    struct Case {
        int w, h;
        int x, y;
        rt::RGBA want;
    } cases[] = {
        {420, 480, 49, 240, rgb(0x000000)},  {420, 480, 51, 240, rgb(0xff0000)},  // 50 px bars left and right
        {420, 480, 371, 240, rgb(0x000000)}, {420, 480, 368, 240, rgb(0xff0000)},
        {160, 400, 80, 79, rgb(0x000000)},   {160, 400, 80, 81, rgb(0xff0000)},  // half scale, 80 px bars
        {160, 400, 80, 321, rgb(0x000000)},  {160, 400, 80, 318, rgb(0xff0000)},
    };
    for (const auto& c : cases) {
        Image out(c.w, c.h);
        draw(r, sc, out);
        expectNear(out.at(c.x, c.y), c.want, 0,
                   std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.x) + "," +
                       std::to_string(c.y));
    }
    // The same letterbox read directly from the renderer, with the stage's left edge at x = 50.
    auto v = r.viewport(420, 480);
    EXPECT_DOUBLE_EQ(v.scale, 1);
    EXPECT_DOUBLE_EQ(v.x, 50);
}

TEST(Drawing, ATextFieldDrawsItsTextInsideItsBox) {
    Scene sc;
    sc.movie->characters[900] = rt::FontDef{"Busorama Md BT", "fonts/busorama.ttf"};
    rt::EditTextDef f;
    f.box = {-2, -2, 113, 24};
    f.font = 900;
    f.size = 18;
    f.color = rgb(0x000000);
    f.align = rt::TextAlign::Center;
    f.initialText = "Bonificacion";
    sc.movie->characters[kBlue] = f;
    sc.main.place(1, 1, kBlue, Matrix::at(12, 92));
    sc.start();
    render::Renderer r(*sc.movie, testAssets);
    Image out(320, 480);
    draw(r, sc, out);
    int inside = 0, outside = 0, left = 1000, right = -1;
    for (int y = 80; y < 130; ++y)
        for (int x = 0; x < 140; ++x) {
            // Only dark pixels count as ink; the stage background is white.
            if (out.at(x, y).r > 128) continue;
            // The box from −2,−2 to 113,24, placed at 12,92, covers stage x 10 to 125 and y 90 to
            // 116.
            bool in = x >= 10 && x < 125 && y >= 90 && y < 116;
            (in ? inside : outside)++;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // Requiring more than 150 dark pixels inside the box shows the word was drawn at all.
    EXPECT_GT(inside, 150) << "the word's glyphs";
    EXPECT_EQ(outside, 0);
    // Centred: the ink leaves about the same room on either side of the box.
    EXPECT_NEAR(left - 10, 125 - 1 - right, 4);
}

}  // namespace
