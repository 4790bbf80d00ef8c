#pragma once
// The player's private working parts, shared by its source files (Player.cpp, PointerInput.cpp).
#include <memory>
#include <vector>

#include "runtime/Player.h"

namespace rt {

struct Player::Impl {
    Player& p;
    std::weak_ptr<DisplayObject> pressed;
    std::weak_ptr<DisplayObject> hovered;

    explicit Impl(Player& owner) : p(owner) {}

    void collectClips(DisplayObjectContainer& c, std::vector<std::shared_ptr<MovieClip>>& out);
    void dispatchClick(DisplayObject& target, Point stagePoint);
    void buttonEvent(DisplayObject* obj, ButtonEvent e);
};

}  // namespace rt
