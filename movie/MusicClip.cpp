// The music clip at the left of the bottom bar: frame 1 is silence with a crossed-out speaker, frames 2
// to 5 each start one music track and show a plain speaker. The clip's whole state is the frame it shows.
#include "movie/Characters.h"
#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/ScreenParts.h"
#include "movie/TimelineWriter.h"

namespace movie {
namespace {
using namespace ids;

constexpr rt::CharacterId kSpeakerLines = 4040, kCrossedSpeakerLines = 4041;
constexpr rt::CharacterId kCrossedIcon = 4042, kSpeakerIcon = 4043;

constexpr uint16_t kIconDepth = 1;
constexpr uint16_t kForever = 65535;  // loops: the track never ends in a game's time
constexpr rt::CharacterId kTracks[] = {kMusicTrack1, kMusicTrack2, kMusicTrack3, kMusicTrack4};

// A loudspeaker in 1 px white lines, a box and a cone, around the disc's centre (0.35, 0.35).
rt::ShapeDef speakerLines(bool crossedOut) {
    const rt::Affine onDisc = rt::Affine::translate(0.35, 0.35);
    const rt::Stroke thin{1, rt::rgb(0xffffff), true};
    rt::ShapeDef s;
    s.records.push_back({rt::Path::rect(-6.70, -3.90, -2.75, 4.35).transformed(onDisc), {}, thin, false});
    rt::Path cone;
    cone.moveTo(-2.75, -3.90).lineTo(4.15, -9.50).lineTo(4.15, 9.40).lineTo(-2.75, 4.35).close();
    s.records.push_back({cone.transformed(onDisc), {}, thin, false});
    if (crossedOut) {
        rt::Path bar;
        bar.moveTo(-8.85, 8.75).lineTo(9.20, -8.75);
        s.records.push_back({bar.transformed(onDisc), {}, rt::Stroke{4, rt::rgb(0xffffff), true}, false});
    }
    return s;
}

// The speaker icons are round buttons without a sound whose hit area is the bare disc.
void addIcons(rt::Movie& m) {
    screen::ensureRoundDisc(m);
    define(m, kSpeakerLines, speakerLines(false));
    define(m, kCrossedSpeakerLines, speakerLines(true));
    define(m, kCrossedIcon,
           screen::roundButton({{kCrossedSpeakerLines}}, std::vector<screen::ButtonLayer>{}));
    define(m, kSpeakerIcon, screen::roundButton({{kSpeakerLines}}, std::vector<screen::ButtonLayer>{}));
}

}  // namespace

void addMusicClip(rt::Movie& m) {
    addIcons(m);
    rt::SpriteDef clip;
    TimelineWriter t(clip);
    const rt::Matrix iconPlace = rt::Matrix::at(0.15, -0.40);
    t.label(1, "play1").place(1, kIconDepth, kCrossedIcon, iconPlace);
    // Every entry into a track frame makes a new icon and starts its track from the beginning.
    for (int k = 1; k <= 4; ++k) {
        const int f = k + 1;
        t.label(f, "p" + std::to_string(k));
        t.remove(f, kIconDepth).place(f, kIconDepth, kSpeakerIcon, iconPlace);
        t.sound(f, kTracks[k - 1], kForever);
    }
    define(m, kMusicClip, std::move(clip));
}

}  // namespace movie
