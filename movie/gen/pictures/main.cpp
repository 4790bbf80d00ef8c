// Paints the game's pictures and writes them as PNG files into the directory given as the
// only argument. Everything is drawn from fixed numbers and fixed seeds, so each build writes
// the same bytes.
#include <cstdio>
#include <exception>
#include <string>

#include "Paint.h"
#include "Pictures.h"

namespace {

struct PictureJob {
    const char* file;
    int width, height;
    cairo_format_t format;
    void (*paint)(cairo_t*);
};

constexpr PictureJob kJobs[] = {
    {"desert.png", pictures::kDesertWidth, pictures::kDesertHeight, CAIRO_FORMAT_RGB24,
     pictures::paintDesert},
    {"shop.png", pictures::kShopWidth, pictures::kShopHeight, CAIRO_FORMAT_RGB24, pictures::paintShop},
    {"backdrop.png", pictures::kBackdropWidth, pictures::kBackdropHeight, CAIRO_FORMAT_RGB24,
     pictures::paintBackdrop},
    {"gear.png", pictures::kGearSize, pictures::kGearSize, CAIRO_FORMAT_ARGB32, pictures::paintGear},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    try {
        for (const PictureJob& job : kJobs) {
            pictures::Image image(job.width, job.height, job.format);
            job.paint(image.cr());
            image.writePng(outDir + "/" + job.file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
