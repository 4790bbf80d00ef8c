#pragma once
// Tiny movies built in the tests, and a trace of what their scripts, listeners and sounds did.
#include <memory>
#include <string>
#include <vector>

#include "movie/TimelineWriter.h"
#include "runtime/Player.h"
#include "tests/common/SoundLog.h"

namespace fixture {

inline std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// A clip whose every frame in `scripted` traces "<name>:<frame>" when its script runs.
class TraceClip : public rt::MovieClip {
  public:
    TraceClip(std::string tag, std::vector<int> scripted, bool stopOnFrame1 = false) : tag_(std::move(tag)) {
        for (int f : scripted)
            addFrameScript({{f - 1, [this, f, stopOnFrame1] {
                                 trace().push_back(tag_ + ":" + std::to_string(f));
                                 if (f == 1 && stopOnFrame1) stop();
                             }}});
    }

  private:
    std::string tag_;
};

inline rt::ShapeDef box(double w, double h, rt::RGBA c = rt::rgb(0xff0000)) {
    rt::ShapeDef s;
    s.records.push_back({rt::Path::rect(0, 0, w, h), rt::Fill::solid(c), std::nullopt, false});
    return s;
}

inline rt::SoundDef sound(const std::string& name, double seconds = 1.0) {
    rt::SoundDef s;
    s.name = name;
    s.rate = 1000;
    s.sampleCount = uint32_t(seconds * 1000);
    return s;
}

using testkit::soundStarts;

}  // namespace fixture
