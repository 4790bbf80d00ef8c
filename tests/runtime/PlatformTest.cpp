// Intervals, the frame clock, sounds, numbers and script errors.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "runtime/FrameClock.h"
#include "runtime/Value.h"

using namespace fixture;

namespace {

// One empty frame gives the main timeline a frame to stand on.
std::shared_ptr<rt::Movie> emptyMovie() {
    auto m = std::make_shared<rt::Movie>();
    m->mainTimeline.frames.resize(1);
    return m;
}

TEST(Intervals, FireOnEveryThirdStepAndNeverCatchUp) {
    rt::Player p(emptyMovie());
    p.start();
    rt::EntryScope script(p);  // the calls below stand for a script's
    std::vector<uint64_t> fired;
    p.setInputTime(0);
    // Ids start at 1; outside every entry scope the call returns 0, as seen at 468.
    uint32_t id = rt::setInterval([&] { fired.push_back(p.stepCount()); }, 100);
    EXPECT_EQ(id, 1u);
    p.stepFrames(9);
    EXPECT_EQ(fired, (std::vector<uint64_t>{3, 6, 9})) << "not 3, 5, 8 as a fixed-rate timer would";

    // A 500 ms stall gives one firing, not five.
    fired.clear();
    p.step(p.timeMs() + 500);
    EXPECT_EQ(fired.size(), 1u);
    // Numbering continues after id 1; clearing 2 below does not make 2 free again.
    EXPECT_EQ(rt::setInterval([] {}, 100), 2u);
    rt::clearInterval(rt::Value(2.0));
    EXPECT_EQ(rt::setInterval([] {}, 100), 3u) << "ids are never reused";
}

TEST(Intervals, ACallbackCanClearItselfOrAnotherDueInTheSameStep) {
    rt::Player p(emptyMovie());
    p.start();
    rt::EntryScope script(p);  // the calls below stand for a script's
    int first = 0, second = 0;
    uint32_t b = 0;
    // Both closures capture the ids by reference. `b` is assigned before any step runs, so when
    // `a` fires it clears the real `b`. Both are due in the same step and `a` runs first, which is
    // why `second` stays 0.
    uint32_t a = rt::setInterval(
        [&] {
            ++first;
            rt::clearInterval(rt::Value(double(b)));
            rt::clearInterval(rt::Value(double(a)));
        },
        100);
    b = rt::setInterval([&] { ++second; }, 100);
    p.stepFrames(12);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(p.intervals().running(), 0u);
    rt::clearInterval(rt::Value());      // undefined: nothing
    rt::clearInterval(rt::Value(77.0));  // not running: nothing
}

// The global functions act on the player whose entry point runs: scopes nest and the outer one comes
// back; a listener runs on its target's own player whichever entry point dispatched it; outside every
// entry point the functions do nothing.
TEST(EntryScopes, GlobalFunctionsActOnThePlayerWhoseEntryPointRuns) {
    rt::Player a(emptyMovie()), b(emptyMovie());
    a.start();
    b.start();
    // Outside every entry point, the id is 0 and `stopAll` reaches neither player's mixer.
    EXPECT_EQ(rt::setInterval([] {}, 100), 0u);
    rt::SoundMixer::stopAll();

    // Calls before and after the nested `b` scope both land on `a` (2 intervals). The inner ones
    // land on `b` (1 interval and the only mixer log entry).
    a.runEntry([&] {
        rt::setInterval([] {}, 100);
        b.runEntry([&] {
            rt::setInterval([] {}, 100);
            rt::SoundMixer::stopAll();
        });
        rt::setInterval([] {}, 100);
    });
    EXPECT_EQ(a.intervals().running(), 2u);
    EXPECT_EQ(b.intervals().running(), 1u);
    EXPECT_TRUE(a.mixer().log().empty());
    EXPECT_EQ(b.mixer().log().size(), 1u);

    rt::MovieClip& bMain = *b.mainTimeline();
    bMain.addEventListener(rt::MouseEvent::CLICK, rt::Listener::fromFunction(&bMain, [](rt::Event&) {
                               rt::setInterval([] {}, 100);
                           }));
    rt::MouseEvent click(rt::MouseEvent::CLICK);
    // Although `a`'s entry point dispatches the event, the listener's interval goes to `b`, the
    // owner of `bMain`.
    a.runEntry([&] { bMain.dispatchEventHere(click); });
    EXPECT_EQ(a.intervals().running(), 2u);
    EXPECT_EQ(b.intervals().running(), 2u);
}

TEST(FrameClock, LateStepsAreRunUntilTheLagPassesTwoFrames) {
    struct Case {
        const char* name;
        double now;
        std::vector<double> expected;
    };
    // One frame at 24 fps, about 41.67 ms. The rule the cases follow is that the first due time is
    // T, and steps catch up while now − T ≤ 2T. At 90 ms the lag is about 48 ms, so T and 2T run.
    // At 3T the lag is exactly 2T, so all three run. Anything past that runs a single step at
    // `now`.
    const double T = 1000.0 / 24;
    const Case cases[] = {
        {"not yet due", T - 1, {}},
        {"one due", T + 1, {T}},
        {"90 ms late: two steps", 90, {T, 2 * T}},
        {"exactly two frames late: all three caught up", 3 * T, {T, 2 * T, 3 * T}},
        {"just over two frames late: one step, schedule restarted", 3 * T + 1e-6, {3 * T + 1e-6}},
        {"300 ms late: one step, schedule restarted", 300, {300}},
    };
    for (auto& c : cases) {
        // A fresh clock per case, starting at 0, so each case begins from the same schedule.
        rt::FrameClock clock(24, 0);
        auto due = clock.due(c.now);
        ASSERT_EQ(due.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < due.size(); ++i) EXPECT_NEAR(due[i], c.expected[i], 1e-9) << c.name;
    }
    // The same boundary far into a run, where the due times carry rounding from many frames.
    for (long long ran : {1LL, 99LL, 86'399LL}) {
        for (double lateBy : {0.0, 1e-6}) {
            rt::FrameClock clock(24, 0);
            for (long long k = 1; k <= ran; ++k) clock.due(double(k) * T);
            const double now = double(ran + 3) * T + lateBy;
            EXPECT_EQ(clock.due(now).size(), lateBy == 0 ? 3u : 1u)
                << ran << " steps run, late by 2 frames + " << lateBy;
        }
    }
    rt::FrameClock clock(24, 0);
    clock.due(300);
    // About 341.67: the restart at 300 becomes the new base.
    EXPECT_NEAR(clock.nextDueMs(), 300 + T, 1e-9) << "after a restart the schedule counts from then";
}

TEST(Sounds, AtMost32PlayAtOnceAndLoopCountsZeroAndOnePlayOnce) {
    rt::Mixer mixer;
    auto s = sound("click", 1.0);
    // 32 starts are accepted and the 33rd returns false.
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(mixer.start(s, 1, 0, 0));
    EXPECT_FALSE(mixer.start(s, 1, 0, 0)) << "the 33rd is refused";
    EXPECT_EQ(mixer.playing(500).size(), 32u);
    mixer.stopAll(1);
    EXPECT_TRUE(mixer.playing(500).empty());
    // The third argument acts as the start time in ms. A 1 s sound started at 1000 with loop count
    // 0 is gone at 2000, and with loop count 3 it is gone at 4000.
    EXPECT_TRUE(mixer.start(s, 0, 1000, 2));
    EXPECT_TRUE(mixer.start(s, 3, 1000, 2));
    EXPECT_EQ(mixer.playing(1999).size(), 2u);
    EXPECT_EQ(mixer.playing(2000).size(), 1u) << "loop count 0 plays once";
    EXPECT_EQ(mixer.playing(3999).size(), 1u);
    EXPECT_EQ(mixer.playing(4000).size(), 0u);
}

// Without a log the mixer keeps the same rules and drives its output the same way; only the log stays
// empty, however many sounds start.
TEST(Sounds, AMixerWithoutLogPlaysAlikeAndRecordsNothing) {
    struct Output : rt::SoundOutput {
        int starts = 0, stops = 0;
        void start(const rt::SoundDef&, int) override { ++starts; }
        void stopAll() override { ++stops; }
    };
    auto s = sound("click", 1.0);
    for (rt::SoundLog kind : {rt::SoundLog::Keep, rt::SoundLog::Off}) {
        const bool keep = kind == rt::SoundLog::Keep;
        rt::Mixer mixer(kind);
        Output out;
        mixer.setOutput(&out);
        // 40 attempts, but the output sees only the 32 the mixer accepts, in both log modes.
        for (int i = 0; i < 40; ++i) mixer.start(s, 1, 0, 0);
        mixer.stopAll(1);
        EXPECT_TRUE(mixer.start(s, 1, 0, 2));
        EXPECT_EQ(out.starts, 33) << "keep " << keep << ": 32 at once, then one after the stop";
        EXPECT_EQ(out.stops, 1);
        // The 32 earlier clicks were stopped, so only the last one is playing at 500.
        EXPECT_EQ(mixer.playing(500), std::vector<std::string>{"click"});
        EXPECT_EQ(mixer.log().size(), keep ? 34u : 0u);
    }
}

TEST(Numbers, ConvertAsTheStandardConversionDoes) {
    struct Case {
        double v;
        const char* text;
    };
    const Case cases[] = {{12450, "12450"},
                          {57300, "57300"},
                          {0, "0"},
                          {-0.0, "0"},
                          {rt::NaN, "NaN"},
                          {4950, "4950"},
                          {0.5, "0.5"},
                          {-153.75, "-153.75"},
                          {1e21, "1e+21"},
                          {1e-7, "1e-7"},
                          {123456789012, "123456789012"}};
    for (auto& c : cases) EXPECT_EQ(rt::numberToString(c.v), c.text) << c.v;
    // −1 wraps modulo 2^32. NaN and an undefined Value give 0, and 3.7 truncates to 3.
    EXPECT_EQ(rt::toUint32(-1), 4294967295u);
    EXPECT_EQ(rt::toUint32(rt::NaN), 0u);
    EXPECT_EQ(rt::Value().toUint32(), 0u);
    EXPECT_EQ(rt::Value(3.7).toUint32(), 3u);
}

TEST(Positions, ReadBackInWholeTwentieths) {
    rt::Player p(emptyMovie());
    p.start();
    auto* main = p.mainTimeline();
    main->set_x(-153.76);
    // −153.76 × 20 = −3075.2, which rounds to −3075 twips, that is −153.75.
    EXPECT_DOUBLE_EQ(main->x(), -153.75);
    main->set_y(0.025);  // an exact half of a twip goes to the even one
    EXPECT_DOUBLE_EQ(main->y(), 0.0);
}

// A class whose handler does one step, then reads a null field, then would do another.
class NullClip : public rt::MovieClip {
  public:
    rt::Ref<rt::MovieClip> missing;
    int before = 0, after = 0;
    // The call through the null `missing` ends the handler, so `after` stays 0. The player records
    // one script error and keeps running.
    void handler(rt::MouseEvent&) {
        ++before;
        missing->play();
        ++after;
    }
};

TEST(ScriptErrors, ANullReferenceEndsTheHandlerAndTheGameGoesOn) {
    auto m = emptyMovie();
    // Three frames, so a frame 2 exists for the step at 629 to reach.
    m->mainTimeline.frames.resize(3);
    // Class key 0 gives the main timeline its class, so the main timeline is a `NullClip`.
    m->classes[0] = [] { return std::make_shared<NullClip>(); };
    rt::Player p(m);
    p.start();
    auto& main = static_cast<NullClip&>(*p.mainTimeline());
    main.addEventListener(rt::MouseEvent::CLICK, rt::Listener::of(&main, &NullClip::handler));
    // The main timeline draws nothing a touch could land on, so the click is delivered to it directly.
    rt::MouseEvent e(rt::MouseEvent::CLICK);
    main.dispatchEventHere(e);
    EXPECT_EQ(main.before, 1);
    EXPECT_EQ(main.after, 0);
    ASSERT_EQ(p.scriptErrors().size(), 1u);
    p.stepFrames(1);
    EXPECT_EQ(main.currentFrame(), 2) << "the next frame step runs normally";
}

}  // namespace

namespace {

TEST(PathData, ParsesInOrderAndHitTests) {
    // Absolute and relative commands mixed: L to (30, 20), l 0 10 to (30, 30), and H to (10, 30)
    // trace a 20x10 rectangle from x 10 and y 20.
    auto p = rt::Path::parse("M 10 20 L 30 20 l 0 10 H 10 Z");
    auto b = p.bounds();
    EXPECT_DOUBLE_EQ(b.xmin, 10);
    EXPECT_DOUBLE_EQ(b.ymin, 20);
    EXPECT_DOUBLE_EQ(b.xmax, 30);
    EXPECT_DOUBLE_EQ(b.ymax, 30);
    EXPECT_TRUE(p.contains({20, 25}));
    // (25, 19) lies one unit above the top edge at y 20.
    EXPECT_FALSE(p.contains({25, 19}));
    // Two circles in one path; the second argument `true` to `contains` selects the even-odd rule.
    // (7, 0) is inside one circle only, while (1, 0) is inside both.
    auto ring = rt::Path::circle(0, 0, 10).append(rt::Path::circle(0, 0, 5));
    EXPECT_TRUE(ring.contains({7, 0}, true));
    EXPECT_FALSE(ring.contains({1, 0}, true)) << "even-odd leaves the hole open";
    // The `x` where a number is expected makes parsing throw instead of yielding a partial path.
    EXPECT_THROW(rt::Path::parse("M 1 2 L x"), std::invalid_argument);
}

}  // namespace
