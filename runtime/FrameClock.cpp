#include "runtime/FrameClock.h"

namespace rt {

FrameClock::FrameClock(double fps, double startMs) : frameMs_(1000.0 / fps), originMs_(startMs) {}

double FrameClock::nextDueMs() const { return originMs_ + double(next_) * frameMs_; }

std::vector<double> FrameClock::due(double nowMs) {
    std::vector<double> out;
    double oldest = nextDueMs();
    if (nowMs < oldest) return out;
    // Compared with the due time two frames after the oldest, worked out as every due time is: the lag
    // `nowMs - oldest` carries rounding, and a clock exactly two frames late would drop its frames.
    if (nowMs > originMs_ + double(next_ + 2) * frameMs_) {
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
