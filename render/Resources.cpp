/*
 * Loads the movie's assets on demand and keeps their decoded forms: bitmaps and PNG assets as
 * cairo surfaces, SVG documents as librsvg handles with the viewBox they are drawn by, and fonts
 * as cairo faces over FreeType faces. Bytes come from the given source or, when it is empty, from
 * the embedded assets. Each cache map also keeps an entry for an asset that failed, so it is
 * decoded and reported only once. warnOnce keeps the set of messages already printed.
 */
#include "render/Resources.h"

#include <cairo-ft.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <span>

#include "movie/Assets.h"
#include "render/Png.h"

namespace render {

// Owns one reference to the librsvg handle and drops it with the cache entry. viewBox is the area
// of the document that drawSvg maps onto its box.
struct Resources::Svg {
    RsvgHandle* handle = nullptr;
    RsvgRectangle viewBox{};
    ~Svg() {
        if (handle) g_object_unref(handle);
    }
};

namespace {

// One FreeType library for the whole process. cairo may keep a font face (and with it the FreeType face)
// alive in its own caches after the renderer that made it is gone, so the library is never released.
FT_Library freetype() {
    // The static is initialised once. If FreeType cannot start, this stays null for the whole
    // process and every later font load fails in loadFont.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) return FT_Library(nullptr);
        return l;
    }();
    return lib;
}

// Only this object's address identifies the face's user data; its contents are never read.
const cairo_user_data_key_t kFaceKey{};

// Called by cairo when the cairo face is destroyed, so the FreeType face lives exactly as long as
// the face made over it.
void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

Resources::Resources(const rt::Movie& movie, Source source) : movie_(movie), source_(std::move(source)) {}

// An empty span means the asset does not exist.
std::span<const unsigned char> Resources::bytes(const std::string& asset) const {
    return source_ ? source_(asset) : assets::find(asset);
}

Resources::~Resources() = default;

void Resources::warnOnce(const std::string& message) {
    // insert reports true only for a new message, so a repeated message prints nothing.
    if (warned_.insert(message).second) std::fprintf(stderr, "morvenda: %s\n", message.c_str());
}

cairo_surface_t* Resources::bitmap(rt::CharacterId id) {
    const auto* def = movie_.find<rt::BitmapDef>(id);
    if (!def) {
        warnOnce("bitmap character " + std::to_string(id) + " is not in the movie; its drawing is skipped");
        return nullptr;
    }
    return picture(def->asset);
}

cairo_surface_t* Resources::picture(const std::string& asset) {
    auto it = pngs_.find(asset);
    if (it != pngs_.end()) return it->second.get();
    // A null result is stored as well, so a broken or missing PNG is not looked up or decoded
    // again.
    return (pngs_[asset] = loadPng(asset)).get();
}

SurfacePtr Resources::loadPng(const std::string& asset) {
    auto data = bytes(asset);
    if (data.empty()) {
        warnOnce("missing asset '" + asset + "' (PNG); its drawing is skipped");
        return nullptr;
    }
    // decodePng returns cairo's error surface rather than null, so only its status tells success
    // from failure.
    SurfacePtr s(decodePng(data));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        warnOnce("asset '" + asset + "' is not a readable PNG (" +
                 cairo_status_to_string(cairo_surface_status(s.get())) + "); its drawing is skipped");
        return nullptr;
    }
    return s;
}

Resources::Svg* Resources::loadSvg(const std::string& asset) {
    auto it = svgs_.find(asset);
    if (it != svgs_.end()) return it->second.get();
    auto& slot = svgs_[asset];  // stays null when the asset cannot be used
    auto data = bytes(asset);
    if (data.empty()) {
        warnOnce("missing asset '" + asset + "' (SVG); its drawing is skipped");
        return nullptr;
    }
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(data.data(), data.size(), &error);
    if (!h) {
        warnOnce("asset '" + asset + "' is not a readable SVG (" +
                 (error ? error->message : "unknown error") + "); its drawing is skipped");
        if (error) g_error_free(error);
        return nullptr;
    }
    auto svg = std::make_unique<Svg>();
    svg->handle = h;
    gboolean hasViewBox = false;
    // Only the viewBox and whether the document has one are asked for.
    rsvg_handle_get_intrinsic_dimensions(h, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &svg->viewBox);
    if (!hasViewBox) {
        double w = 0, hgt = 0;
        // librsvg returns false when the document's size cannot be resolved to pixels. For
        // example, a 200 by 100 pixel document without a viewBox gets the viewBox 0 0 200 100.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt) || w <= 0 || hgt <= 0) {
            warnOnce("asset '" + asset +
                     "' has neither a viewBox nor a size in pixels; its drawing is skipped");
            return nullptr;
        }
        svg->viewBox = {0, 0, w, hgt};
    }
    slot = std::move(svg);
    return slot.get();
}

bool Resources::drawSvg(cairo_t* cr, const std::string& asset, const rt::Rect& box) {
    Svg* svg = loadSvg(asset);
    if (!svg) return false;
    const RsvgRectangle& vb = svg->viewBox;
    if (vb.width <= 0 || vb.height <= 0 || box.isEmpty()) return false;
    bool ok = false;
    GError* error = nullptr;
    {
        // The transform changes are undone when this block ends, before any warning, so the
        // caller's matrix is left as it was.
        SavedState saved(cr);
        cairo_translate(cr, box.xmin, box.ymin);
        // The steps are applied to points in reverse order: the viewBox origin is moved to zero,
        // scaled, then placed at the box's corner. A viewBox of 0 0 100 50 drawn into a 200 by 200
        // box scales by 2 and 4, stretching the picture.
        cairo_scale(cr, box.width() / vb.width, box.height() / vb.height);
        cairo_translate(cr, -vb.x, -vb.y);
        // A viewport equal to the viewBox maps the document's coordinates onto themselves, so the scale above
        // alone stretches the picture (whatever its preserveAspectRatio says).
        ok = rsvg_handle_render_document(svg->handle, cr, &vb, &error);
    }
    if (!ok) {
        warnOnce("asset '" + asset + "' could not be drawn (" + (error ? error->message : "unknown error") +
                 ")");
        if (error) g_error_free(error);
    }
    return ok;
}

cairo_font_face_t* Resources::font(rt::CharacterId id) {
    const auto* def = movie_.find<rt::FontDef>(id);
    if (!def) {
        warnOnce("font character " + std::to_string(id) + " is not in the movie; its text is skipped");
        return nullptr;
    }
    auto it = fonts_.find(def->asset);
    if (it != fonts_.end()) return it->second.get();
    FontFacePtr f = loadFont(def->asset);
    if (!f) warnOnce("font \"" + def->name + "\" cannot be used; its text is skipped");
    // A null face is cached too, so a failed font is tried once. The first warning names the asset
    // and this one names the font.
    return (fonts_[def->asset] = std::move(f)).get();
}

FontFacePtr Resources::loadFont(const std::string& asset) {
    auto data = bytes(asset);
    if (data.empty()) {
        warnOnce("missing asset '" + asset + "' (font)");
        return nullptr;
    }
    FT_Library lib = freetype();
    FT_Face face = nullptr;
    // FreeType reads the face from these bytes without its own copy, so they must stay valid while
    // the face lives.
    if (!lib || FT_New_Memory_Face(lib, data.data(), FT_Long(data.size()), 0, &face) != 0) {
        warnOnce("asset '" + asset + "' is not a readable font");
        return nullptr;
    }
    // Outlines unhinted, so glyphs keep their shapes and advances at every scale and a cached raster
    // matches a direct drawing.
    FontFacePtr f(cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING));
    // If the release cannot be attached, cairo will not free the FreeType face. So the cairo face
    // is dropped first and then the FreeType face it refers to.
    if (cairo_font_face_set_user_data(f.get(), &kFaceKey, face, releaseFace) != CAIRO_STATUS_SUCCESS) {
        f.reset();
        FT_Done_Face(face);
        warnOnce("asset '" + asset + "' could not be set up as a font");
        return nullptr;
    }
    return f;
}

}  // namespace render
