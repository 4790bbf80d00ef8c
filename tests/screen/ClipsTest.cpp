// The photo, lives, music and film-strip clips frame by frame, as a player would build them.
#include <algorithm>

#include "ScreenFixture.h"
#include "movie/Ids.h"

using namespace screen_test;
using namespace movie::ids;

namespace {

// Collects the frame's start-sound tags in tag order and skips every other kind of tag; an empty
// result means the frame starts no sound.
std::vector<rt::StartSoundTag> soundsOf(const rt::FrameDef& f) {
    std::vector<rt::StartSoundTag> out;
    for (auto& tag : f.tags)
        if (auto* s = std::get_if<rt::StartSoundTag>(&tag)) out.push_back(*s);
    return out;
}

// ---- Photo clip ------------------------------------------------------------------------------------

TEST(PhotoClip, HasTwentyFourSilentFramesLabelledPlayAndEnd) {
    const rt::SpriteDef& clip = sprite(kPhotoClip);
    ASSERT_EQ(clip.frameCount(), 24);
    for (int f = 1; f <= 24; ++f) {
        // Frame 2 is labelled play and frame 24 end; every other frame must carry an empty label.
        const char* want = f == 2 ? "play" : f == 24 ? "end" : "";
        EXPECT_EQ(clip.frames[f - 1].label, want) << "frame " << f;
        EXPECT_TRUE(soundsOf(clip.frames[f - 1]).empty()) << "frame " << f;
    }
}

// Depth 3 changes drawing on every frame from 2 to 13, holds the closed border on 14 and the open
// border from 15; the bars of frame 1 stay throughout.
TEST(PhotoClip, ShutterDrawingsChangeFrameByFrameAndTheBarsStay) {
    const rt::SpriteDef& clip = sprite(kPhotoClip);
    // shutter[f - 1] holds the character at depth 3 on frame f, or 0 when that depth is empty, so
    // frames can be compared by drawing.
    std::vector<rt::CharacterId> shutter;
    for (int f = 1; f <= 24; ++f) {
        auto shown = depthsAt(clip, f);
        ASSERT_TRUE(shown.count(2)) << "bars on frame " << f;
        // placedOn is the frame that placed the object now at that depth, so 1 means the bars are
        // never replaced.
        EXPECT_EQ(shown[2].placedOn, 1);
        shutter.push_back(shown.count(3) ? shown[3].character : 0);
        if (f >= 2 && f <= 13) {
            EXPECT_EQ(shown[3].placedOn, f) << "a new drawing on frame " << f;
        }
    }
    EXPECT_EQ(shutter[0], 0);
    // Each drawing of frames 2 to 12 must occur once among all 24 frames; frame 13's occurs twice
    // because frame 14 holds it, so shutter[12] equals shutter[13].
    for (int f = 2; f <= 13; ++f)
        EXPECT_EQ(std::count(shutter.begin(), shutter.end(), shutter[f - 1]), f == 13 ? 2 : 1)
            << "frame " << f;
    EXPECT_EQ(shutter[13], shutter[12]);
    for (int f = 15; f <= 24; ++f) EXPECT_EQ(shutter[f - 1], shutter[14]);
    // Frames 15 to 24 all hold frame 15's drawing, which must differ from the closed border of
    // frames 13 and 14.
    EXPECT_NE(shutter[14], shutter[12]);
}

// The curtain's extents on frames 2 to 12, and the border's, in the clip's own units.
TEST(PhotoClip, CurtainAndBorderCoverTheirExtents) {
    // Width, top (ymin) and bottom (ymax) of depth 3's drawing per frame; frame 14 is left out
    // since it shows frame 13's drawing, and frames 13 and 15 share one extent.
    struct Case {
        int frame;
        double width, top, bottom;
    } cases[] = {
        {2, 71.2, -71.55, -66.75}, {3, 76.05, -72.05, -57.2},  {4, 78, -71.5, -39.95},
        {5, 77.8, -71.95, -27.95}, {6, 78.75, -72.05, -17.95}, {7, 80.45, -53.55, -7.9},
        {8, 80.7, -50.8, -8.55},   {9, 80.6, -49.15, -8.25},   {10, 80.85, -47.05, -8.15},
        {11, 80.7, -51.1, -8.4},   {12, 80.55, -60.15, -8.25}, {13, 63.95, -72.1, -8.15},
        {15, 63.95, -72.1, -8.15},
    };
    const rt::SpriteDef& clip = sprite(kPhotoClip);
    for (const Case& c : cases) {
        // at(3) throws when depth 3 is empty on that frame, which the test framework reports as a
        // failure.
        rt::Rect r = boundsOf(builtMovie(), depthsAt(clip, c.frame).at(3).character);
        EXPECT_NEAR(r.width(), c.width, 0.015) << "frame " << c.frame;
        EXPECT_NEAR(r.ymin, c.top, 0.015) << "frame " << c.frame;
        EXPECT_NEAR(r.ymax, c.bottom, 0.015) << "frame " << c.frame;
    }
}

TEST(PhotoClip, BlackPlateFadesInSixStepsThenGivesWayToAClearOne) {
    const rt::SpriteDef& clip = sprite(kPhotoClip);
    // Morph ratios for frames 15 to 21, rising by about 9362, roughly a seventh of the 0 to 65535
    // range, per frame; frame 21 stops at 56174, short of the end shape.
    const uint16_t ratios[] = {0, 9362, 18725, 28087, 37449, 46811, 56174};
    for (int f = 1; f <= 14; ++f) EXPECT_FALSE(depthsAt(clip, f).count(4)) << "frame " << f;
    rt::CharacterId fade = depthsAt(clip, 15).at(4).character;
    for (int f = 15; f <= 21; ++f) {
        DepthState s = depthsAt(clip, f).at(4);
        EXPECT_EQ(s.character, fade);
        // The same placedOn for all seven frames means one plate is moved, with only its ratio
        // changing.
        EXPECT_EQ(s.placedOn, 15) << "one plate, moved on frame " << f;
        EXPECT_EQ(s.ratio, ratios[f - 15]) << "frame " << f;
    }
    const rt::MorphShapeDef* morph = builtMovie().find<rt::MorphShapeDef>(fade);
    ASSERT_TRUE(morph);
    EXPECT_EQ(morph->startColor, rt::rgb(0x000000, 255));
    // From opaque black to alpha 0 over identical start and end bounds, so the morph changes only
    // colour and alpha.
    EXPECT_EQ(morph->endColor, rt::rgb(0x010101, 0));
    expectRectNear(morph->start.bounds(), {-29.95, -68.3, 29.9, -12.2}, 1e-9, "fade start");
    expectRectNear(morph->end.bounds(), {-29.95, -68.3, 29.9, -12.2}, 1e-9, "fade end");

    // On frames 22 and 23, a shape placed on frame 22 replaces the morph, and each of its fill
    // records must have alpha 0.
    for (int f : {22, 23}) {
        DepthState s = depthsAt(clip, f).at(4);
        EXPECT_EQ(s.placedOn, 22);
        const rt::ShapeDef* plate = builtMovie().find<rt::ShapeDef>(s.character);
        ASSERT_TRUE(plate);
        for (auto& rec : plate->records) EXPECT_EQ(rec.fill.color.a, 0) << "clear plate on frame " << f;
    }
    EXPECT_FALSE(depthsAt(clip, 24).count(4));
}

// ---- Lives clip ------------------------------------------------------------------------------------

TEST(LivesClip, EachFrameTakesOneCameraAwayAndTheLeftOneSlidesRight) {
    // Three cameras are placed on frame 1 at depths 155, 310 and 465, and each later frame shows
    // one fewer. On frame 2, depth 465 is gone and depth 310 goes from x -56.05 to 55.95 while
    // keeping placedOn 1, so it is moved rather than replaced.
    const rt::SpriteDef& clip = sprite(kLivesClip);
    ASSERT_EQ(clip.frameCount(), 4);
    struct Case {
        int frame;
        std::map<uint16_t, double> xs;  // depth -> x
    } cases[] = {
        {1, {{155, -0.05}, {310, -56.05}, {465, 55.95}}},
        {2, {{155, -0.05}, {310, 55.95}}},
        {3, {{155, -0.05}}},
        {4, {}},
    };
    for (const Case& c : cases) {
        auto shown = depthsAt(clip, c.frame);
        // Equal sizes rule out any extra depth, and frame 4 must show nothing.
        ASSERT_EQ(shown.size(), c.xs.size()) << "frame " << c.frame;
        for (auto& [depth, x] : c.xs) {
            const DepthState& s = shown.at(depth);
            EXPECT_EQ(s.placedOn, 1) << "placed once on frame 1, depth " << depth;
            EXPECT_EQ(s.matrix, rt::Matrix::at(x, -0.2, 0.4433, 0.4433))
                << "frame " << c.frame << " depth " << depth;
        }
        EXPECT_TRUE(clip.frames[c.frame - 1].label.empty());
        EXPECT_TRUE(soundsOf(clip.frames[c.frame - 1]).empty());
    }
    const rt::ShapeDef* icon = builtMovie().find<rt::ShapeDef>(depthsAt(clip, 1).at(155).character);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->svgAsset, "drawings/camera.svg");
}

// ---- Music clip ------------------------------------------------------------------------------------

TEST(MusicClip, FrameOneIsSilentAndEachTrackFrameMakesANewIconAndLoopsItsTrack) {
    // Frame 1 shows the crossed-out icon and starts nothing. Frames 2 to 5 each place the speaker
    // icon anew and start one track with loop count 65535, the largest 16-bit value. Frame f plays
    // tracks[f - 2], so frame 4, labelled p3, plays kMusicTrack3.
    const rt::SpriteDef& clip = sprite(kMusicClip);
    ASSERT_EQ(clip.frameCount(), 5);
    const char* labels[] = {"play1", "p1", "p2", "p3", "p4"};
    const rt::CharacterId tracks[] = {kMusicTrack1, kMusicTrack2, kMusicTrack3, kMusicTrack4};
    const rt::CharacterId crossed = depthsAt(clip, 1).at(1).character;
    const rt::CharacterId speaker = depthsAt(clip, 2).at(1).character;
    EXPECT_NE(crossed, speaker);
    for (int f = 1; f <= 5; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const rt::FrameDef& frame = clip.frames[f - 1];
        EXPECT_EQ(frame.label, labels[f - 1]);
        auto shown = depthsAt(clip, f);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.at(1).placedOn, f);
        EXPECT_EQ(shown.at(1).character, f == 1 ? crossed : speaker);
        EXPECT_EQ(shown.at(1).matrix, rt::Matrix::at(0.15, -0.40));
        auto sounds = soundsOf(frame);
        if (f == 1) {
            EXPECT_TRUE(sounds.empty());
        } else {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].sound, tracks[f - 2]);
            EXPECT_EQ(sounds[0].loops, 65535);
        }
    }
}

// The loudspeaker's 1 px lines (and the crossed-out icon's 4 px bar) around the disc's centre (0.35, 0.35).
TEST(MusicClip, SpeakerLinesSitAroundTheDiscCentre) {
    const rt::SpriteDef& clip = sprite(kMusicClip);
    // Each rectangle is the lines' extent widened on every side by half the stroke: 2 for the 4 px
    // bar and 0.5 for the 1 px lines. It is then shifted by the disc centre (0.35, 0.35) before
    // comparison.
    struct Case {
        int frame;
        rt::Rect lines;
    } cases[] = {
        {1, {-8.85 - 2, -8.75 - 2, 9.20 + 2, 8.75 + 2}},  // the bar reaches beyond the loudspeaker
        {2, {-6.70 - 0.5, -9.50 - 0.5, 4.15 + 0.5, 9.40 + 0.5}},
    };
    for (const Case& c : cases) {
        const rt::ButtonDef* icon = builtMovie().find<rt::ButtonDef>(depthsAt(clip, c.frame).at(1).character);
        ASSERT_TRUE(icon);
        const rt::ButtonRecord* lines = nullptr;
        // The lines are the icon button's up record at depth 3; if several match, the last one
        // wins.
        for (auto& r : icon->records)
            if ((r.states & rt::Up) && r.depth == 3) lines = &r;
        ASSERT_TRUE(lines);
        rt::Rect want = rt::Affine::translate(0.35, 0.35).apply(c.lines);
        expectRectNear(boundsOf(builtMovie(), lines->character), want, 1e-9,
                       "frame " + std::to_string(c.frame));
    }
}

// ---- Film strip ------------------------------------------------------------------------------------

TEST(FilmStrip, BothCopiesRunRightTogetherInStepsOfAboutOnePixel) {
    // Each of the twenty frames shows two copies, and the lower copy always shares the upper's x.
    // Values are in twips: x runs from -425 on frame 1 to 7 on frame 20. That is 432 twips over 19
    // steps of 22 or 23, which forces 14 steps of 23 and 5 of 22, about 1.1 px each.
    const rt::SpriteDef& clip = sprite(kFilmStrip);
    ASSERT_EQ(clip.frameCount(), 20);
    // previous is read only from frame 2 on, after frame 1 has set it.
    int32_t previous = 0;
    for (int f = 1; f <= 20; ++f) {
        auto shown = depthsAt(clip, f);
        ASSERT_EQ(shown.size(), 2u);
        const rt::Matrix& upper = shown.at(1).matrix;
        const rt::Matrix& lower = shown.at(2).matrix;
        EXPECT_EQ(upper, (rt::Matrix{1, 0, 0, 1, upper.tx, -980}));
        EXPECT_EQ(lower, (rt::Matrix{1, 0, 0, -1, upper.tx, 1100})) << "mirrored, same x, frame " << f;
        if (f == 1) {
            EXPECT_EQ(upper.tx, -425);
        } else {
            EXPECT_TRUE(upper.tx - previous == 22 || upper.tx - previous == 23) << "frame " << f;
        }
        if (f == 20) {
            EXPECT_EQ(upper.tx, 7);
        }
        previous = upper.tx;
    }
}

}  // namespace
