#pragma once
// Event sounds: a loop count, at most 32 at once, and stop-all. The mixer keeps the platform's rules and
// a log; a SoundOutput makes them heard (the game's own mix through SDL_mixer in the app, nothing or a
// recorder in tests).
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Movie.h"

namespace rt {

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Plays `sound` `loops` times back to back (0 and 1: once).
    virtual void start(const SoundDef& sound, int loops) = 0;
    virtual void stopAll() = 0;
};

struct SoundEvent {
    enum class Kind : uint8_t { Start, StopAll };
    uint64_t step = 0;  // the frame step the event belongs to (input between steps: the step before)
    Kind kind = Kind::Start;
    std::string name;  // the sound's name for Start
};

// Whether the mixer logs the sounds it starts and stops. The replay tool and the tests read the log; the
// window app keeps none, so its memory stays flat however long it plays.
enum class SoundLog { Keep, Off };

class Mixer {
  public:
    static constexpr std::size_t kMaxPlaying = 32;

    explicit Mixer(SoundLog log = SoundLog::Keep) : keepLog_(log == SoundLog::Keep) {}

    void setOutput(SoundOutput* out) { output_ = out; }
    // Starts a sound; refused (false) while 32 are playing.
    bool start(const SoundDef& sound, int loops, double nowMs, uint64_t step);
    void stopAll(uint64_t step);
    // Names of the sounds still playing at `nowMs`, oldest first.
    std::vector<std::string> playing(double nowMs) const;
    const std::vector<SoundEvent>& log() const { return log_; }
    void clearLog() { log_.clear(); }

  private:
    struct Playing {
        std::string name;
        double endMs;
    };
    void expire(double nowMs);
    SoundOutput* output_ = nullptr;
    std::vector<Playing> playing_;
    bool keepLog_;
    std::vector<SoundEvent> log_;
};

// The platform's sound mixer as the game's scripts see it.
struct SoundMixer {
    // Removes every playing sound at once, looping music included (acts on the entry scope's player).
    static void stopAll();
};

}  // namespace rt
