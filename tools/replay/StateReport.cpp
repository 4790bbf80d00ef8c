/*
 * Builds one state line. `write` gathers the step count, the main frame, the game's counters and
 * texts, the running intervals, the named objects of the main timeline, the playing sounds and the
 * sound events since the previous call into an ordered Json, then prints it with compactLine. When
 * the main timeline is not the game's, the game fields still appear, holding NaN (printed as the
 * string "NaN"), null or empty text. `soundLogSeen_` is the only state kept between calls.
 */
#include "tools/replay/StateReport.h"

#include "game/MainTimeline.h"
#include "tools/replay/Json.h"

namespace replay {
namespace {

Json nameOrNull(const rt::Ref<rt::MovieClip>& clip) { return clip ? Json(clip->name()) : Json(nullptr); }

Json text(const rt::Ref<rt::TextField>& field) { return field ? field->text() : std::string(); }

void addClip(Json& json, const rt::MovieClip& clip) {
    json["frame"] = clip.currentFrame();
    json["playing"] = clip.isPlaying();
}

// Every named instance on the main timeline, back to front. A subject clip carries its picture in a
// child named movimiento, whose x is what a photograph is judged by.
Json objects(const rt::MovieClip& main) {
    Json json = Json::object();
    for (const auto& child : main.children()) {
        if (child->name().empty()) continue;
        // Two children with one name share one entry: the later one's values overwrite it, and the
        // key keeps its first place.
        Json& object = json[child->name()];
        object["x"] = child->x();
        object["y"] = child->y();
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child)) {
            addClip(object, *clip);
            // Only added when a child named movimiento exists and is itself a MovieClip.
            if (auto moving = std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName("movimiento"))) {
                Json& movimiento = object["movimiento"];
                movimiento["x"] = moving->x();
                addClip(movimiento, *moving);
            }
        }
    }
    return json;
}

void addGame(Json& json, const morvenda_fla::MainTimeline* game) {
    const double nan = rt::NaN;
    json["nivel"] = game ? game->nivel : nan;
    json["fallos"] = game ? game->fallos : nan;
    json["puntos"] = game ? game->puntos : nan;
    json["bonifica"] = game ? game->bonifica : nan;
    // An undefined interval is printed as null rather than as a number.
    json["intervalo"] =
        !game || game->intervalo.isUndefined() ? Json(nullptr) : Json(game->intervalo.toNumber());
    json["personaje"] = game ? nameOrNull(game->personaje) : Json(nullptr);
    json["escenario"] = game ? nameOrNull(game->escenario) : Json(nullptr);
    json["cajan_puntos"] = game ? text(game->cajan_puntos) : Json("");
    json["cajan_bonifica"] = game ? text(game->cajan_bonifica) : Json("");
}

}  // namespace

std::string StateReport::write(rt::Player& player) {
    rt::MovieClip* main = player.mainTimeline();
    Json json;
    // Kept an unsigned integer so it prints as a whole number through the library and not through
    // formatNumber.
    json["step"] = std::uint64_t(player.stepCount());
    json["main_frame"] = main ? main->currentFrame() : 0;
    addGame(json, dynamic_cast<const morvenda_fla::MainTimeline*>(main));
    json["intervals"] = std::uint64_t(player.intervals().running());
    json["objects"] = main ? objects(*main) : Json::object();
    json["sounds"] = Json::array();
    for (const std::string& name : player.mixer().playing(player.timeMs())) json["sounds"].push_back(name);

    Json& soundLog = json["sound_log"] = Json::array();
    const auto& log = player.mixer().log();
    // The player may have cleared its log; then everything in it is new.
    if (soundLogSeen_ > log.size()) soundLogSeen_ = 0;
    for (std::size_t i = soundLogSeen_; i < log.size(); ++i) {
        const rt::SoundEvent& e = log[i];
        if (e.kind == rt::SoundEvent::Kind::Start)
            soundLog.push_back(Json::array({std::uint64_t(e.step), "start", e.name}));
        else
            soundLog.push_back(Json::array({std::uint64_t(e.step), "stop_all"}));
    }
    // The next call starts after the events reported here.
    soundLogSeen_ = log.size();
    return compactLine(json);
}

}  // namespace replay
