// The start-up screens on main frames 1 to 300: the preloader's turning gear, the splash backdrop under the
// maker's logo, the intro jingles, the cross-fade to the camera shop and the title screen.
#include <cmath>

#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/StartupParts.h"
#include "movie/Tweens.h"

namespace movie {
namespace startup {
namespace {

constexpr int kGearFrames = 25;
constexpr double kGearDegreesPerFrame = 15;

// A picture drawn as a rectangle of its own size centred on the shape's origin.
rt::ShapeDef centredPicture(CharacterId bitmap, double w, double h) {
    rt::ShapeRecord r;
    r.path = rt::Path::rect(-w / 2, -h / 2, w / 2, h / 2);
    r.fill = rt::Fill::picture(bitmap, rt::Affine::translate(-w / 2, -h / 2), true);
    return rt::ShapeDef{{r}, {}, {}};
}

// The preloader's gear: a clip that turns the picture a further 15 degrees clockwise each frame, so that
// its frame 25 (a whole turn) looks like frame 1.
void addGear(rt::Movie& m) {
    define(m, kGearBitmap, rt::BitmapDef{64, 64, "pictures/gear.png"});
    define(m, kGearShape, centredPicture(kGearBitmap, 64, 64));
    rt::SpriteDef clip;
    TimelineWriter tl(clip);
    tl.place(1, 1, kGearShape);
    for (int k = 2; k <= kGearFrames; ++k) {
        tl.move(k, 1, roundedMatrix(rt::Affine::rotate((k - 1) * kGearDegreesPerFrame), 0, 0));
    }
    define(m, kGearClip, std::move(clip));
}

void addPictures(rt::Movie& m) {
    define(m, kBackdropBitmap, rt::BitmapDef{1206, 1718, "pictures/backdrop.png"});
    define(m, kBackdropShape, centredPicture(kBackdropBitmap, 1206, 1718));
    define(m, kShopBitmap, rt::BitmapDef{914, 1371, "pictures/shop.png"});
    define(m, kShopShape, centredPicture(kShopBitmap, 914, 1371));
}

// Alpha multiplier of a straight fade, in whole 1/256 steps.
rt::ColorTransform alphaAt(double fraction) {
    return rt::ColorTransform::alpha(int(std::lround(fraction * 256)));
}

// The shop fades in over the logo from frame 270 (256 (f - 269) / 31, opaque on 300) while every splash
// layer fades out from frame 271 (256 (300 - f) / 30, gone on 300). The faded layers stay in place until
// the game screen removes them.
void writeCrossFade(TimelineWriter& tl) {
    tl.label(kCrossFadeFirst, "transicion");
    tl.place(kCrossFadeFirst, kShopDepth, kShopShape,
             rt::Matrix::at(160, 240, roundScale(320.0 / 914), roundScale(480.0 / 1371)), {},
             alphaAt(1.0 / 31));
    for (int f = kCrossFadeFirst + 1; f <= kTitleFrame; ++f) {
        tl.move(f, kShopDepth, std::nullopt, alphaAt((f - 269) / 31.0));
        for (uint16_t depth : splashDepths()) tl.move(f, depth, std::nullopt, alphaAt((300 - f) / 30.0));
    }
}

}  // namespace

std::vector<uint16_t> splashDepths() {
    std::vector<uint16_t> depths{kBackdropDepth, kTaglineDepth};
    depths.insert(depths.end(), kArrowClipDepths.begin(), kArrowClipDepths.end());
    for (int p = 0; p < kPieceCount; ++p) depths.push_back(pieceDepth(p));
    return depths;
}

rt::Matrix keyMatrix(const Key& k) {
    double s = roundScale(k.scale);
    return {s, 0, 0, s, rt::toTwips(k.x), rt::toTwips(k.y)};
}

void writeTween(TimelineWriter& tl, uint16_t depth, const std::vector<Key>& keys) {
    std::vector<std::pair<int, double>> xs, ys, ss;
    for (const Key& k : keys) {
        xs.emplace_back(k.frame, k.x);
        ys.emplace_back(k.frame, k.y);
        ss.emplace_back(k.frame, k.scale);
    }
    auto tx = tweenTwips(xs), ty = tweenTwips(ys);
    auto sc = tweenSteps(ss, kScaleSteps);
    rt::Matrix last{sc[0], 0, 0, sc[0], tx[0], ty[0]};
    for (size_t i = 1; i < tx.size(); ++i) {
        rt::Matrix now{sc[i], 0, 0, sc[i], tx[i], ty[i]};
        if (now != last) tl.move(keys.front().frame + int(i), depth, now);
        last = now;
    }
}

}  // namespace startup

void addStartup(rt::Movie& m) {
    using namespace startup;
    addGear(m);
    addPictures(m);
    TimelineWriter tl(m.mainTimeline);
    tl.place(1, kGearDepth, kGearClip, rt::Matrix::at(282.95, 440.95));
    tl.remove(kSplashFirst, kGearDepth);
    tl.place(kSplashFirst, kBackdropDepth, kBackdropShape,
             rt::Matrix::at(160, 239.95, roundScale(320.0 / 1206), roundScale(479.95 / 1718)));
    tl.sound(6, ids::kJingle1, 1);
    tl.sound(77, ids::kJingle2, 1);

    // Each part defines its characters and writes its own layers of the main timeline.
    addWordmark(m);
    addArrows(m);
    addTagline(m);
    writeCrossFade(tl);
    addTitleScreen(m);
}

}  // namespace movie
