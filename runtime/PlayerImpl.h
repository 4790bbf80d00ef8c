#pragma once
// The player's private working parts, shared by its source files: making instances, applying timelines,
// gotos and frame scripts (Timeline.cpp), and pointer input (PointerInput.cpp).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Player.h"
#include "runtime/TimelineState.h"

namespace rt {

struct Player::Impl {
    Player& p;
    std::vector<MovieClip*> running;  // clips whose own frame script is running now
    std::map<MovieClip*, std::vector<std::pair<int, Playback>>> queued;
    std::weak_ptr<DisplayObject> pressed;
    std::weak_ptr<DisplayObject> hovered;

    explicit Impl(Player& owner) : p(owner) {}

    // Makes `player` the one whose scripts are running, for the platform's global functions.
    static void makeCurrent(Player* player);

    std::shared_ptr<DisplayObject> instantiate(CharacterId id);
    void enterFirstFrame(MovieClip& clip);
    void applyState(MovieClip& clip, int target);
    void placeNew(MovieClip& clip, int depth, const DepthState& s);
    bool enterFrame(MovieClip& clip, int frame);
    void advance(MovieClip& clip);
    void startFrameSounds(MovieClip& clip, int frame);
    void executeGoto(MovieClip& clip, int frame, Playback playback);
    void runScripts(MovieClip& clip);
    void runScriptsPass(DisplayObjectContainer& root);
    void collectClips(DisplayObjectContainer& c, std::vector<std::shared_ptr<MovieClip>>& out);
    void dispatchClick(DisplayObject& target, Point stagePoint);
    void buttonEvent(DisplayObject* obj, ButtonEvent e);
};

}  // namespace rt
