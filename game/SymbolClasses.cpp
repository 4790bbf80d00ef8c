/*
 * Frame scripts for the lives, music and tagline clips. The lives and music clips stop on every
 * scripted frame, so they move only when sent from outside. The tagline jumps back to frame 76
 * when it reaches frame 125.
 */
#include "game/SymbolClasses.h"

namespace morvenda_fla {

sprite151_70::sprite151_70() {
    addFrameScript({{0, [this] { frame1(); }}});
}
void sprite151_70::frame1() { stop(); }

sprite61_61::sprite61_61() {
    addFrameScript({{0, [this] { frame1(); }},
                    {1, [this] { frame2(); }},
                    {2, [this] { frame3(); }},
                    {3, [this] { frame4(); }},
                    {4, [this] { frame5(); }}});
}
void sprite61_61::frame1() { stop(); }
void sprite61_61::frame2() { stop(); }
void sprite61_61::frame3() { stop(); }
void sprite61_61::frame4() { stop(); }
void sprite61_61::frame5() { stop(); }

S_22::S_22() {
    addFrameScript({{124, [this] { frame125(); }}});
}
void S_22::frame125() { gotoAndPlay(76); }

}  // namespace morvenda_fla
