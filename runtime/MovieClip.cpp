#include "runtime/MovieClip.h"

#include <cmath>

#include "runtime/Player.h"

namespace rt {

namespace {
// Frame numbers come from scripts as Numbers; a fraction is cut off and anything below 1 means frame 1.
int toFrameNumber(double f) {
    if (!std::isfinite(f)) return f > 0 ? 65535 : 1;
    double t = std::trunc(f);
    if (t < 1) return 1;
    if (t > 65535) return 65535;
    return int(t);
}
}  // namespace

int MovieClip::totalFrames() const { return timeline_ ? std::max<int>(1, timeline_->frameCount()) : 1; }

void MovieClip::nextFrame() {
    if (player_) player_->gotoFrame(*this, currentFrame_ + 1, Player::Playback::Stop);
}

void MovieClip::gotoAndPlay(double frame) {
    if (player_) player_->gotoFrame(*this, toFrameNumber(frame), Player::Playback::Play);
}

void MovieClip::gotoAndStop(double frame) {
    if (player_) player_->gotoFrame(*this, toFrameNumber(frame), Player::Playback::Stop);
}

void MovieClip::addFrameScript(std::initializer_list<std::pair<int, std::function<void()>>> scripts) {
    for (auto& [index, fn] : scripts) {
        if (fn)
            scripts_[index] = fn;
        else
            scripts_.erase(index);
    }
}

std::shared_ptr<DisplayObject> MovieClip::field(const std::string& name) const {
    for (auto& f : fields_)
        if (f.name() == name) return f.get();
    return nullptr;
}

void MovieClip::registerFields(std::initializer_list<FieldSlot> fields) {
    for (auto& f : fields) fields_.push_back(f);
}

void MovieClip::childRemoved(DisplayObject& child) {
    // A field must not keep an instance its timeline has taken away.
    for (auto& f : fields_)
        if (f.name() == child.name() && f.get().get() == &child) f.set(nullptr);
}

}  // namespace rt
