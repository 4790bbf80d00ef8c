#pragma once
// setInterval/clearInterval: fired only within frame steps, at most once per step, on the first step at
// least the delay after the previous firing (or the call); late time is never made up.
#include <cstdint>
#include <functional>
#include <map>

#include "runtime/Value.h"

namespace rt {

class IntervalTable {
  public:
    // Ids are 1, 2, 3, ... and never reused.
    uint32_t set(std::function<void()> callback, double delayMs, double nowMs);
    // Stops the interval; an id that is not running does nothing.
    void clear(uint32_t id);
    // Fires each due interval once, in id order; `invoke` wraps each call (to catch script errors).
    void runDue(double nowMs, const std::function<void(const std::function<void()>&)>& invoke);
    std::size_t running() const { return intervals_.size(); }

  private:
    struct Interval {
        std::function<void()> callback;
        double delayMs;
        double lastMs;
    };
    std::map<uint32_t, Interval> intervals_;
    uint32_t nextId_ = 1;
};

}  // namespace rt
