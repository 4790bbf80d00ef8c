#pragma once
// The start-up screens (main frames 1 to 300): the preloader's gear, the maker's logo with its wordmark,
// green arrows and tagline, the cross-fade to the camera shop and the title screen. Ids, depths and the
// builders that addStartup puts together.
#include <array>
#include <cstdint>
#include <vector>

#include "movie/Characters.h"
#include "movie/TimelineWriter.h"
#include "movie/Tweens.h"
#include "runtime/Movie.h"

namespace movie::startup {

using rt::CharacterId;

// Characters of the start-up (the 3000s; the two jingles, 3101 and 3102, belong to the sounds).
constexpr CharacterId kGearBitmap = 3001, kGearShape = 3002, kGearClip = 3003;
constexpr CharacterId kBackdropBitmap = 3004, kBackdropShape = 3005;
constexpr CharacterId kShopBitmap = 3006, kShopShape = 3007;
constexpr CharacterId kFirstPiece = 3010;  // the ten wordmark pieces, left to right: 3010 to 3019
constexpr CharacterId kArrowStill = 3020;  // bottom, top, left, right olive arrows: 3020 to 3023
constexpr CharacterId kArrowLit = 3024;    // their bright faces: 3024 to 3027
constexpr CharacterId kArrowFlash = 3028;  // the right arrow's pure green face, the circuit's last frame
constexpr CharacterId kArrowClip = 3030;   // the four 100-frame arrow clips: 3030 to 3033
constexpr CharacterId kTaglineText = 3040, kTaglineGlintText = 3041, kGlintBar = 3042;
constexpr CharacterId kTitleField = 3050;
constexpr CharacterId kButtonUp = 3051, kButtonOver = 3052, kButtonDown = 3053, kButtonHit = 3054;
constexpr CharacterId kButtonLabel = 3055, kStartButton = 3056, kCreditText = 3057;

// Main-timeline depths.
constexpr uint16_t kGearDepth = 1, kBackdropDepth = 1, kTaglineDepth = 3;
constexpr uint16_t kShopDepth = 53, kTitleDepth = 54, kButtonDepth = 55, kCreditDepth = 58;
constexpr int kPieceCount = 10;
constexpr uint16_t pieceDepth(int piece) { return uint16_t(23 + 3 * piece); }

enum Arrow : int { Bottom = 0, Top = 1, Left = 2, Right = 3 };
constexpr std::array<uint16_t, 4> kStillArrowDepths{2, 5, 8, 11};
constexpr std::array<uint16_t, 4> kArrowClipDepths{11, 14, 17, 20};

// Frames of the phases.
constexpr int kSplashFirst = 2, kZoomFirst = 100, kArrowClipsFirst = 138;
constexpr int kCrossFadeFirst = 270, kTitleFrame = 300;

// Layers that fade out during the cross-fade, all present from frame 138 to 300.
std::vector<uint16_t> splashDepths();

// One key position of a tween: the object's origin in pixels and its scale.
struct Key {
    int frame;
    double x, y, scale;
};

// Writes the moves that carry the object at `depth` through `keys` (already placed on keys.front()'s
// frame at its key position), one straight step a frame, positions rounded to twips and scales to
// 1/65536. Frames where nothing changes get no record.
void writeTween(TimelineWriter& tl, uint16_t depth, const std::vector<Key>& keys);
rt::Matrix keyMatrix(const Key& k);

void addWordmark(rt::Movie& m);  // the ten pieces and their flights and zoom
void addArrows(rt::Movie& m);    // the still arrows, their flights and the lit-circuit clips
void addTagline(rt::Movie& m);   // the tagline clip with its fade-in and glint
void addTitleScreen(rt::Movie& m);

}  // namespace movie::startup
