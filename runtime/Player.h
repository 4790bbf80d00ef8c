#pragma once
// The player: owns the stage and the main timeline, runs frame steps, turns pointer input into button
// states and clicks, runs intervals and drives the sound output. One frame step, in order: timelines
// advance; ENTER_FRAME listeners; due intervals; frame scripts (parents before children); then the host
// draws. Input is handled between frame steps, each entry point to its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayList.h"
#include "runtime/Intervals.h"
#include "runtime/MovieClip.h"
#include "runtime/Sound.h"

namespace rt {

class Player {
  public:
    explicit Player(std::shared_ptr<const Movie> movie, SoundOutput* output = nullptr,
                    SoundLog soundLog = SoundLog::Keep);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Constructs the main timeline and enters its frame 1 (running its scripts), at `timeMs`.
    void start(double timeMs = 0);
    // One frame step stamped with `timeMs`.
    void step(double timeMs);
    // Runs `n` frame steps on the virtual clock (step k at k * 1000/fps ms).
    void stepFrames(int n);
    // Stamps input handled from now until the next frame step (defaults to the last step's time).
    void setInputTime(double timeMs) { nowMs_ = timeMs; }

    // Pointer input in stage coordinates; the first finger acts as the mouse.
    void pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);
    void tap(Point stagePoint) {
        pointerDown(stagePoint);
        pointerUp(stagePoint);
    }
    // The object a touch at this stage point goes to (the stage when nothing else is there).
    InteractiveObject* targetAt(Point stagePoint);

    const Movie& movie() const { return *movie_; }
    Stage& stage() { return *stage_; }
    MovieClip* mainTimeline() { return main_.get(); }
    LoaderInfo& loaderInfo() { return loaderInfo_; }
    IntervalTable& intervals() { return intervals_; }
    Mixer& mixer() { return mixer_; }
    uint64_t stepCount() const { return steps_; }
    double timeMs() const { return nowMs_; }
    // Script errors caught at entry points, oldest first.
    const std::vector<std::string>& scriptErrors() const { return errors_; }

    // Makes an instance of a character of the movie, as a timeline places it (null for fonts, sounds and
    // ids the movie does not have). A clip shows nothing until it enters its first frame.
    std::shared_ptr<DisplayObject> instantiate(CharacterId id);
    // Runs a script or handler as an entry point, in an EntryScope of this player: a null-reference error
    // ends it and is recorded.
    void runEntry(const std::function<void()>& fn);
    // Starts a sound defined in the movie.
    void startSound(CharacterId id, int loops);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const Movie> movie_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<MovieClip> main_;
    LoaderInfo loaderInfo_;
    IntervalTable intervals_;
    Mixer mixer_;
    uint64_t steps_ = 0;
    double nowMs_ = 0;
    std::vector<std::string> errors_;
};

// The player whose entry point is running, for what the platform offers as global functions
// (setInterval, clearInterval, SoundMixer.stopAll). runEntry opens one around every script, handler and
// interval callback; scopes nest, and closing one restores the one before. Outside every scope the
// global functions do nothing.
class EntryScope {
  public:
    explicit EntryScope(Player& player);
    ~EntryScope();
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;
    // The player of the innermost open scope, or null.
    static Player* player();

  private:
    Player* previous_;
};

// The platform's global timing functions, for the game's scripts (they act on the entry scope's player).
uint32_t setInterval(std::function<void()> callback, double delayMs);
void clearInterval(const Value& id);

}  // namespace rt
