#pragma once
// The symbol classes: each bound to one clip of the movie, holding only frame scripts.
#include <functional>

#include "runtime/MovieClip.h"
#include "runtime/Ref.h"

namespace morvenda_fla {

// The subject clips share one design: a single child `movimiento` carried across the stage; frame 1
// stops the clip, its last frame N sends it back to frame 2, so a crossing shows frames 2 to N-1 in a loop.
// The seven classes differ only in N, the name of their last frame's script and the symbol they bind.
class SubjectClip : public rt::MovieClip {
  public:
    rt::Ref<rt::MovieClip> movimiento;
    void frame1() { stop(); }

  protected:
    // Registers frame 1's script and the last frame's (`frames` is N) in one call.
    SubjectClip(int frames, std::function<void()> lastFrameScript) {
        registerFields({{"movimiento", movimiento}});
        addFrameScript({{0, [this] { frame1(); }}, {frames - 1, std::move(lastFrameScript)}});
    }
    void loopBack() { gotoAndPlay(2); }
};

// animal, the motorbike rider (level 1)
class sprite192_51 : public SubjectClip {
  public:
    sprite192_51() : SubjectClip(80, [this] { frame80(); }) {}
    void frame80() { loopBack(); }
};
// coche1, the off-road estate car (level 2)
class sprite184_54 : public SubjectClip {
  public:
    sprite184_54() : SubjectClip(100, [this] { frame100(); }) {}
    void frame100() { loopBack(); }
};
// coche2, the cream car (level 3)
class sprite196_45 : public SubjectClip {
  public:
    sprite196_45() : SubjectClip(55, [this] { frame55(); }) {}
    void frame55() { loopBack(); }
};
// coche3, the green car (level 4)
class sprite195_48 : public SubjectClip {
  public:
    sprite195_48() : SubjectClip(60, [this] { frame60(); }) {}
    void frame60() { loopBack(); }
};
// avion1, the propeller aeroplane (level 5)
class sprite206_39 : public SubjectClip {
  public:
    sprite206_39() : SubjectClip(44, [this] { frame44(); }) {}
    void frame44() { loopBack(); }
};
// avion2, the helicopter (level 6)
class sprite201_42 : public SubjectClip {
  public:
    sprite201_42() : SubjectClip(85, [this] { frame85(); }) {}
    void frame85() { loopBack(); }
};
// avion3, the jet (level 7)
class sprite211_36 : public SubjectClip {
  public:
    sprite211_36() : SubjectClip(15, [this] { frame15(); }) {}
    void frame15() { loopBack(); }
};

// The photo clip: the shutter animation over the viewfinder; its last frame judges the photograph.
class sprite127_78 : public rt::MovieClip {
  public:
    sprite127_78();
    void frame1();
    void frame24();
};

// The lives clip: one camera icon per miss left; moved only from outside with gotoAndStop.
class sprite151_70 : public rt::MovieClip {
  public:
    sprite151_70();
    void frame1();
};

// The music clip: frame 1 silent, frame k+1 starts music track k; every frame stops the clip.
class sprite61_61 : public rt::MovieClip {
  public:
    sprite61_61();
    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void frame5();
};

// The tagline under the maker's logo: after its first pass it loops frames 76 to 124.
class S_22 : public rt::MovieClip {
  public:
    S_22();
    void frame125();
};

}  // namespace morvenda_fla
