/*
 * Sound.cpp keeps the playing sounds with their end times and prunes finished ones only when a new
 * sound starts, so the 32-sound limit counts live sounds. Starting or stopping also logs the event
 * when logging is on and passes it to the output when one is set. SoundMixer::stopAll does nothing
 * when the entry scope has no player.
 */
#include "runtime/Sound.h"

#include <algorithm>

#include "runtime/Player.h"

namespace rt {

void Mixer::expire(double nowMs) {
    std::erase_if(playing_, [&](const Playing& p) { return p.endMs <= nowMs; });
}

bool Mixer::start(const SoundDef& sound, int loops, double nowMs, uint64_t step) {
    // Expiring first frees the slots of finished sounds before the limit check.
    expire(nowMs);
    if (playing_.size() >= kMaxPlaying) return false;
    // Loops of 0 and 1 both play once; a 2000 ms sound with loops 3 ends at now + 6000.
    int times = std::max(1, loops);
    playing_.push_back({sound.name, nowMs + sound.durationMs() * times});
    if (keepLog_) log_.push_back({step, SoundEvent::Kind::Start, sound.name});
    if (output_) output_->start(sound, times);
    return true;
}

void Mixer::stopAll(uint64_t step) {
    playing_.clear();
    if (keepLog_) log_.push_back({step, SoundEvent::Kind::StopAll, {}});
    if (output_) output_->stopAll();
}

std::vector<std::string> Mixer::playing(double nowMs) const {
    std::vector<std::string> out;
    // Entries are pruned only on start, so ended sounds are filtered here by time.
    for (auto& p : playing_)
        if (p.endMs > nowMs) out.push_back(p.name);
    return out;
}

void SoundMixer::stopAll() {
    if (Player* p = EntryScope::player()) p->mixer().stopAll(p->stepCount());
}

}  // namespace rt
