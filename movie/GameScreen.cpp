// Main frame 301, the game screen: every object of play is placed here once, the unused ones waiting
// off the stage until the game's handlers move them on.
#include <array>

#include "movie/Content.h"
#include "movie/Ids.h"
#include "movie/ScreenParts.h"
#include "movie/TimelineWriter.h"

namespace movie {
namespace {
using namespace ids;

constexpr int kGameFrame = 301;

// Left over from the title screen and the faded splash.
constexpr std::array<uint16_t, 20> kTitleDepths = {1,  3,  11, 14, 17, 20, 23, 26, 29, 32,
                                                   35, 38, 41, 44, 47, 50, 53, 54, 55, 58};

struct Placement {
    uint16_t depth;
    rt::CharacterId id;
    const char* name;
    double x, y, sx, sy;
};

// Back to front. Scenes and subjects start off the stage; so do the buttons the game shows at
// (160, 320) and the two markers.
constexpr Placement kGameScreen[] = {
    {1, kSabana, "sabana", 581.80, -315.45, 0.99965, 0.99956},
    {5, kCielo, "cielo", -219.05, -359.80, 1, 1},
    {7, kCarretera, "carretera", 174.35, -298.60, 0.99997, 0.99999},
    {9, kAvion3, "avion3", 290.55, 508.25, 1, 1},
    {11, kAvion1, "avion1", 283.10, 596.60, 1, 1},
    {13, kAvion2, "avion2", 277.50, 552.75, 1, 1},
    {15, kCoche2, "coche2", 277.00, 712.40, 1, 1},
    {17, kCoche3, "coche3", 281.00, 665.05, 1, 1},
    {19, kAnimal, "animal", 283.05, 799.90, 1, 1},
    {21, kCoche1, "coche1", 282.80, 756.80, 1, 1},
    {23, kColisionador, "colisionador", 169.05, 235.20, 1, 1},
    {25, kFilmStrip, "", 170.00, 200.00, 0.49355, 0.71608},
    {28, kCirculo, "circulo", -18.15, -178.25, 1, 1},
    {30, kEquis, "equis", -23.80, -66.25, 1, 1},
    {32, kMusicClip, "paramusica", 20.00, 430.00, 0.69812, 0.69812},
    {34, kMusica1, "musica1", 45.00, 430.00, 0.72728, 0.72728},
    {37, kMusica3, "musica3", 95.00, 430.00, 0.72728, 0.72728},
    {40, kMusica2, "musica2", 70.00, 430.00, 0.72728, 0.72728},
    {43, kLivesClip, "vida", 210.75, 430.00, 0.40352, 0.40352},
    {509, kReiniciar, "reiniciar", 300.00, 430.00, 0.72728, 0.72728},
    {513, kHacerfoto, "hacerfoto", 145.00, 536.40, 1, 1},
    {516, kNuevafoto, "nuevafoto", 142.80, 580.95, 1, 1},
    {519, kSiguiente, "siguiente", 142.80, 633.95, 1, 1},
    {522, kReiniciar1, "reiniciar1", 142.80, 685.95, 1, 1},
    {525, kReiniciar2, "reiniciar2", 146.50, 766.90, 1, 1},
    {528, kMusica4, "musica4", 120.00, 430.00, 0.72728, 0.72728},
    {531, kLabelPuntos, "", 246.95, 62.00, 1, 1},
    {532, kLabelBonificacion, "", 12.00, 62.00, 1, 1},
    {533, kFieldBonifica, "cajan_bonifica", 12.00, 92.00, 1, 1},
    {534, kFieldPuntos, "cajan_puntos", 243.95, 92.00, 1, 1},
    {535, kTitle, "", 62.00, 12.00, 1, 1},
    {536, kPhotoClip, "foto", 170.00, 248.50, 1.15582, 1.15582},
    {541, kSidePanel, "", 320.00, 0.00, 1.14696, 1.39130},
    {543, kSidePanel, "", -320.00, 0.00, 1.14696, 1.39130},
};

}  // namespace

void addGameScreen(rt::Movie& m) {
    screen::addScreenButtons(m);
    screen::addScreenDecor(m);

    TimelineWriter main(m.mainTimeline);
    for (uint16_t depth : kTitleDepths) main.remove(kGameFrame, depth);
    for (const Placement& p : kGameScreen)
        main.place(kGameFrame, p.depth, p.id, rt::Matrix::at(p.x, p.y, p.sx, p.sy), p.name);
}

}  // namespace movie
