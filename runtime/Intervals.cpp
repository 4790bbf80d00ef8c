#include "runtime/Intervals.h"

#include <vector>

namespace rt {

uint32_t IntervalTable::set(std::function<void()> callback, double delayMs, double nowMs) {
    uint32_t id = nextId_++;
    intervals_[id] = {std::move(callback), delayMs, nowMs};
    return id;
}

void IntervalTable::clear(uint32_t id) { intervals_.erase(id); }

void IntervalTable::runDue(double nowMs, const std::function<void(const std::function<void()>&)>& invoke) {
    // A tiny tolerance keeps a step that lands exactly on the delay from being missed by rounding.
    constexpr double kEpsilon = 1e-6;
    std::vector<uint32_t> ids;
    for (auto& [id, iv] : intervals_) ids.push_back(id);
    for (uint32_t id : ids) {
        auto it = intervals_.find(id);
        if (it == intervals_.end()) continue;  // cleared by an earlier callback in this step
        if (nowMs + kEpsilon < it->second.lastMs + it->second.delayMs) continue;
        it->second.lastMs = nowMs;
        auto callback = it->second.callback;  // the callback may clear its own interval
        invoke(callback);
    }
}

}  // namespace rt
