#pragma once
// The movie, assembled from its parts. Each add* function defines the characters of one area and
// writes its frames of the main timeline.
#include <memory>

#include "runtime/Movie.h"

namespace movie {

// The whole movie (301 main frames), without the game's class bindings.
std::shared_ptr<rt::Movie> build();

void addFonts(rt::Movie& m);       // the four embedded faces
void addSounds(rt::Movie& m);      // press sounds, music tracks, jingles
void addGameScreen(rt::Movie& m);  // main frame 301 and its buttons, texts, band, strip, markers, panels
void addPhotoClip(rt::Movie& m);   // symbol 186, 24 frames
void addLivesClip(rt::Movie& m);   // symbol 144, 4 frames
void addMusicClip(rt::Movie& m);   // symbol 135, 5 frames, and the speaker icons
void addSubjects(rt::Movie& m);    // the seven subject clips with their children and drawings
void addScenes(rt::Movie& m);      // sabana, carretera, cielo and the desert picture
void addStartup(rt::Movie& m);     // main frames 1 to 300

}  // namespace movie
