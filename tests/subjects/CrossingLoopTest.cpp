// The subjects in the player, bound to the game's classes: a crossing started the way the level start
// does it plays frames 3 to N-1, loops back to frame 2 without ever drawing frame N, and keeps one
// `movimiento` instance whose x reads back as the movie's value on every frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/TimelineWriter.h"
#include "runtime/Player.h"

namespace {
using namespace movie::ids;

struct Subject {
    const char* name;
    rt::CharacterId id;
    int frames;
};

const Subject kSubjects[] = {
    {"animal", kAnimal, 80}, {"coche1", kCoche1, 100}, {"coche2", kCoche2, 55}, {"coche3", kCoche3, 60},
    {"avion1", kAvion1, 44}, {"avion2", kAvion2, 85},  {"avion3", kAvion3, 15},
};

// The seven subjects on a one-frame main timeline, at x 355 as the level start puts them.
std::shared_ptr<const rt::Movie> subjectsOnStage() {
    auto m = std::make_shared<rt::Movie>();
    movie::addSubjects(*m);
    movie::TimelineWriter main(m->mainTimeline);
    uint16_t depth = 1;
    for (const Subject& s : kSubjects) main.place(1, depth++, s.id, rt::Matrix::at(355, 200), s.name);
    morvenda_fla::bindClasses(*m);
    m->classes.erase(0);  // a plain main timeline: only the subjects' own scripts run
    return m;
}

// The x the movie gives `movimiento` on a frame of the subject's timeline.
double movieX(const rt::Movie& m, rt::CharacterId subject, int frame) {
    const auto& tags = m.find<rt::SpriteDef>(subject)->frames.at(frame - 1).tags;
    return rt::fromTwips(std::get<rt::PlaceTag>(tags.at(0)).matrix->tx);
}

TEST(SubjectInPlayer, CrossingLoopsBackToFrameTwoWithTheSameChild) {
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        auto movie = subjectsOnStage();
        rt::Player p(movie);
        p.start();
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName(s.name));
        ASSERT_TRUE(clip);
        auto child = clip->field("movimiento");
        ASSERT_TRUE(child);
        EXPECT_EQ(child, clip->getChildByName("movimiento"));
        // Frame 1 stops the subject with its child at the start.
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(child->x(), 0);

        p.runEntry([&] { clip->gotoAndPlay(2); });
        EXPECT_EQ(child->x(), movieX(*movie, s.id, 2));
        // One pass and a bit: frames 3 to N-1, then 2 and 3 again.
        std::vector<int> seen;
        for (int step = 0; step < s.frames - 1; ++step) {
            p.stepFrames(1);
            int f = clip->currentFrame();
            seen.push_back(f);
            EXPECT_EQ(child->x(), movieX(*movie, s.id, f)) << "frame " << f;
            EXPECT_EQ(child->y(), 0);
        }
        std::vector<int> expected;
        for (int f = 3; f < s.frames; ++f) expected.push_back(f);
        expected.push_back(2);
        expected.push_back(3);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(clip->field("movimiento"), child) << "the child must survive the loop back";
        EXPECT_EQ(clip->getChildByName("movimiento"), child);
        EXPECT_TRUE(p.scriptErrors().empty());
    }
}

// The rider's listed positions as a script reads them: the last drawn frame and the loop back.
TEST(SubjectInPlayer, RiderReadsBackItsListedPositions) {
    rt::Player p(subjectsOnStage());
    p.start();
    auto rider = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("animal"));
    ASSERT_TRUE(rider);
    auto child = rider->field("movimiento");
    p.runEntry([&] { rider->gotoAndPlay(2); });
    p.stepFrames(1);
    EXPECT_EQ(child->x(), -9.60);
    p.stepFrames(30);  // frame 33, the first hit frame
    EXPECT_EQ(child->x(), -153.75);
    p.stepFrames(46);  // frame 79, the last drawn
    EXPECT_EQ(child->x(), -374.75);
    p.stepFrames(1);  // frame 80 is entered and sends the rider straight back to frame 2
    EXPECT_EQ(rider->currentFrame(), 2);
    EXPECT_EQ(child->x(), -4.80);
}

}  // namespace
