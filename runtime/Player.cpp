#include "runtime/Player.h"

#include "runtime/PlayerImpl.h"

namespace rt {

namespace {
Player* g_current = nullptr;
}  // namespace

void Player::Impl::makeCurrent(Player* player) { g_current = player; }

Player::Player(std::shared_ptr<const Movie> movie, SoundOutput* output)
    : impl_(std::make_unique<Impl>(*this)), movie_(std::move(movie)) {
    mixer_.setOutput(output);
    loaderInfo_.bytesTotal = movie_->bytesTotal;
    loaderInfo_.bytesLoaded = movie_->bytesTotal;  // the whole movie is in the executable
    stage_ = std::make_shared<Stage>();
    stage_->player_ = this;
    stage_->stageWidth = movie_->width;
    stage_->stageHeight = movie_->height;
    g_current = this;
}

Player::~Player() {
    if (g_current == this) g_current = nullptr;
}

Player* Player::current() { return g_current; }

void Player::runEntry(const std::function<void()>& fn) {
    g_current = this;
    try {
        fn();
    } catch (const NullReferenceError& e) {
        errors_.push_back(e.what());
    }
}

// ---- The frame step --------------------------------------------------------------------------------

void Player::start(double timeMs) {
    g_current = this;
    nowMs_ = timeMs;
    auto cls = movie_->classes.find(0);
    main_ = cls != movie_->classes.end() ? cls->second() : std::make_shared<MovieClip>();
    main_->timeline_ = &movie_->mainTimeline;
    main_->player_ = this;
    stage_->placeAt(0, main_);
    impl_->enterFirstFrame(*main_);
    impl_->runScriptsPass(*stage_);
}

void Player::step(double timeMs) {
    g_current = this;
    ++steps_;
    nowMs_ = timeMs;
    if (!main_) start(timeMs);

    // 1. Every playing timeline advances one frame (clips placed during this phase wait for the next).
    std::vector<std::shared_ptr<MovieClip>> clips;
    impl_->collectClips(*stage_, clips);
    for (auto& clip : clips) {
        if (!clip->playing_ || !clip->isOnStage() || clip->totalFrames() <= 1) continue;
        impl_->advance(*clip);
    }

    // 2. ENTER_FRAME listeners.
    for (auto& obj : clips) {
        if (!obj->hasEventListener(Event::ENTER_FRAME)) continue;
        Event e(Event::ENTER_FRAME);
        e.target = e.currentTarget = obj.get();
        obj->dispatchEventHere(e);
    }

    // 3. Due intervals.
    intervals_.runDue(nowMs_, [this](const std::function<void()>& fn) { runEntry(fn); });

    // 4. Frame scripts of the frames just entered.
    impl_->runScriptsPass(*stage_);
}

void Player::stepFrames(int n) {
    for (int i = 0; i < n; ++i) step(double(steps_ + 1) * movie_->frameMs());
}

// ---- Global platform functions ---------------------------------------------------------------------

uint32_t setInterval(std::function<void()> callback, double delayMs) {
    Player* p = Player::current();
    if (!p) return 0;
    return p->intervals().set(std::move(callback), delayMs, p->timeMs());
}

void clearInterval(const Value& id) {
    if (Player* p = Player::current()) p->intervals().clear(id.toUint32());
}

}  // namespace rt
