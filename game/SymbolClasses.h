#pragma once
// The symbol classes: each bound to one clip of the movie, holding only frame scripts.
#include "runtime/MovieClip.h"
#include "runtime/Ref.h"

namespace morvenda_fla {

// The subject clips share one design: a single child `movimiento` carried across the stage; frame 1
// stops the clip, its last frame N sends it back to frame 2, so a crossing shows frames 2 to N-1 in a loop.
template <int N>
class SubjectClip : public rt::MovieClip {
public:
    rt::Ref<rt::MovieClip> movimiento;

    SubjectClip() {
        registerFields({{"movimiento", movimiento}});
        addFrameScript({{0, [this] { frame1(); }}, {N - 1, [this] { lastFrame(); }}});
    }
    void frame1() { stop(); }
    void lastFrame() { gotoAndPlay(2); }
};

using sprite192_51 = SubjectClip<80>;   // animal, the motorbike rider (level 1)
using sprite184_54 = SubjectClip<100>;  // coche1 (level 2)
using sprite196_45 = SubjectClip<55>;   // coche2 (level 3)
using sprite195_48 = SubjectClip<60>;   // coche3 (level 4)
using sprite206_39 = SubjectClip<44>;   // avion1, the propeller aeroplane (level 5)
using sprite201_42 = SubjectClip<85>;   // avion2, the helicopter (level 6)
using sprite211_36 = SubjectClip<15>;   // avion3, the jet (level 7)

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
