#include "runtime/FrameClock.h"

namespace rt {

FrameClock::FrameClock(double fps, double startMs) : frameMs_(1000.0 / fps), originMs_(startMs) {}

double FrameClock::nextDueMs() const { return originMs_ + double(next_) * frameMs_; }

std::vector<double> FrameClock::due(double nowMs) {
    std::vector<double> out;
    double oldest = nextDueMs();
    if (nowMs < oldest) return out;
    if (nowMs - oldest > 2 * frameMs_) {
        // Too far behind: drop the missed frames and restart the schedule from now.
        originMs_ = nowMs;
        next_ = 1;
        out.push_back(nowMs);
        return out;
    }
    while (nextDueMs() <= nowMs) {
        out.push_back(nextDueMs());
        ++next_;
    }
    return out;
}

}  // namespace rt
