// Gotos, frame scripts and the frame step's order, observed as a trace.
#include <gtest/gtest.h>

#include "Fixture.h"

using namespace fixture;
using movie::TimelineWriter;
using rt::Matrix;

namespace {

constexpr rt::CharacterId kBox = 1, kChild = 2, kClip = 3, kSnd = 10;

// A main timeline of 10 frames; a clip `kid` (class TraceClip "kid", 3 frames, scripts on 1 and 3) is
// placed on frame 5; frames 2 to 5 each start a sound named "s<frame>".
std::shared_ptr<rt::Movie> gotoMovie() {
    auto m = std::make_shared<rt::Movie>();
    m->characters[kBox] = box(10, 10);
    rt::SpriteDef kid;
    TimelineWriter(kid).place(1, 1, kBox).setFrameCount(3);
    m->characters[kChild] = kid;
    for (int f = 2; f <= 5; ++f) {
        m->characters[rt::CharacterId(kSnd + f)] = sound("s" + std::to_string(f));
        TimelineWriter(m->mainTimeline).sound(f, rt::CharacterId(kSnd + f));
    }
    TimelineWriter(m->mainTimeline).place(5, 1, kChild, Matrix::at(5, 5), "kid").setFrameCount(10);
    m->classes[kChild] = [] { return std::make_shared<TraceClip>("kid", std::vector<int>{1, 3}); };
    m->classes[0] = [] { return std::make_shared<TraceClip>("main", std::vector<int>{1, 5, 6}, true); };
    return m;
}

struct GotoTest : ::testing::Test {
    void SetUp() override { trace().clear(); }
};

TEST_F(GotoTest, HandlerGotoRunsTargetScriptAndNewChildrenInsideTheCall) {
    rt::Player p(gotoMovie());
    p.start();
    ASSERT_EQ(trace(), std::vector<std::string>{"main:1"});
    trace().clear();
    p.runEntry([&] {
        trace().push_back("a");
        p.mainTimeline()->gotoAndPlay(5);
        trace().push_back("b");
    });
    EXPECT_EQ(trace(), (std::vector<std::string>{"a", "main:5", "kid:1", "b"}));
    // Only the target frame's sound starts; frames passed over start none.
    EXPECT_EQ(soundStarts(p), std::vector<std::string>{"s5"});
    trace().clear();
    p.stepFrames(1);
    EXPECT_EQ(p.mainTimeline()->currentFrame(), 6);
    EXPECT_EQ(trace(), (std::vector<std::string>{"main:6"}));
}

TEST_F(GotoTest, GotoToTheFrameShownRunsNothingAndPlaysOn) {
    rt::Player p(gotoMovie());
    p.start();
    p.runEntry([&] { p.mainTimeline()->gotoAndStop(5); });
    trace().clear();
    p.mixer().clearLog();
    p.runEntry([&] { p.mainTimeline()->gotoAndPlay(5); });
    EXPECT_TRUE(trace().empty());
    EXPECT_TRUE(p.mixer().log().empty());
    EXPECT_TRUE(p.mainTimeline()->isPlaying());
    p.stepFrames(1);
    EXPECT_EQ(p.mainTimeline()->currentFrame(), 6);
}

TEST_F(GotoTest, FramePastTheLastMeansTheLast) {
    rt::Player p(gotoMovie());
    p.start();
    p.runEntry([&] { p.mainTimeline()->gotoAndStop(99); });
    EXPECT_EQ(p.mainTimeline()->currentFrame(), 10);
}

// A clip that, on frame 2, asks for frame 3 of itself and records what it sees inside the script.
class SelfGoto : public rt::MovieClip {
  public:
    int seenInside = 0;
    SelfGoto() {
        addFrameScript({{1,
                         [this] {
                             gotoAndStop(3);
                             seenInside = currentFrame();
                             trace().push_back("self:2");
                         }},
                        {2, [this] { trace().push_back("self:3"); }}});
    }
};

TEST_F(GotoTest, OwnScriptGotoTakesEffectRightAfterTheScript) {
    auto m = std::make_shared<rt::Movie>();
    m->mainTimeline.frames.resize(4);
    m->classes[0] = [] { return std::make_shared<SelfGoto>(); };
    rt::Player p(m);
    p.start();
    p.stepFrames(1);
    auto& clip = static_cast<SelfGoto&>(*p.mainTimeline());
    EXPECT_EQ(clip.seenInside, 2);
    EXPECT_EQ(trace(), (std::vector<std::string>{"self:2", "self:3"}));
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(clip.isPlaying());
}

// Frame 1 places a child at depth 1 and another at depth 2; frame 2 moves depth 1 and removes depth 2;
// frame 3 moves depth 1 again. A rewind must keep the first instance (back at its frame-1 place) and make
// the removed one anew.
std::shared_ptr<rt::Movie> rewindMovie() {
    auto m = std::make_shared<rt::Movie>();
    m->characters[kBox] = box(10, 10);
    rt::SpriteDef clip;
    TimelineWriter(clip)
        .place(1, 1, kBox, Matrix::at(0, 0), "a")
        .place(1, 2, kBox, Matrix::at(50, 0), "b")
        .move(2, 1, Matrix::at(10, 0))
        .remove(2, 2)
        .move(3, 1, Matrix::at(20, 0));
    m->characters[kClip] = clip;
    TimelineWriter(m->mainTimeline).place(1, 1, kClip, Matrix{}, "clip");
    return m;
}

TEST_F(GotoTest, RewindKeepsMovedChildAndBringsBackRemovedOne) {
    rt::Player p(rewindMovie());
    p.start();
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("clip"));
    ASSERT_TRUE(clip);
    auto a = clip->getChildByName("a");
    auto b = clip->getChildByName("b");
    p.stepFrames(2);  // frame 3: a moved twice, b removed
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_DOUBLE_EQ(a->x(), 20);
    EXPECT_EQ(clip->getChildByName("b"), nullptr);

    p.stepFrames(1);  // past the last frame: back to frame 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->getChildByName("a"), a) << "the child placed once and only moved stays the same instance";
    EXPECT_DOUBLE_EQ(a->x(), 0);
    auto b2 = clip->getChildByName("b");
    ASSERT_TRUE(b2);
    EXPECT_NE(b2, b) << "a removed child comes back as a new instance";

    p.runEntry([&] { clip->gotoAndStop(3); });
    p.runEntry([&] { clip->gotoAndStop(1); });
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_DOUBLE_EQ(a->x(), 0);
}

TEST_F(GotoTest, StoppingAClipLeavesItsChildrenPlaying) {
    rt::Player p(rewindMovie());
    p.start();
    p.mainTimeline()->stop();
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("clip"));
    p.stepFrames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

// A class with a stage-instance field, recording what the field holds when its frame script runs.
class FieldClip : public rt::MovieClip {
  public:
    rt::Ref<rt::DisplayObject> kid;
    bool sawKid = false;
    FieldClip() {
        registerFields({{"kid", kid}});
        addFrameScript({{1, [this] { sawKid = kid != nullptr; }}});
    }
};

TEST_F(GotoTest, StageInstanceFieldIsSetBeforeTheFrameScriptAndClearedOnRemoval) {
    auto m = std::make_shared<rt::Movie>();
    m->characters[kBox] = box(10, 10);
    TimelineWriter(m->mainTimeline).place(2, 1, kBox, Matrix{}, "kid").remove(3, 1);
    m->classes[0] = [] { return std::make_shared<FieldClip>(); };
    rt::Player p(m);
    p.start();
    auto& main = static_cast<FieldClip&>(*p.mainTimeline());
    EXPECT_EQ(main.kid, nullptr);
    p.stepFrames(1);
    EXPECT_TRUE(main.sawKid);
    p.stepFrames(1);
    EXPECT_EQ(main.kid, nullptr);
}

TEST_F(GotoTest, OneStepRunsPhasesInOrder) {
    // A playing clip enters frame 2 (script), an ENTER_FRAME listener and an interval both trace:
    // the listener comes first, then the interval, then the frame script.
    auto m = std::make_shared<rt::Movie>();
    m->mainTimeline.frames.resize(3);
    m->classes[0] = [] { return std::make_shared<TraceClip>("main", std::vector<int>{2}); };
    rt::Player p(m);
    p.start();
    int tag = 0;
    p.mainTimeline()->addEventListener(
        rt::Event::ENTER_FRAME,
        rt::Listener::fromFunction(&tag, [](rt::Event&) { trace().push_back("enter"); }));
    p.intervals().set([] { trace().push_back("interval"); }, 10, 0);
    p.stepFrames(1);
    EXPECT_EQ(trace(), (std::vector<std::string>{"enter", "interval", "main:2"}));
}

}  // namespace
