// The tagline under the logo: a clip of 125 frames that fades the line in and then runs a glint across
// it, a light grey copy seen only through a small moving bar. The clip's class sends it from frame 125
// back to 76, so the glint repeats without the fade.
#include <cmath>

#include "movie/Ids.h"
#include "movie/StartupParts.h"

namespace movie::startup {
namespace {

constexpr int kClipFrames = 125, kFadeFrames = 74, kGlintFirst = 100;
constexpr uint16_t kLineDepth = 1, kBarDepth = 2, kGlintDepth = 3;
constexpr double kLineX = -101.25, kLineY = -14.5;
constexpr double kBarFromX = -96.75, kBarToX = 94.25;

rt::TextDef taglineText(rt::RGBA color) {
    rt::TextRun run{ids::kFontBalloonBd, 25, color, {0, 23}, "juegos con corazón"};
    return rt::TextDef{{0, 4.8, 215, 28.8}, {run}};
}

// The bar starts as a parallelogram leaning right, 5.8 px wide and 16.4 px tall with its top edge 14 px
// right of its bottom edge, and ends as an upright 12 by 18.5 px rectangle.
rt::MorphShapeDef glintBar() {
    rt::MorphShapeDef bar;
    bar.start.moveTo(-9.9, 8.2).lineTo(4.1, -8.2).lineTo(9.9, -8.2).lineTo(-4.1, 8.2).close();
    bar.end.moveTo(-6, 9.25).lineTo(-6, -9.25).lineTo(6, -9.25).lineTo(6, 9.25).close();
    bar.startColor = bar.endColor = rt::rgb(0xffffff);
    return bar;
}

void writeFadeIn(TimelineWriter& tl) {
    const rt::Matrix at = rt::Matrix::at(kLineX, kLineY);
    // Alpha 256 (k - 1) / 74 on clip frame k: transparent on frame 1, opaque from frame 75.
    auto alpha = tweenSteps({{1, 0}, {kFadeFrames + 1, 1}}, 256);
    tl.place(1, kLineDepth, kTaglineText, at, {}, rt::ColorTransform::alpha(0));
    for (int k = 2; k <= kFadeFrames + 1; ++k)
        tl.move(k, kLineDepth, std::nullopt, rt::ColorTransform::alpha(int(std::lround(alpha[k - 1] * 256))));
}

void writeGlint(TimelineWriter& tl) {
    // The bar masks the glint: a morph that is also a mask.
    rt::PlaceTag& bar = tl.placeRecord(kGlintFirst, kBarDepth, kGlintBar, rt::Matrix::at(kBarFromX, 0));
    bar.ratio = 0;
    bar.clipDepth = kGlintDepth;
    tl.place(kGlintFirst, kGlintDepth, kTaglineGlintText, rt::Matrix::at(kLineX, kLineY));

    auto xs = tweenTwips({{kGlintFirst, kBarFromX}, {kClipFrames, kBarToX}});
    auto ratios = tweenSteps({{kGlintFirst, 0}, {kClipFrames, 65535}}, 1);
    for (int f = kGlintFirst + 1; f <= kClipFrames; ++f) {
        const size_t i = size_t(f - kGlintFirst);
        tl.move(f, kBarDepth, rt::Matrix{1, 0, 0, 1, xs[i], 0}, std::nullopt, uint16_t(ratios[i]));
    }
}

}  // namespace

void addTagline(rt::Movie& m) {
    define(m, kTaglineText, taglineText(rt::rgb(0xa13258)));
    define(m, kTaglineGlintText, taglineText(rt::rgb(0xcccccc)));
    define(m, kGlintBar, glintBar());

    rt::SpriteDef clip;
    TimelineWriter tl(clip);
    tl.setFrameCount(kClipFrames);
    writeFadeIn(tl);
    writeGlint(tl);
    define(m, ids::kTagline, std::move(clip));

    TimelineWriter main(m.mainTimeline);
    main.place(kArrowClipsFirst, kTaglineDepth, ids::kTagline, rt::Matrix::at(160, 264.7));
}

}  // namespace movie::startup
