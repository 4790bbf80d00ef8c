// icon: draws the application icon from one of the game's drawings, as a scalable SVG and as PNGs at
// the sizes desktops ask for, laid out as the hicolor icon theme wants them:
//   OUT/scalable/apps/NAME.svg and OUT/<N>x<N>/apps/NAME.png.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/icon/IconSvg.h"

namespace {

// The PNG sides in pixels; each one gets its own OUT/<N>x<N>/apps folder.
constexpr int kSizes[] = {48, 64, 128, 256, 512};

// Reads the whole file as bytes, and throws when it cannot be opened so that main can report the
// path.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read '" + path.string() + "'");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates any missing folders first; the flush check turns a failed open or write into an
// exception naming the path.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write '" + path.string() + "'");
}

// Draws the composed SVG onto a size-by-size ARGB surface and saves it as a PNG, throwing with
// librsvg's message or the write error.
void writePng(const std::string& svg, int size, const std::filesystem::path& path) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("the icon's SVG does not load: " + message);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // The viewport spans the whole surface, so the 512-unit canvas is scaled to `size` pixels,
    // e.g. by a factor of 0.125 at 48 px.
    RsvgRectangle viewport{0, 0, double(size), double(size)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    // The context and handle are released before the outcome is checked, so every path below has
    // only the surface left to free.
    cairo_destroy(cr);
    g_object_unref(handle);
    std::string message = error ? error->message : "";
    if (error) g_error_free(error);
    // Only a drawn image is written; a failed render keeps librsvg's message.
    if (drawn) {
        std::filesystem::create_directories(path.parent_path());
        drawn = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        if (!drawn) message = "cannot write '" + path.string() + "'";
    }
    cairo_surface_destroy(surface);
    if (!drawn) throw std::runtime_error("the " + std::to_string(size) + " px icon: " + message);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 marks wrong usage; 1 marks any failure while reading, composing or writing.
    if (argc != 4) {
        std::fprintf(stderr, "Usage: icon DRAWING.svg OUT_DIR NAME\n");
        return 2;
    }
    try {
        std::filesystem::path out = argv[2];
        std::string name = argv[3];
        // A bad drawing throws here, before anything is written.
        std::string svg = icon::composeIcon(icon::parseDrawing(readFile(argv[1])));
        writeFile(out / "scalable" / "apps" / (name + ".svg"), svg);
        for (int size : kSizes) {
            std::string dir = std::to_string(size) + "x" + std::to_string(size);
            writePng(svg, size, out / dir / "apps" / (name + ".png"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icon: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
