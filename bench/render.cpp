// Drawing one busy game-like frame: a banded desert picture under a veil, sixty shapes, four detailed
// drawings of a hundred small fills each, five texts and three translucent layers. Drawn with a full
// redraw and from the raster cache, at output scales 1 and 2; the program first checks that both ways
// give the same picture, and ends by printing how many times faster the cached drawing is.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "movie/Assets.h"
#include "movie/TimelineWriter.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "runtime/Player.h"

namespace {

using rt::Matrix;
using rt::rgb;

// The picture this benchmark makes, served ahead of the embedded assets.
std::vector<unsigned char>& desertPng() {
    // Filled once by makeDesert and kept for the whole run, so spans handed out by benchAssets
    // stay valid; until makeDesert has run it is empty.
    static std::vector<unsigned char> png;
    return png;
}

// The asset lookup given to each Renderer here: the generated desert is found under its own key,
// and every other key goes to the embedded assets.
std::span<const unsigned char> benchAssets(std::string_view key) {
    if (key == "bench/desert.png") return desertPng();
    return assets::find(key);
}

// A 916 x 1371 picture with sky, dunes and cracked ground, grainy so that every pixel counts.
void makeDesert() {
    // Written straight into the pixel words, then encoded as PNG, so the renderer decodes it like
    // any embedded picture.
    const int w = 916, h = 1371;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    auto* data = cairo_image_surface_get_data(s);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One step of a 32-bit linear congruential sequence; the unsigned multiply and add
            // wrap modulo 2^32, and the fixed seed gives the same picture on every run.
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give a grain of 0 to 15 added to each channel.
            int grain = int(seed >> 28);
            // Three horizontal zones split at rows 300 and 720, with every channel kept within a
            // byte. For example, red peaks at 150 + 299/6 = 199 plus grain 15 = 214, and blue at
            // 235 + 15 = 250, so no channel carries into its neighbour's byte.
            int r = y < 300   ? 150 + y / 6
                    : y < 720 ? 200 - (y - 300) / 8
                              : 170 - ((x * 7 + y * 3) % 90 < 4 ? 90 : 0);
            int g = y < 300   ? 190 + y / 10
                    : y < 720 ? 170 - (y - 300) / 9
                              : 130 - ((x * 7 + y * 3) % 90 < 4 ? 70 : 0);
            int b = y < 300 ? 235 : y < 720 ? 120 - (y - 300) / 12 : 90;
            // Rows start a stride apart, which may be more than 4 * w bytes. In RGB24 each pixel
            // is one native 32-bit word with red in bits 16 to 23 and the top byte unused.
            reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] =
                uint32_t((r + grain) << 16 | (g + grain) << 8 | (b + grain));
        }
    // Cairo must be told about pixels written behind its back before it reads the surface for the
    // PNG.
    cairo_surface_mark_dirty(s);
    std::vector<unsigned char>& png = desertPng();
    // Cairo hands the encoded bytes over in chunks; each one is appended to the vector, and
    // success is reported so encoding goes on.
    cairo_surface_write_to_png_stream(
        s,
        [](void* out, const unsigned char* d, unsigned int n) {
            static_cast<std::vector<unsigned char>*>(out)->insert(
                static_cast<std::vector<unsigned char>*>(out)->end(), d, d + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(s);
}

// Ids count up from 10, so kDesert is 10 and kLabel is 25. The drawings take 40 to 43 and the
// fields 60 to 63, so none collides with another or with the fonts.
enum : rt::CharacterId {
    kFontSans = 901,
    kFontScript = 904,
    kDesert = 10,
    kSceneShape,
    kSceneInside,
    kVeilShape,
    kVeil,
    kScene,
    kBlocks,
    kStrip,
    kRing,
    kCross,
    kBar,
    kDisc,
    kPanel,
    kIcon,
    kFade,
    kLabel,
    kDrawing0 = 40,
    kField0 = 60,
};

// A shape of one record; evenOdd makes inner subpaths cut holes, as the strip and the ring need.
rt::ShapeDef solid(const rt::Path& p, rt::RGBA c, std::optional<rt::Stroke> line = {}, bool evenOdd = false) {
    rt::ShapeDef s;
    s.records.push_back({p, rt::Fill::solid(c), line, evenOdd});
    return s;
}

// The scene: the picture in three bands, each stretched by its own amount, drawn without smoothing.
void addScene(rt::Movie& m) {
    m.characters[kDesert] = rt::BitmapDef{916, 1371, "bench/desert.png"};
    rt::ShapeDef scene;
    // Each band maps picture rows onto shape y: row r lands at y0 + (r - row0) * perRow.
    // Horizontally, 0.3497 * 916 is about 320, so the picture spans -160 to 160.
    struct Band {
        double y0, y1, row0, perRow;
    } bands[] = {{-303, -185.2, 0, 0.3898}, {-185.2, -39.1, 302.2, 0.3501}, {-39.1, 303, 719.5, 0.5251}};
    for (const auto& b : bands) {
        rt::Affine map{0.3497, 0, 0, b.perRow, -160, b.y0 - b.row0 * b.perRow};
        scene.records.push_back({rt::Path::rect(-160, b.y0, 160, b.y1),
                                 rt::Fill::picture(kDesert, map, false), std::nullopt, false});
    }
    m.characters[kSceneShape] = scene;
    rt::SpriteDef inside;
    movie::TimelineWriter(inside).place(1, 1, kSceneShape);
    m.characters[kSceneInside] = inside;
    m.characters[kVeilShape] = solid(rt::Path::rect(-89.5, -36, 89.5, 36), rgb(0x000000));
    rt::SpriteDef veil;
    movie::TimelineWriter(veil).place(1, 1, kVeilShape);
    m.characters[kVeil] = veil;
    rt::SpriteDef sceneClip;
    // The veil shape is 179 by 72; scaled by 1.7877 and 8.4167 it becomes about 320 by 606,
    // covering the whole scene from y -303 to 303, and is made translucent by its colour
    // transform.
    movie::TimelineWriter(sceneClip)
        .place(1, 1, kSceneInside)
        .place(1, 3, kVeil, Matrix::at(0, 0, 1.7877, 8.4167), {}, rt::ColorTransform::alpha(84));
    m.characters[kScene] = sceneClip;
}

// A subject-like drawing of a hundred small fills: ovals, wedges and curved patches.
rt::ShapeDef detailedDrawing(uint32_t seed) {
    rt::ShapeDef s;
    for (int i = 0; i < 100; ++i) {
        seed = seed * 1664525u + 1013904223u;
        double x = -20 + (seed >> 8) % 40, y = -18 + (seed >> 16) % 36, r = 1.5 + (seed >> 24) % 5;
        rt::RGBA c = rgb(seed & 0xffffff);
        rt::Path p = i % 3 == 0 ? rt::Path::ellipse(x, y, r, r * 0.6)
                     : i % 3 == 1
                         ? rt::Path().moveTo(x, y).lineTo(x + r, y + r).lineTo(x - r, y + r * 0.5).close()
                         : rt::Path()
                               .moveTo(x, y)
                               .quadTo(x + r, y - r, x + 2 * r, y)
                               .quadTo(x + r, y + r, x, y)
                               .close();
        s.records.push_back({p, rt::Fill::solid(c), std::nullopt, false});
    }
    return s;
}

void addShapes(rt::Movie& m) {
    rt::ShapeDef blocks = solid(rt::Path::rect(-98.95, -28, -18.5, 27.95), rgb(0xffffff));
    blocks.records.push_back(
        {rt::Path::rect(19, -28, 88.1, 27.95), rt::Fill::solid(rgb(0xffffff)), std::nullopt, false});
    m.characters[kBlocks] = blocks;
    // An outer bar with 32 rounded holes 22.45 apart; the even-odd fill leaves them open.
    rt::Path strip = rt::Path::rect(-359.45, -8.4, 359.45, 6.5);
    for (int i = 0; i < 32; ++i)
        strip.append(rt::Path::roundedRect(-350 + i * 22.45, -4.55, -338.1 + i * 22.45, 0.1, 1.5));
    m.characters[kStrip] = solid(strip, rgb(0x000000), {}, true);
    // Two concentric circles filled even-odd give a ring 8 units thick.
    rt::Path ring = rt::Path::circle(0, -28.1, 28.1).append(rt::Path::circle(0, -28.1, 20.1));
    m.characters[kRing] = solid(ring, rgb(0x33ff00), {}, true);
    rt::ShapeDef cross;
    // An empty Fill with a stroke draws the line alone.
    cross.records.push_back(
        {rt::Path().moveTo(-24, -52).lineTo(24, -4), rt::Fill{}, rt::Stroke{7, rgb(0xff0000)}, false});
    cross.records.push_back(
        {rt::Path().moveTo(24, -52).lineTo(-24, -4), rt::Fill{}, rt::Stroke{7, rgb(0xff0000)}, false});
    m.characters[kCross] = cross;
    m.characters[kBar] = solid(rt::Path::roundedRect(-81, -11.55, 82, 12.45, 8), rgb(0xffffff, 77),
                               rt::Stroke{2, rgb(0xffffff)});
    m.characters[kDisc] =
        solid(rt::Path::circle(0.35, 0.35, 13.75), rgb(0xffffff, 77), rt::Stroke{2, rgb(0xffffff)});
    m.characters[kPanel] = solid(rt::Path::rect(0, 0, 279, 345), rgb(0xffffff));
    rt::ShapeDef icon = solid(rt::Path::roundedRect(-30, -20, 30, 25, 6), rgb(0x333333));
    icon.records.push_back(
        {rt::Path::circle(0, 2, 14), rt::Fill::solid(rgb(0x999999)), rt::Stroke{3, rgb(0x000000)}, false});
    icon.records.push_back(
        {rt::Path::rect(-20, -28, -5, -20), rt::Fill::solid(rgb(0x333333)), std::nullopt, false});
    m.characters[kIcon] = icon;
    rt::MorphShapeDef fade;
    // Start and end share one path, so the morph changes only its colour, from opaque black to
    // fully transparent.
    fade.start = fade.end = rt::Path::rect(-29.95, -68.3, 29.9, -12.2);
    fade.startColor = rgb(0x000000);
    fade.endColor = rgb(0x010101, 0);
    m.characters[kFade] = fade;
    // Seeds 77, 108, 139 and 170 give four different drawings.
    for (int i = 0; i < 4; ++i) m.characters[rt::CharacterId(kDrawing0 + i)] = detailedDrawing(77 + 31 * i);
}

void addTexts(rt::Movie& m) {
    m.characters[kFontSans] = rt::FontDef{"Busorama Md BT", "fonts/busorama.ttf"};
    m.characters[kFontScript] = rt::FontDef{"Forte", "fonts/forte.otf"};
    rt::TextDef label;
    label.runs.push_back({kFontSans, 20, rgb(0x000000), {-56.95, 8.85}, "Hacer foto"});
    m.characters[kLabel] = label;
    struct F {
        rt::Rect box;
        rt::CharacterId font;
        double size;
        const char* text;
    } fields[] = {{{-2, -2, 60.05, 24}, kFontSans, 18, "Puntos"},
                  {{-2, -2, 113, 24}, kFontSans, 18, "Bonificacion"},
                  {{-2, -2, 113, 24}, kFontSans, 18, "4950"},
                  {{-2, -2, 198, 34.8}, kFontScript, 30, "Morvenda"}};
    // Four centred white edit fields with ids kField0 to kField0 + 3, in the order of the table
    // above.
    for (int i = 0; i < 4; ++i) {
        rt::EditTextDef f;
        f.box = fields[i].box;
        f.font = fields[i].font;
        f.size = fields[i].size;
        f.color = rgb(0xffffff);
        f.align = rt::TextAlign::Center;
        f.initialText = fields[i].text;
        m.characters[rt::CharacterId(kField0 + i)] = f;
    }
}

// The film strip's two copies on frame `step` of its 20-frame loop: they move right 1.15 or 1.10 px a
// frame in the strip's own pixels.
Matrix stripAt(int step, bool lower) {
    // The offset goes from -21.25 at step 0 to 0.35 at step 19, then wraps back to -21.25 at step
    // 20.
    double x = -21.25 + 21.6 * (step % 20) / 19;
    return Matrix::at(170 + x * 0.49355, lower ? 200 + 55 * 0.71608 : 200 - 49 * 0.71608, 0.49355,
                      lower ? -0.71608 : 0.71608);
}

// The depths of the two strips, recorded by busyFrame so the running-strip benchmark can find them
// on the stage.
std::vector<uint16_t>& stripDepths() {
    static std::vector<uint16_t> d;
    return d;
}

// Everything sits on frame 1 of the main timeline. Each placement takes the next depth, so no two
// items share one.
std::shared_ptr<rt::Movie> busyFrame() {
    makeDesert();
    auto m = std::make_shared<rt::Movie>();
    addScene(*m);
    addShapes(*m);
    addTexts(*m);
    movie::TimelineWriter w(m->mainTimeline);
    uint16_t depth = 1;
    w.place(1, depth++, kScene, Matrix::at(160, 200, 0.99965, 0.99956));
    for (int i = 0; i < 4; ++i)  // the subject and its kin, spread over the scene
        w.place(1, depth++, rt::CharacterId(kDrawing0 + i),
                Matrix::at(60 + 70 * i, 120 + 90 * (i % 2), 1.2, 1.2));
    w.place(1, depth++, kBlocks, Matrix::at(169.05, 235.2 - 33.2, 1.859375, 1.1875), {},
            rt::ColorTransform{0, 100, 164, 179, 0, 0, 0, 0});
    // Sixty shapes: strips, markers, bar buttons, round buttons, icons and panels.
    int shapes = 0;
    // Counts what it places, so the loop below stops at sixty.
    auto place = [&](rt::CharacterId id, Matrix at, std::optional<rt::ColorTransform> cx = {}) {
        w.place(1, depth++, id, at, {}, cx);
        ++shapes;
    };
    stripDepths() = {depth, uint16_t(depth + 1)};
    place(kStrip, stripAt(0, false));
    place(kStrip, stripAt(0, true));
    place(kRing, Matrix::at(170, 230));
    place(kCross, Matrix::at(60, 300));
    for (int i = 0; i < 5; ++i) place(kBar, Matrix::at(160, 300 + 26 * i));
    for (int i = 0; i < 5; ++i) place(kDisc, Matrix::at(20 + 25 * i, 430, 0.72728, 0.72728));
    for (int i = 0; i < 3; ++i) place(kIcon, Matrix::at(190 + 22 * i, 430, 0.3, 0.3));
    place(kPanel, Matrix::at(320, 0, 1.14696, 1.3913));
    place(kPanel, Matrix::at(-320, 0, 1.14696, 1.3913));
    // The fixed placements make 19 shapes, so this adds 41. Odd i gives a disc and even i a ring,
    // and every third is tinted. For example, i = 19 gives a plain disc at x 15 + 703 % 290 = 138
    // and y 20 + 1007 % 380 = 267.
    while (shapes < 60) {
        int i = shapes;
        place(i % 2 ? kDisc : kRing, Matrix::at(15 + (i * 37) % 290, 20 + (i * 53) % 380, 0.4, 0.4),
              i % 3 ? std::nullopt : std::optional(rt::ColorTransform{0, 0, 0, 256, 243, 243, 33, 0}));
    }
    w.placeMorph(1, depth++, kFade, Matrix::at(170, 248.5, 1.15582, 1.15582), 28087);
    w.place(1, depth++, kLabel, Matrix::at(160, 320));
    w.place(1, depth++, kField0, Matrix::at(246.95, 62));
    w.place(1, depth++, kField0 + 1, Matrix::at(12, 62));
    w.place(1, depth++, kField0 + 2, Matrix::at(12, 92));
    w.place(1, depth++, kField0 + 3, Matrix::at(62, 12));
    return m;
}

// Members are built in declaration order: the movie first, then the player made from it, which the
// constructor then starts.
struct Frame {
    std::shared_ptr<rt::Movie> movie = busyFrame();
    rt::Player player{movie};
    Frame() { player.start(); }
};

// Built on first use and shared by the checks and all drawing benchmarks, so the desert and the
// movie are made once.
Frame& frame() {
    static Frame f;
    return f;
}

// Range 0 is the output scale on a 320 by 480 stage and range 1 chooses caching; the draw before
// the loop keeps cache building out of the timing.
void BM_DrawFrame(benchmark::State& state) {
    int scale = int(state.range(0));
    bool cached = state.range(1) != 0;
    Frame& f = frame();
    render::Renderer r(*f.movie, benchAssets);
    r.setCaching(cached);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320 * scale, 480 * scale);
    r.draw(f.player.stage(), out);  // the cached way makes its rasters here, outside the timing
    for (auto _ : state) {
        r.draw(f.player.stage(), out);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out));
    }
    cairo_surface_destroy(out);
}
BENCHMARK(BM_DrawFrame)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"scale", "cached"})
    ->Unit(benchmark::kMillisecond);

// The same frame with the film strip running, as it does through the whole game: the frame as a whole
// never holds still, only its still parts are flattened.
void BM_DrawFrameStripRunning(benchmark::State& state) {
    int scale = int(state.range(0));
    Frame& f = frame();
    render::Renderer r(*f.movie, benchAssets);
    r.setCaching(state.range(1) != 0);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320 * scale, 480 * scale);
    // The frame is shared: the strips are moved here and put back to step 0 at the end, so later
    // benchmarks see the stage unchanged.
    auto upper = f.player.mainTimeline()->childAtDepth(stripDepths()[0]);
    auto lower = f.player.mainTimeline()->childAtDepth(stripDepths()[1]);
    int step = 0;
    auto advance = [&] {
        ++step;
        upper->setMatrix(stripAt(step, false));
        lower->setMatrix(stripAt(step, true));
    };
    // Forty steps are two rounds of the 20-step loop, so every strip position has been drawn once
    // before timing starts.
    for (int i = 0; i < 40; ++i) {  // two rounds of the loop: every position seen
        advance();
        r.draw(f.player.stage(), out);
    }
    for (auto _ : state) {
        advance();
        r.draw(f.player.stage(), out);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out));
    }
    upper->setMatrix(stripAt(0, false));
    lower->setMatrix(stripAt(0, true));
    cairo_surface_destroy(out);
}
BENCHMARK(BM_DrawFrameStripRunning)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"scale", "cached"})
    ->Unit(benchmark::kMillisecond);

// Decoding an embedded picture into a new surface, as the first drawing of a scene does.
void BM_DecodePicture(benchmark::State& state, const char* key) {
    std::span<const unsigned char> bytes = assets::get(key);
    for (auto _ : state) {
        cairo_surface_t* s = render::decodePng(bytes);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
        cairo_surface_destroy(s);
    }
}
BENCHMARK_CAPTURE(BM_DecodePicture, backdrop, "pictures/backdrop.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, desert, "pictures/desert.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, shop, "pictures/shop.png")->Unit(benchmark::kMillisecond);

// Both ways must give the same picture: they may differ only in the anti-aliasing of edge pixels.
void checkAgreement(int scale) {
    Frame& f = frame();
    render::Renderer full(*f.movie, benchAssets), cached(*f.movie, benchAssets);
    full.setCaching(false);
    int w = 320 * scale, h = 480 * scale;
    cairo_surface_t* a = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_t* b = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    full.draw(f.player.stage(), a);
    for (int frame = 0; frame < 6; ++frame) cached.draw(f.player.stage(), b);
    int worst = 0, over16 = 0, over64 = 0;
    for (int y = 0; y < h; ++y) {
        auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                     y * cairo_image_surface_get_stride(a));
        auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                     y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x) {
            int d = 0;
            // A pixel's difference is the largest over its four bytes.
            for (int sh = 0; sh < 32; sh += 8)
                d = std::max(d, std::abs(int(ra[x] >> sh & 255) - int(rb[x] >> sh & 255)));
            worst = std::max(worst, d);
            over16 += d > 16;
            over64 += d > 64;
        }
    }
    // The flag appears when more than one pixel in a thousand differs by over 64. At scale 1 that
    // is 320 * 480 = 153600 pixels, so up to 153 are allowed.
    std::printf(
        "scale %d: cached and full redraw differ by more than 16 in %d of %d pixels, by more than 64 in %d "
        "(largest difference %d)%s\n",
        scale, over16, w * h, over64, worst, over64 * 1000 <= w * h ? "" : "  <-- DISAGREE");
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
}

// Keeps the median (or the only) time of every run, to print the speed-up at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Run name to adjusted real time, in the unit each benchmark set, milliseconds for the drawing
    // ones. Only plain runs and median aggregates are kept, so other aggregates never replace a
    // time.
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                ms[run.run_name.str()] = run.GetAdjustedRealTime();
        // Printing is still left to the console reporter.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Benchmark flags are parsed first. The agreement checks then run whatever the filter, before
    // any benchmark.
    benchmark::Initialize(&argc, argv);
    checkAgreement(1);
    checkAgreement(2);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (std::string name : {"BM_DrawFrame", "BM_DrawFrameStripRunning"})
        for (int scale : {1, 2}) {
            // The names follow the ArgNames given above, e.g. "BM_DrawFrame/scale:1/cached:0".
            std::string base = name + "/scale:" + std::to_string(scale);
            auto full = reporter.ms.find(base + "/cached:0"), cached = reporter.ms.find(base + "/cached:1");
            // A pair that a filter left out, or that did not run, is skipped rather than printed.
            if (full == reporter.ms.end() || cached == reporter.ms.end()) continue;
            std::printf("%s at scale %d: full redraw %.3f ms, cached %.3f ms: %.1f times faster\n",
                        name.c_str(), scale, full->second, cached->second, full->second / cached->second);
        }
    benchmark::Shutdown();
    return 0;
}
