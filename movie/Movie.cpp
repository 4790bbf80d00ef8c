/*
 * Builds the whole movie: sets stage size, rate and background, sizes the main timeline, then lets
 * each part add its characters and frames.
 */
#include "movie/Content.h"

namespace movie {

std::shared_ptr<rt::Movie> build() {
    auto m = std::make_shared<rt::Movie>();
    m->width = 320;
    m->height = 480;
    m->frameRate = 24;
    m->titleFrame = 300;
    m->background = rt::rgb(0xffffff);
    m->bytesTotal = 932400;
    m->mainTimeline.frames.resize(301);
    addFonts(*m);
    addSounds(*m);
    addScenes(*m);
    addSubjects(*m);
    addPhotoClip(*m);
    addLivesClip(*m);
    addMusicClip(*m);
    addGameScreen(*m);
    addStartup(*m);
    return m;
}

}  // namespace movie
