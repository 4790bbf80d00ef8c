// Pointer input: targets, button states, press sounds and clicks that rise through the parents.
#include <gtest/gtest.h>

#include "Fixture.h"

using namespace fixture;
using movie::TimelineWriter;
using rt::Matrix;

namespace {

// Distinct keys into `m->characters`; `kPress` is a sound, not a shape.
constexpr rt::CharacterId kBox = 1, kButton = 2, kClip = 3, kPress = 4;

// A clip "holder" at (100, 100) holding a 40x20 button "btn" with a press sound; a second bare box at
// (200, 100).
std::shared_ptr<rt::Movie> buttonMovie() {
    auto m = std::make_shared<rt::Movie>();
    m->characters[kBox] = box(40, 20);
    m->characters[kPress] = sound("press", 0.2);
    rt::ButtonDef b;
    // One record shown in every state, including Hit, so the 40x20 box is also the hit area.
    // Placed under `holder` at (100, 100), it spans x 100..140 and y 100..120.
    b.records.push_back({rt::Up | rt::Over | rt::Down | rt::Hit, kBox, 1, {}, {}});
    b.pressSound = kPress;
    m->characters[kButton] = b;
    rt::SpriteDef holder;
    TimelineWriter(holder).place(1, 1, kButton, Matrix{}, "btn");
    m->characters[kClip] = holder;
    TimelineWriter(m->mainTimeline)
        .place(1, 1, kClip, Matrix::at(100, 100), "holder")
        .place(1, 2, kBox, Matrix::at(200, 100));
    return m;
}

// Stores `currentTarget`'s name for each delivery. Since the listener sits on `holder`, a click
// that started on `btn` is recorded as "holder".
struct Clicks {
    std::vector<std::string> seen;
    void onClick(rt::MouseEvent& e) { seen.push_back(e.currentTarget->name()); }
};

TEST(Input, TapOnAButtonPlaysItsPressSoundAndClicksOnceUpThroughTheParents) {
    rt::Player p(buttonMovie());
    p.start();
    auto holder = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("holder"));
    auto btn = holder->getChildByName("btn");
    Clicks clicks;
    holder->addEventListener(rt::MouseEvent::CLICK, rt::Listener::of(&clicks, &Clicks::onClick));
    EXPECT_EQ(p.targetAt({110, 110}), btn.get());
    p.pointerDown({110, 110});
    EXPECT_EQ(static_cast<rt::SimpleButton&>(*btn).state(), rt::Down);
    EXPECT_EQ(soundStarts(p), std::vector<std::string>{"press"});
    // The release at (115, 112) still lies inside the 40x20 area, so it counts as a click although
    // the pointer moved.
    p.pointerUp({115, 112});
    EXPECT_EQ(clicks.seen, std::vector<std::string>{"holder"});
    EXPECT_EQ(static_cast<rt::SimpleButton&>(*btn).state(), rt::Up);
}

TEST(Input, ATouchThatSlidesOffPlaysThePressSoundButDoesNotClick) {
    rt::Player p(buttonMovie());
    p.start();
    auto holder = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("holder"));
    Clicks clicks;
    holder->addEventListener(rt::MouseEvent::CLICK, rt::Listener::of(&clicks, &Clicks::onClick));
    p.pointerDown({110, 110});
    // (210, 110) is on the bare box, outside the button, so the release there gives no click. The
    // press sound has already started on the down.
    p.pointerMove({210, 110});
    p.pointerUp({210, 110});
    EXPECT_EQ(soundStarts(p), std::vector<std::string>{"press"});
    EXPECT_TRUE(clicks.seen.empty());
}

TEST(Input, SlidingOffAndBackOntoAHeldButtonClicksOnceWithOnePressSound) {
    rt::Player p(buttonMovie());
    p.start();
    auto holder = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("holder"));
    auto& btn = static_cast<rt::SimpleButton&>(*holder->getChildByName("btn"));
    Clicks clicks;
    holder->addEventListener(rt::MouseEvent::CLICK, rt::Listener::of(&clicks, &Clicks::onClick));
    p.pointerDown({110, 110});
    p.pointerMove({210, 110});
    // While held, the button shows Up once the pointer leaves it and Down again once it returns,
    // without a second press sound.
    EXPECT_EQ(btn.state(), rt::Up);
    p.pointerMove({112, 110});
    EXPECT_EQ(btn.state(), rt::Down);
    p.pointerUp({112, 110});
    EXPECT_EQ(soundStarts(p), std::vector<std::string>{"press"});
    EXPECT_EQ(clicks.seen, std::vector<std::string>{"holder"});
    p.pointerMove({113, 110});
    EXPECT_EQ(btn.state(), rt::Over) << "a mouse resting on the button shows it over again";
    p.pointerMove({5, 5});
    EXPECT_EQ(btn.state(), rt::Up);
}

TEST(Input, TargetsAreTheTopmostInteractiveObjects) {
    rt::Player p(buttonMovie());
    p.start();
    // A plain shape's target is its parent clip; empty space is the stage.
    EXPECT_EQ(p.targetAt({210, 110}), p.mainTimeline());
    EXPECT_EQ(p.targetAt({5, 5}), &p.stage());
    // x = 141 is one unit past the button's right edge at 140.
    EXPECT_EQ(p.targetAt({141, 110}), &p.stage()) << "just right of the button";
}

TEST(Input, RemovingAListenerFromInsideItselfWorks) {
    rt::Player p(buttonMovie());
    p.start();
    auto holder = std::dynamic_pointer_cast<rt::MovieClip>(p.mainTimeline()->getChildByName("holder"));
    int calls = 0;
    struct Once {
        rt::MovieClip* target;
        int* calls;
        void handle(rt::MouseEvent&) {
            ++*calls;
            // The removal matches only if a listener built from the same object and member equals
            // the one added at 394. The test depends on that.
            target->removeEventListener(rt::MouseEvent::CLICK, rt::Listener::of(this, &Once::handle));
        }
    } once{holder.get(), &calls};
    holder->addEventListener(rt::MouseEvent::CLICK, rt::Listener::of(&once, &Once::handle));
    p.tap({110, 110});
    // The second tap must not reach `handle`, because the first call already took it off `holder`.
    p.tap({110, 110});
    EXPECT_EQ(calls, 1);
}

}  // namespace
