#pragma once
// Decoded forms of the movie's embedded assets for drawing: bitmaps as cairo surfaces, SVG documents
// parsed once, fonts as cairo faces over FreeType faces read from memory. Every asset is decoded at most
// once per renderer; a missing or broken asset is reported on stderr once, naming it, and then skipped.
#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "render/Cairo.h"
#include "runtime/Movie.h"

namespace render {

class Resources {
  public:
    using Source = std::function<std::span<const unsigned char>(std::string_view key)>;
    // Assets are looked up through `source`, or among the embedded ones when it is empty.
    Resources(const rt::Movie& movie, Source source);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const rt::Movie& movie() const { return movie_; }

    // The bitmap character's picture, or null when it cannot be had (reported once).
    cairo_surface_t* bitmap(rt::CharacterId id);
    // The PNG asset's picture, or null when it cannot be had (reported once).
    cairo_surface_t* picture(const std::string& asset);
    // The font character's face, or null when it cannot be had (reported once).
    cairo_font_face_t* font(rt::CharacterId id);
    // Draws the SVG asset with its viewBox stretched over `box` (in the current user space);
    // false when the asset cannot be drawn (reported once).
    bool drawSvg(cairo_t* cr, const std::string& asset, const rt::Rect& box);

    // Prints `message` on stderr the first time it is seen.
    void warnOnce(const std::string& message);

  private:
    struct Svg;
    SurfacePtr loadPng(const std::string& asset);
    Svg* loadSvg(const std::string& asset);
    FontFacePtr loadFont(const std::string& asset);

    std::span<const unsigned char> bytes(const std::string& asset) const;

    const rt::Movie& movie_;
    Source source_;
    std::map<std::string, SurfacePtr> pngs_;  // null entries: failed, already reported
    std::map<std::string, std::unique_ptr<Svg>> svgs_;
    std::map<std::string, FontFacePtr> fonts_;
    std::set<std::string> warned_;
};

}  // namespace render
