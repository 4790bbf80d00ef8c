#pragma once
// Character ids of the movie. Ids named by the game's design keep their numbers; the rest are ours,
// taken from ranges kept apart per area (fonts 900s, game screen 1000s, subjects and scenes 2000s,
// start-up 3000s, photo, lives and music clips 4000s).
#include "runtime/Movie.h"

namespace movie::ids {
using rt::CharacterId;

// Fonts
constexpr CharacterId kFontBusorama = 901;    // "Busorama Md BT"
constexpr CharacterId kFontBalloonBd = 902;   // "Balloon Bd BT"
constexpr CharacterId kFontBalloonXBd = 903;  // "Balloon XBd BT"
constexpr CharacterId kFontForte = 904;       // "Forte"

// Start-up
constexpr CharacterId kTagline = 54;  // the tagline clip, class S_22

// Scenes and their insides
constexpr CharacterId kSabanaShape = 70, kSabanaPicture = 71, kVeilShape = 72, kVeil = 73, kSabana = 74;
constexpr CharacterId kCielo = 78, kCarretera = 82;

// Subjects and their moving children
constexpr CharacterId kAvion3Child = 87, kAvion3 = 88;
constexpr CharacterId kAvion1Child = 93, kAvion1 = 94;
constexpr CharacterId kAvion2Child = 98, kAvion2 = 99;
constexpr CharacterId kCoche2Child = 102, kCoche2 = 103;
constexpr CharacterId kCoche3Child = 106, kCoche3 = 107;
constexpr CharacterId kRiderDrawing = 108, kRiderPicture = 109, kRiderChild = 110, kAnimal = 111;
constexpr CharacterId kCoche1Child = 114, kCoche1 = 115;

// Game screen
constexpr CharacterId kColisionador = 117, kFilmStrip = 119, kCirculo = 121, kEquis = 123;
constexpr CharacterId kMusicClip = 135, kMusica1 = 138, kMusica3 = 140, kMusica2 = 142, kLivesClip = 144;
constexpr CharacterId kRestartSound = 147, kReiniciar = 148, kShutterSound = 150, kHacerfoto = 151;
constexpr CharacterId kNuevafoto = 153, kSiguiente = 155, kReiniciar1 = 158, kReiniciar2 = 161,
                      kMusica4 = 163;
constexpr CharacterId kLabelPuntos = 164, kLabelBonificacion = 165, kFieldBonifica = 166, kFieldPuntos = 167;
constexpr CharacterId kTitle = 169, kPhotoClip = 186, kSidePanel = 188;

// Music tracks and intro jingles (sounds)
constexpr CharacterId kMusicTrack1 = 4101, kMusicTrack2 = 4102, kMusicTrack3 = 4103, kMusicTrack4 = 4104;
constexpr CharacterId kJingle1 = 3101, kJingle2 = 3102;

}  // namespace movie::ids
