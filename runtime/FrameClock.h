#pragma once
// The frame clock: frame steps at whole multiples of 1000/fps ms from the start. After a lag of more
// than two frames the schedule restarts from the present and the missed frames are dropped.
#include <vector>

namespace rt {

class FrameClock {
  public:
    explicit FrameClock(double fps = 24, double startMs = 0);
    // The times of the frame steps due by `nowMs`, oldest first (empty when none is due yet).
    std::vector<double> due(double nowMs);
    // When the next frame step is due.
    double nextDueMs() const;
    double frameMs() const { return frameMs_; }

  private:
    double frameMs_;
    double originMs_;
    long long next_ = 1;  // index of the next step from the origin
};

}  // namespace rt
