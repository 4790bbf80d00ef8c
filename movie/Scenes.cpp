// The three scenes behind the subjects. Each shows the one desert picture in horizontal bands, all
// spreading the picture's 916 columns over the scene's 320 px width but each stretching the rows by its
// own amount, so sky and ground can be made taller than the picture holds them. The bands are drawn
// without smoothing: the stretched rows show as hard-edged steps, as the game always showed them.
#include <vector>

#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/TimelineWriter.h"

namespace movie {
namespace {
using namespace ids;

constexpr CharacterId kDesertPicture = 2001;
constexpr CharacterId kCarreteraPicture = 2070, kCarreteraShape = 2071;
constexpr CharacterId kCieloPicture = 2080, kCieloShape = 2081;

constexpr double kPixelsPerColumn = 0.349731;  // 916 columns over 320.35 px, from x -160
constexpr double kLeft = -160, kRight = 160;   // the right edge cuts the last 0.35 px of the picture

// One band: the shape's rows from `top` to `bottom`, showing the picture at `pixelsPerRow`, with the
// picture's row 0 lying at `rowZeroY` (above the band when the band starts further down the picture).
struct Band {
    double top, bottom, pixelsPerRow, rowZeroY;
};

// A band given by the picture rows it shows rather than by its mapping.
Band bandOfRows(double top, double bottom, double firstRow, double lastRow) {
    double perRow = (bottom - top) / (lastRow - firstRow);
    return {top, bottom, perRow, top - firstRow * perRow};
}

// Bands are drawn top to bottom. Each band but the last reaches 1 px under the next one, which covers
// it: where two bands meet at a fraction of a pixel, the edge then blends picture with picture instead of
// letting what lies behind the scene show through as a faint line.
rt::ShapeDef bandedPicture(const std::vector<Band>& bands) {
    rt::ShapeDef shape;
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        double bottom = i + 1 < bands.size() ? b.bottom + 1 : b.bottom;
        rt::ShapeRecord r;
        r.path = rt::Path::rect(kLeft, b.top, kRight, bottom);
        rt::Affine toShape{kPixelsPerColumn, 0, 0, b.pixelsPerRow, kLeft, b.rowZeroY};
        r.fill = rt::Fill::picture(kDesertPicture, toShape, false);
        shape.records.push_back(std::move(r));
    }
    return shape;
}

// The level-1 scene: sky a little taller, ground half as tall again, and a black veil at a third
// opacity over all of it so the rider stands out.
void addSabana(rt::Movie& m) {
    define(m, kSabanaShape,
           bandedPicture({
               bandOfRows(-303, -185.2, 0, 302.2),       // sky
               bandOfRows(-185.2, -39.1, 302.2, 719.5),  // dunes, plain and trees
               bandOfRows(-39.1, 303, 719.5, 1371),      // cracked ground
           }));
    define(m, kSabanaPicture, holder(kSabanaShape));

    define(m, kVeilShape, solidShape(rt::Path::rect(-89.5, -36, 89.5, 36), rt::rgb(0x000000)));
    define(m, kVeil, holder(kVeilShape));

    rt::SpriteDef sabana;
    TimelineWriter w(sabana);
    w.place(1, 1, kSabanaPicture);
    // Stretched from 179 x 72 px over the whole 320 x 606 px scene.
    w.place(1, 3, kVeil, rt::Matrix::at(0, 0, 1.7877, 8.4167), {}, rt::ColorTransform::alpha(84));
    define(m, kSabana, std::move(sabana));
}

// The road scene of the cars: the sky and the ground a little taller than the picture holds them.
void addCarretera(rt::Movie& m) {
    define(m, kCarreteraShape,
           bandedPicture({
               {-255.95, -139.20, 0.405511, -255.95},  // sky
               {-139.20, 10.70, 0.350113, -240.00},    // dunes, plain and trees
               {10.70, 286.00, 0.420348, -290.30},     // cracked ground
           }));
    define(m, kCarreteraPicture, holder(kCarreteraShape));
    define(m, kCarretera, holder(kCarreteraPicture));
}

// The sky scene of the aircraft: the picture at its own size, with its top 195.5 rows of sky stretched
// so the sky reaches 97 px higher, and the whole picture lowered by 100 px inside the scene.
void addCielo(rt::Movie& m) {
    define(m, kCieloShape,
           bandedPicture({
               {-337, -212.55, 0.853215, -337},
               {-212.55, -171.55, 0.825797, -333},
               {-171.55, 240, 0.350113, -240},
           }));
    define(m, kCieloPicture, holder(kCieloShape));
    define(m, kCielo, holder(kCieloPicture, rt::Matrix::at(0, 100)));
}

}  // namespace

void addScenes(rt::Movie& m) {
    define(m, kDesertPicture, rt::BitmapDef{916, 1371, "pictures/desert.png"});
    addSabana(m);
    addCarretera(m);
    addCielo(m);
}

}  // namespace movie
