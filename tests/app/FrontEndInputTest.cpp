// The window's pointer input: mouse and touch events as SDL delivers them, turned into the player's
// pointer actions at stage points.
#include <gtest/gtest.h>

#include <vector>

#include "app/Input.h"

namespace {

using app::PointerAction;

// One pointer action and the stage point it was delivered at.
struct Delivered {
    PointerAction action;
    rt::Point at;
};

class PointerInputTest : public ::testing::Test {
  protected:
    std::vector<Delivered> got;
    // Stage 320x480 with a callback that records each action; the 640x960 window is twice the
    // stage, so window pixels map at half scale.
    app::PointerInput input{{320, 480}, [this](PointerAction a, rt::Point p) { got.push_back({a, p}); }};
    app::Size window{640, 960};

    void send(const SDL_Event& e) { input.handle(e, window, window); }
    // A which of 0 is a real mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL makes from a
    // touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0,
                                 Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window, 0 to 1.
    static SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    std::vector<PointerAction> actions() const {
        std::vector<PointerAction> out;
        for (const auto& d : got) out.push_back(d.action);
        return out;
    }
};

// Pixel 319 is taken at its centre, 319.5 × 0.5 = 159.75, and 479.5 × 0.5 = 239.75.
TEST_F(PointerInputTest, MouseClickAtAPixelCentre) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 319, 479));
    send(mouseButton(SDL_MOUSEBUTTONUP, 319, 479));
    ASSERT_EQ(actions(), (std::vector{PointerAction::Down, PointerAction::Up}));
    EXPECT_DOUBLE_EQ(got[0].at.x, 159.75);
    EXPECT_DOUBLE_EQ(got[0].at.y, 239.75);
}

// Only the finger gives actions: 0.5 × 640 × 0.5 = 160 and 0.25 × 960 × 0.5 = 120, while the
// touch-mouse down, motion and up give none.
TEST_F(PointerInputTest, TapIsOneClickThoughSdlAlsoMakesMouseEventsOfIt) {
    send(fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 240, SDL_TOUCH_MOUSEID));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    send(motion);
    send(mouseButton(SDL_MOUSEBUTTONUP, 320, 240, SDL_TOUCH_MOUSEID));
    send(fingerEvent(SDL_FINGERUP, 7, 0.5f, 0.25f));
    ASSERT_EQ(actions(), (std::vector{PointerAction::Down, PointerAction::Up}));
    EXPECT_DOUBLE_EQ(got[0].at.x, 160);
    EXPECT_DOUBLE_EQ(got[0].at.y, 120);
}

// Finger 2's motion and release give nothing, and finger 1's motion is the one Move.
TEST_F(PointerInputTest, OnlyTheFirstFingerActsAsTheMouse) {
    send(fingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    send(fingerEvent(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    send(fingerEvent(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    send(fingerEvent(SDL_FINGERMOTION, 1, 0.2f, 0.2f));
    send(fingerEvent(SDL_FINGERUP, 2, 0.8f, 0.8f));
    send(fingerEvent(SDL_FINGERUP, 1, 0.2f, 0.2f));
    // Once the first finger is up, the next finger down is the new first finger.
    send(fingerEvent(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    EXPECT_EQ(actions(), (std::vector{PointerAction::Down, PointerAction::Move, PointerAction::Up,
                                      PointerAction::Down}));
}

// Right-button events give no action, and neither does a left release with no press before it.
TEST_F(PointerInputTest, OtherButtonsAndStrayReleasesAreIgnored) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, 0, SDL_BUTTON_RIGHT));
    send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));  // pressed outside the window
    EXPECT_TRUE(got.empty());
}

// Height fits at scale 1, so the 320-wide stage sits between 340 px bars; 0.1 × 1000 = 100 px is
// 240 px left of the stage, and 0.5 × 480 = 240.
TEST_F(PointerInputTest, TouchOnALetterboxBarMapsOffTheStage) {
    window = {1000, 480};  // bars of 340 px left and right
    send(fingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.5f));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_LT(got[0].at.x, 0);
    EXPECT_NEAR(got[0].at.y, 240, 1e-4);
}

}  // namespace
