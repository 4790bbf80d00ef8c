// Instances, timelines, gotos and frame scripts: every frame change ends up in enterFrame here.
#include <algorithm>
#include <map>

#include "runtime/PlayerImpl.h"

namespace rt {

// ---- Instances -------------------------------------------------------------------------------------

std::shared_ptr<DisplayObject> Player::Impl::instantiate(CharacterId id) {
    const Movie& m = *p.movie_;
    auto it = m.characters.find(id);
    if (it == m.characters.end()) return nullptr;
    const Character& def = it->second;
    std::shared_ptr<DisplayObject> obj;
    if (auto* sprite = std::get_if<SpriteDef>(&def)) {
        auto cls = m.classes.find(id);
        std::shared_ptr<MovieClip> clip =
            cls != m.classes.end() ? cls->second() : std::make_shared<MovieClip>();
        clip->timeline_ = sprite;
        obj = clip;
    } else if (auto* button = std::get_if<ButtonDef>(&def)) {
        auto b = std::make_shared<SimpleButton>();
        const ButtonState order[4] = {Up, Over, Down, Hit};
        for (int i = 0; i < 4; ++i) {
            std::vector<const ButtonRecord*> recs;
            for (auto& r : button->records)
                if (r.states & order[i]) recs.push_back(&r);
            std::stable_sort(recs.begin(), recs.end(), [](auto* a, auto* c) { return a->depth < c->depth; });
            for (auto* r : recs) {
                auto child = instantiate(r->character);
                if (!child) continue;
                child->matrix_ = r->matrix;
                child->colorTransform_ = r->colorTransform;
                child->depth_ = r->depth;
                if (auto* clip = dynamic_cast<MovieClip*>(child.get())) enterFirstFrame(*clip);
                b->states_[i].push_back(child);
            }
        }
        obj = b;
    } else if (auto* text = std::get_if<EditTextDef>(&def)) {
        auto t = std::make_shared<TextField>();
        t->text_ = text->initialText;
        obj = t;
    } else if (std::holds_alternative<ShapeDef>(def) || std::holds_alternative<MorphShapeDef>(def) ||
               std::holds_alternative<TextDef>(def) || std::holds_alternative<BitmapDef>(def)) {
        obj = std::make_shared<Graphic>();
    } else {
        return nullptr;  // fonts and sounds are not display objects
    }
    obj->bindDefinition(id, &def);
    obj->player_ = &p;
    return obj;
}

void Player::Impl::enterFirstFrame(MovieClip& clip) {
    clip.currentFrame_ = 0;  // nothing shown yet: applying frame 1 places everything fresh
    enterFrame(clip, 1);
}

void Player::Impl::placeNew(MovieClip& clip, int depth, const DepthState& s) {
    auto child = instantiate(s.character);
    if (!child) return;
    child->name_ = s.name;
    child->matrix_ = s.matrix;
    child->colorTransform_ = s.colorTransform;
    child->ratio_ = s.ratio;
    child->clipDepth_ = s.clipDepth;
    child->placedFrame_ = s.placedOn;
    clip.placeAt(depth, child);
    if (!s.name.empty())
        for (auto& f : clip.fields_)
            if (f.name() == s.name) f.set(child);
    if (auto* sub = dynamic_cast<MovieClip*>(child.get())) enterFirstFrame(*sub);
}

// Brings the clip's children to what frame `target` defines. Going forwards applies the frames after the
// one shown to what stands now; going backwards replays from frame 1. A child keeps its instance when the
// same placement still holds it (same character placed on the same frame); everything else is removed or
// made anew.
void Player::Impl::applyState(MovieClip& clip, int target) {
    const SpriteDef* tl = clip.timeline_;
    if (!tl) return;
    bool rewind = target <= clip.currentFrame_;
    DepthList slots;
    if (!rewind) {
        for (auto& c : clip.children_)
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
    applyFrames(*tl, rewind ? 1 : clip.currentFrame_ + 1, target, slots);
    // Reconcile the children with the slots.
    std::vector<std::shared_ptr<DisplayObject>> current = clip.children_;
    for (auto& c : current) {
        if (c->placedFrame_ == 0) continue;  // made by a script: the timeline leaves it alone
        auto it = slots.find(uint16_t(c->depth_));
        bool keep = it != slots.end() && it->second.character == c->characterId_ &&
                    it->second.placedOn == c->placedFrame_;
        if (!keep) {
            clip.removeAt(c->depth_);
            continue;
        }
        const DepthState& s = it->second;
        if (!c->transformedByScript_) c->matrix_ = s.matrix;
        c->colorTransform_ = s.colorTransform;
        c->ratio_ = s.ratio;
    }
    for (auto& [depth, s] : slots)
        if (!clip.childAtDepth(depth)) placeNew(clip, depth, s);
}

// Every frame change comes here: advancing, looping past the last frame, gotos, nextFrame and a new
// clip's first frame. On the frame the clip shows already nothing runs again (false). Otherwise the clip
// shows `frame`: its display list, its sounds, and its script waiting for its turn.
bool Player::Impl::enterFrame(MovieClip& clip, int frame) {
    if (frame == clip.currentFrame_) return false;
    applyState(clip, frame);
    clip.currentFrame_ = frame;
    clip.scriptPending_ = true;
    startFrameSounds(clip, frame);
    return true;
}

// A playing clip moves on one frame; past its last frame it goes on at frame 1.
void Player::Impl::advance(MovieClip& clip) {
    enterFrame(clip, clip.currentFrame_ < clip.totalFrames() ? clip.currentFrame_ + 1 : 1);
}

void Player::Impl::startFrameSounds(MovieClip& clip, int frame) {
    const SpriteDef* tl = clip.timeline_;
    if (!tl || frame < 1 || frame > int(tl->frames.size())) return;
    for (auto& tag : tl->frames[frame - 1].tags)
        if (auto* s = std::get_if<StartSoundTag>(&tag)) p.startSound(s->sound, s->loops);
}

void Player::startSound(CharacterId id, int loops) {
    if (const SoundDef* s = movie_->find<SoundDef>(id)) mixer_.start(*s, loops, nowMs_, steps_);
}

// ---- Gotos and frame scripts -----------------------------------------------------------------------

void Player::gotoFrame(MovieClip& clip, int frame, Playback playback) {
    frame = std::clamp(frame, 1, clip.totalFrames());
    auto& running = impl_->running;
    if (std::find(running.begin(), running.end(), &clip) != running.end()) {
        // A clip's own frame script: the goto takes effect right after that script.
        impl_->queued[&clip].push_back({frame, playback});
        return;
    }
    impl_->executeGoto(clip, frame, playback);
}

void Player::Impl::executeGoto(MovieClip& clip, int frame, Playback playback) {
    clip.playing_ = playback == Playback::Play;
    // The target frame's script, and those of the children it placed, run before the goto returns.
    if (enterFrame(clip, frame)) runScriptsPass(clip);
}

void Player::Impl::runScripts(MovieClip& clip) {
    auto keepAlive = clip.shared_from_this();  // a script may take the clip off the display list
    for (int guard = 0; clip.scriptPending_ && guard < 1000; ++guard) {
        clip.scriptPending_ = false;
        auto it = clip.scripts_.find(clip.currentFrame_ - 1);
        if (it != clip.scripts_.end()) {
            auto script = it->second;
            running.push_back(&clip);
            p.runEntry(script);
            running.pop_back();
        }
        // Gotos the script made on its own clip, in order; each runs its target's script in turn.
        auto q = queued.find(&clip);
        if (q == queued.end()) break;
        auto gotos = std::move(q->second);
        queued.erase(q);
        for (auto& [frame, playback] : gotos) {
            clip.playing_ = playback == Playback::Play;
            enterFrame(clip, frame);
        }
    }
}

// Runs pending frame scripts, parents before children, each clip running the script of the frame it
// shows when its turn comes.
void Player::Impl::runScriptsPass(DisplayObjectContainer& root) {
    auto keep = root.shared_from_this();
    if (auto* clip = dynamic_cast<MovieClip*>(&root)) runScripts(*clip);
    std::vector<std::shared_ptr<DisplayObject>> children = root.children();
    for (auto& c : children)
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(c.get())) runScriptsPass(*container);
}

void Player::Impl::collectClips(DisplayObjectContainer& c, std::vector<std::shared_ptr<MovieClip>>& out) {
    for (auto& child : c.children()) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) out.push_back(clip);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            collectClips(*container, out);
    }
}

}  // namespace rt
