#include "runtime/MovieClip.h"

#include <algorithm>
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

void MovieClip::nextFrame() { gotoFrame(currentFrame_ + 1, Playback::Stop); }

void MovieClip::gotoAndPlay(double frame) { gotoFrame(toFrameNumber(frame), Playback::Play); }

void MovieClip::gotoAndStop(double frame) { gotoFrame(toFrameNumber(frame), Playback::Stop); }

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

// ---- Frames ----------------------------------------------------------------------------------------

void MovieClip::gotoFrame(int frame, Playback playback) {
    if (!player_) return;  // a clip no player made has no frames to go to
    frame = std::clamp(frame, 1, totalFrames());
    if (scriptsRunning_ > 0) {
        // The clip's own frame script: the goto takes effect right after that script.
        queuedGotos_.push_back({frame, playback});
        return;
    }
    playing_ = playback == Playback::Play;
    // The target frame's script, and those of the children it placed, run before the goto returns.
    if (enterFrame(frame)) runPendingScripts(*this);
}

void MovieClip::enterFirstFrame() {
    currentFrame_ = 0;  // nothing shown yet: applying frame 1 places everything fresh
    enterFrame(1);
}

void MovieClip::advance() { enterFrame(currentFrame_ < totalFrames() ? currentFrame_ + 1 : 1); }

// Every frame change comes here: advancing, looping past the last frame, gotos, nextFrame and a new
// clip's first frame. On the frame the clip shows already nothing runs again (false). Otherwise the clip
// shows `frame`: its display list, its sounds, and its script waiting for its turn.
bool MovieClip::enterFrame(int frame) {
    if (frame == currentFrame_) return false;
    applyState(frame);
    currentFrame_ = frame;
    scriptPending_ = true;
    startFrameSounds(frame);
    return true;
}

// Brings the children to what frame `target` defines. Going forwards applies the frames after the one
// shown to what stands now; going backwards replays from frame 1. A child keeps its instance when the
// same placement still holds it (same character placed on the same frame); everything else is removed
// or made anew.
void MovieClip::applyState(int target) {
    if (!timeline_) return;
    bool rewind = target <= currentFrame_;
    DepthList slots;
    if (!rewind) {
        for (auto& c : children_)
            if (c->placedFrame_ > 0) {
                DepthState& s = slots[uint16_t(c->depth_)];
                s.character = c->characterId_;
                s.matrix = c->matrix_;
                s.colorTransform = c->colorTransform_;
                s.ratio = c->ratio_;
                s.clipDepth = c->clipDepth_;
                s.name = c->name_;
                s.placedOn = c->placedFrame_;
            }
    }
    applyFrames(*timeline_, rewind ? 1 : currentFrame_ + 1, target, slots);
    // Reconcile the children with the slots.
    std::vector<std::shared_ptr<DisplayObject>> current = children_;
    for (auto& c : current) {
        if (c->placedFrame_ == 0) continue;  // made by a script: the timeline leaves it alone
        auto it = slots.find(uint16_t(c->depth_));
        bool keep = it != slots.end() && it->second.character == c->characterId_ &&
                    it->second.placedOn == c->placedFrame_;
        if (!keep) {
            removeAt(c->depth_);
            continue;
        }
        const DepthState& s = it->second;
        if (!c->transformedByScript_) c->matrix_ = s.matrix;
        c->colorTransform_ = s.colorTransform;
        c->ratio_ = s.ratio;
    }
    for (auto& [depth, s] : slots)
        if (!childAtDepth(depth)) placeNew(depth, s);
}

void MovieClip::placeNew(int depth, const DepthState& s) {
    auto child = player_->instantiate(s.character);
    if (!child) return;
    child->takePlacement(depth, s);
    placeAt(depth, child);
    if (!s.name.empty())
        for (auto& f : fields_)
            if (f.name() == s.name) f.set(child);
    if (auto* sub = dynamic_cast<MovieClip*>(child.get())) sub->enterFirstFrame();
}

void MovieClip::startFrameSounds(int frame) {
    if (!timeline_ || frame < 1 || frame > int(timeline_->frames.size())) return;
    for (auto& tag : timeline_->frames[frame - 1].tags)
        if (auto* s = std::get_if<StartSoundTag>(&tag)) player_->startSound(s->sound, s->loops);
}

// ---- Frame scripts ---------------------------------------------------------------------------------

void MovieClip::runOwnScripts() {
    if (!player_) return;
    auto keepAlive = shared_from_this();  // a script may take the clip off the display list
    for (int guard = 0; scriptPending_ && guard < 1000; ++guard) {
        scriptPending_ = false;
        auto it = scripts_.find(currentFrame_ - 1);
        if (it != scripts_.end()) {
            auto script = it->second;
            ++scriptsRunning_;
            player_->runEntry(script);
            --scriptsRunning_;
        }
        // Gotos the script made on its own clip, in order; each runs its target's script in turn.
        if (queuedGotos_.empty()) break;
        auto gotos = std::move(queuedGotos_);
        queuedGotos_.clear();
        for (auto& [frame, playback] : gotos) {
            playing_ = playback == Playback::Play;
            enterFrame(frame);
        }
    }
}

void MovieClip::runPendingScripts(DisplayObjectContainer& root) {
    auto keep = root.shared_from_this();
    if (auto* clip = dynamic_cast<MovieClip*>(&root)) clip->runOwnScripts();
    std::vector<std::shared_ptr<DisplayObject>> children = root.children();
    for (auto& c : children)
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(c.get())) runPendingScripts(*container);
}

}  // namespace rt
