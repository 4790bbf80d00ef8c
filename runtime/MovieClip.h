#pragma once
// A clip with a timeline. Its frames are data in the movie, shared by every instance; the instance holds
// its current frame, whether it plays, its children and its frame scripts, and applies its own frames.
// Gotos and nextFrame go through gotoFrame, which holds the platform's goto rules; every frame change,
// advancing and looping included, ends in enterFrame, which holds the rule that the frame shown already
// runs nothing again.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Ref.h"

namespace rt {

// A stage-instance field of a class: the timeline stores the instance it places under that name.
class FieldSlot {
  public:
    template <class T>
    FieldSlot(std::string name, Ref<T>& field)
        : name_(std::move(name)),
          set_([&field](const std::shared_ptr<DisplayObject>& obj) { field = as<T>(obj); }),
          get_([&field]() -> std::shared_ptr<DisplayObject> { return field.shared(); }) {}
    const std::string& name() const { return name_; }
    void set(const std::shared_ptr<DisplayObject>& obj) const { set_(obj); }
    std::shared_ptr<DisplayObject> get() const { return get_(); }

  private:
    std::string name_;
    std::function<void(const std::shared_ptr<DisplayObject>&)> set_;
    std::function<std::shared_ptr<DisplayObject>()> get_;
};

// Whether a goto leaves the clip playing or stopped.
enum class Playback { Play, Stop };

class MovieClip : public DisplayObjectContainer {
  public:
    MovieClip() : DisplayObjectContainer(DisplayKind::Clip) {}

    // 1-based number of the frame shown.
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();
    // Frame numbers arrive as Numbers; a whole value is expected. A frame past the last one means the last.
    void gotoAndPlay(double frame);
    void gotoAndStop(double frame);

    // Registers frame scripts under 0-based frame indexes.
    void addFrameScript(std::initializer_list<std::pair<int, std::function<void()>>> scripts);

    // A field of this clip's class looked up by name, as a script reaching a member of an Object does;
    // null when the class has no such field or it holds nothing.
    std::shared_ptr<DisplayObject> field(const std::string& name) const;
    const SpriteDef* timeline() const { return timeline_; }
    // Ties the clip to its timeline in the movie; the player does this when it makes the clip.
    void setTimeline(const SpriteDef* timeline) { timeline_ = timeline; }

    // Shows frame 1 of a clip that shows nothing yet: its children, its sounds, its script waiting.
    void enterFirstFrame();
    // One frame step's move of a playing clip: the next frame, or frame 1 after the last.
    void advance();
    // Runs the pending frame scripts of `root` and of every clip inside it, parents before children,
    // each clip running the script of the frame it shows when its turn comes.
    static void runPendingScripts(DisplayObjectContainer& root);

  protected:
    // Declares the class's stage-instance fields; called by a class's constructor.
    void registerFields(std::initializer_list<FieldSlot> fields);

  private:
    void childRemoved(DisplayObject& child) override;
    // `frame` is 1-based and clamped to 1..last. A goto from the clip's own frame script waits for the
    // end of that script.
    void gotoFrame(int frame, Playback playback);
    bool enterFrame(int frame);
    void applyState(int target);
    void placeNew(int depth, const DepthState& s);
    void startFrameSounds(int frame);
    void runOwnScripts();

    const SpriteDef* timeline_ = nullptr;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool scriptPending_ = false;                    // entered a frame whose script has not had its turn yet
    std::map<int, std::function<void()>> scripts_;  // 0-based index -> script
    std::vector<FieldSlot> fields_;
    int scriptsRunning_ = 0;                             // own frame scripts running now (nested calls count)
    std::vector<std::pair<int, Playback>> queuedGotos_;  // gotos its own script made, in order
};

}  // namespace rt
