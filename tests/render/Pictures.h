#pragma once
// Small movies for drawing tests: characters placed on the main timeline, run through the player and
// drawn into an image whose pixels the tests probe.
#include <cairo.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "movie/Assets.h"
#include "movie/TimelineWriter.h"
#include "render/Renderer.h"
#include "runtime/Player.h"
#include "tests/common/Pixels.h"

namespace pictures {

// An output image; pixels read back without premultiplication.
class Image {
  public:
    Image(int w, int h) : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~Image() { cairo_surface_destroy(s_); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    cairo_surface_t* surface() const { return s_; }
    int width() const { return cairo_image_surface_get_width(s_); }
    int height() const { return cairo_image_surface_get_height(s_); }
    rt::RGBA at(int x, int y) const {
        cairo_surface_flush(s_);
        auto* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
        uint8_t a = px >> 24;
        auto un = [a](uint32_t v) { return uint8_t(a ? (v * 255 + a / 2) / a : 0); };
        return {un((px >> 16) & 0xff), un((px >> 8) & 0xff), un(px & 0xff), a};
    }

  private:
    cairo_surface_t* s_;
};

inline rt::ShapeDef rectShape(double x0, double y0, double x1, double y1, rt::RGBA c) {
    rt::ShapeDef s;
    s.records.push_back({rt::Path::rect(x0, y0, x1, y1), rt::Fill::solid(c), std::nullopt, false});
    return s;
}

// Assets made by the tests, found before the embedded ones.
inline std::map<std::string, std::vector<unsigned char>, std::less<>>& testAssetStore() {
    static std::map<std::string, std::vector<unsigned char>, std::less<>> store;
    return store;
}

inline std::span<const unsigned char> testAssets(std::string_view key) {
    auto& store = testAssetStore();
    auto it = store.find(key);
    return it != store.end() ? std::span<const unsigned char>(it->second) : assets::find(key);
}

// Stores text (an SVG document, say) as the asset `key`.
inline void addText(const std::string& key, const std::string& text) {
    testAssetStore()[key] = std::vector<unsigned char>(text.begin(), text.end());
}

// Stores a PNG made of the given pixels (row by row) as the asset `key`.
inline void addPng(const std::string& key, int w, int h, const std::vector<rt::RGBA>& pixels) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            rt::RGBA c = pixels[std::size_t(y * w + x)];
            auto pre = [&c](uint8_t v) { return uint32_t(v * c.a / 255); };
            reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] =
                (uint32_t(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
        }
    cairo_surface_mark_dirty(s);
    auto& bytes = testAssetStore()[key];
    bytes.clear();
    cairo_surface_write_to_png_stream(
        s,
        [](void* out, const unsigned char* d, unsigned int n) {
            auto* v = static_cast<std::vector<unsigned char>*>(out);
            v->insert(v->end(), d, d + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
}

// A movie on a white stage whose main timeline's frame 1 is written by the test.
struct Scene {
    std::shared_ptr<rt::Movie> movie = std::make_shared<rt::Movie>();
    movie::TimelineWriter main{movie->mainTimeline};
    std::unique_ptr<rt::Player> player;

    Scene() { movie->background = rt::rgb(0xffffff); }
    rt::Player& start() {
        player = std::make_unique<rt::Player>(movie);
        player->start();
        return *player;
    }
};

inline void draw(render::Renderer& r, Scene& scene, Image& out) {
    r.draw(scene.player->stage(), out.surface());
}

using testkit::channelDistance;

}  // namespace pictures
