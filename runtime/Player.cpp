/*
 * Sets up a player from a movie: the stage gets the movie's size, and loader info reports every
 * byte as loaded. start makes the main clip from the class registered under id 0, or a plain clip,
 * and places it on the stage. step runs the phases of a frame step over one list of clips gathered
 * beforehand. instantiate builds display objects from character definitions, recursing for
 * buttons. setInterval and clearInterval find their player through the thread-local scope that
 * runEntry opens.
 */
#include "runtime/Player.h"

#include <algorithm>

#include "runtime/PlayerImpl.h"

namespace rt {

namespace {
// The player of the innermost open entry scope on this thread.
thread_local Player* t_entryPlayer = nullptr;
}  // namespace

// Each scope saves the player that was current and restores it on destruction, so nested scopes
// unwind in order. The variable is thread-local, so players on different threads don't see each
// other.
EntryScope::EntryScope(Player& player) : previous_(t_entryPlayer) { t_entryPlayer = &player; }

EntryScope::~EntryScope() { t_entryPlayer = previous_; }

Player* EntryScope::player() { return t_entryPlayer; }

Player::Player(std::shared_ptr<const Movie> movie, SoundOutput* output, SoundLog soundLog)
    : impl_(std::make_unique<Impl>(*this)), movie_(std::move(movie)), mixer_(soundLog) {
    mixer_.setOutput(output);
    loaderInfo_.bytesTotal = movie_->bytesTotal;
    loaderInfo_.bytesLoaded = movie_->bytesTotal;  // the whole movie is in the executable
    stage_ = std::make_shared<Stage>();
    // The stage is bound with id 0 and no definition.
    stage_->bind(this, 0, nullptr);
    stage_->stageWidth = movie_->width;
    stage_->stageHeight = movie_->height;
}

Player::~Player() = default;

// Only NullReferenceError is caught and recorded, and the entry stops where it was thrown. Other
// exceptions propagate. The scope closes on both paths.
void Player::runEntry(const std::function<void()>& fn) {
    EntryScope scope(*this);
    try {
        fn();
    } catch (const NullReferenceError& e) {
        errors_.push_back(e.what());
    }
}

// ---- The frame step --------------------------------------------------------------------------------

void Player::start(double timeMs) {
    nowMs_ = timeMs;
    auto cls = movie_->classes.find(0);
    // Classes entry 0 is the main timeline's class.
    main_ = cls != movie_->classes.end() ? cls->second() : std::make_shared<MovieClip>();
    main_->bind(this, 0, nullptr);
    main_->setTimeline(&movie_->mainTimeline);
    stage_->placeAt(0, main_);
    // Entering frame 1 only marks its script pending, and the call below runs it right away.
    main_->enterFirstFrame();
    MovieClip::runPendingScripts(*stage_);
}

void Player::step(double timeMs) {
    ++steps_;
    nowMs_ = timeMs;
    // A step taken without a prior start starts the player at this step's time.
    if (!main_) start(timeMs);

    // 1. Every playing timeline advances one frame (clips placed during this phase wait for the next).
    std::vector<std::shared_ptr<MovieClip>> clips;
    // The clip list is built once, so clips created while advancing are not advanced and receive
    // no ENTER_FRAME until the next step.
    impl_->collectClips(*stage_, clips);
    for (auto& clip : clips) {
        // Clips that are stopped, off the stage, or only one frame long are not advanced.
        if (!clip->isPlaying() || !clip->isOnStage() || clip->totalFrames() <= 1) continue;
        clip->advance();
    }

    // 2. ENTER_FRAME listeners.
    for (auto& obj : clips) {
        // Only clips from the list receive ENTER_FRAME here, each dispatched with itself as
        // target.
        if (!obj->hasEventListener(Event::ENTER_FRAME)) continue;
        Event e(Event::ENTER_FRAME);
        e.target = e.currentTarget = obj.get();
        obj->dispatchEventHere(e);
    }

    // 3. Due intervals.
    intervals_.runDue(nowMs_, [this](const std::function<void()>& fn) { runEntry(fn); });

    // 4. Frame scripts of the frames just entered.
    MovieClip::runPendingScripts(*stage_);
}

void Player::stepFrames(int n) {
    // Step k is stamped k × frameMs. At 40 ms per frame, after 3 steps the next step is stamped
    // 160 ms.
    for (int i = 0; i < n; ++i) step(double(steps_ + 1) * movie_->frameMs());
}

// The walk is depth-first, with each clip listed before the clips inside it.
void Player::Impl::collectClips(DisplayObjectContainer& c, std::vector<std::shared_ptr<MovieClip>>& out) {
    for (auto& child : c.children()) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) out.push_back(clip);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            collectClips(*container, out);
    }
}

// ---- Instances and sounds --------------------------------------------------------------------------

std::shared_ptr<DisplayObject> Player::instantiate(CharacterId id) {
    auto it = movie_->characters.find(id);
    // An id the movie lacks gives null.
    if (it == movie_->characters.end()) return nullptr;
    const Character& def = it->second;
    std::shared_ptr<DisplayObject> obj;
    if (auto* sprite = std::get_if<SpriteDef>(&def)) {
        auto cls = movie_->classes.find(id);
        std::shared_ptr<MovieClip> clip =
            cls != movie_->classes.end() ? cls->second() : std::make_shared<MovieClip>();
        // A sprite clip gets its timeline but shows nothing until something enters its first
        // frame.
        clip->setTimeline(sprite);
        obj = clip;
    } else if (auto* button = std::get_if<ButtonDef>(&def)) {
        auto b = std::make_shared<SimpleButton>();
        // For each state, the records carrying that state's bit are instantiated separately, so a
        // record used in two states yields two instances.
        for (ButtonState state : {Up, Over, Down, Hit}) {
            std::vector<const ButtonRecord*> recs;
            for (auto& r : button->records)
                if (r.states & state) recs.push_back(&r);
            // The stable sort keeps the original record order among equal depths.
            std::stable_sort(recs.begin(), recs.end(), [](auto* a, auto* c) { return a->depth < c->depth; });
            for (auto* r : recs) {
                auto child = instantiate(r->character);
                if (!child) continue;
                DepthState placement;
                placement.character = r->character;
                placement.matrix = r->matrix;
                placement.colorTransform = r->colorTransform;
                child->takePlacement(r->depth, placement);
                // Nested clips are entered at once, so a button's content shows as soon as the
                // button exists.
                if (auto* clip = dynamic_cast<MovieClip*>(child.get())) clip->enterFirstFrame();
                b->addToState(state, child);
            }
        }
        obj = b;
    } else if (auto* text = std::get_if<EditTextDef>(&def)) {
        auto t = std::make_shared<TextField>();
        t->set_text(text->initialText);
        obj = t;
    } else if (std::holds_alternative<ShapeDef>(def) || std::holds_alternative<MorphShapeDef>(def) ||
               std::holds_alternative<TextDef>(def) || std::holds_alternative<BitmapDef>(def)) {
        obj = std::make_shared<Graphic>();
    } else {
        return nullptr;  // fonts and sounds are not display objects
    }
    // Every object built here is bound with its id and definition.
    obj->bind(this, id, &def);
    return obj;
}

void Player::startSound(CharacterId id, int loops) {
    // Unknown ids are ignored. The mixer is given the current time and step count.
    if (const SoundDef* s = movie_->find<SoundDef>(id)) mixer_.start(*s, loops, nowMs_, steps_);
}

// ---- Global platform functions ---------------------------------------------------------------------

uint32_t setInterval(std::function<void()> callback, double delayMs) {
    Player* p = EntryScope::player();
    // Outside any entry scope the callback is dropped and 0 is returned.
    if (!p) return 0;
    return p->intervals().set(std::move(callback), delayMs, p->timeMs());
}

void clearInterval(const Value& id) {
    // Outside any entry scope this does nothing. The id is converted with toUint32 before it is
    // cleared.
    if (Player* p = EntryScope::player()) p->intervals().clear(id.toUint32());
}

}  // namespace rt
