#include "tools/replay/StateReport.h"

#include "game/MainTimeline.h"
#include "tools/replay/Json.h"

namespace replay {
namespace {

void writeNameOrNull(JsonWriter& json, const rt::Ref<rt::MovieClip>& clip) {
    if (clip)
        json.value(clip->name());
    else
        json.null();
}

void writeText(JsonWriter& json, const rt::Ref<rt::TextField>& field) {
    json.value(field ? std::string_view(field->text()) : std::string_view());
}

void writeClip(JsonWriter& json, const rt::MovieClip& clip) {
    json.key("frame").value(clip.currentFrame());
    json.key("playing").value(clip.isPlaying());
}

// Every named instance on the main timeline, back to front. A subject clip carries its picture in a
// child named movimiento, whose x is what a photograph is judged by.
void writeObjects(JsonWriter& json, const rt::MovieClip& main) {
    json.beginObject();
    for (const auto& child : main.children()) {
        if (child->name().empty()) continue;
        json.key(child->name()).beginObject();
        json.key("x").value(child->x());
        json.key("y").value(child->y());
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child)) {
            writeClip(json, *clip);
            if (auto moving = std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName("movimiento"))) {
                json.key("movimiento").beginObject();
                json.key("x").value(moving->x());
                writeClip(json, *moving);
                json.endObject();
            }
        }
        json.endObject();
    }
    json.endObject();
}

void writeGame(JsonWriter& json, const morvenda_fla::MainTimeline* game) {
    const double nan = rt::NaN;
    json.key("nivel").value(game ? game->nivel : nan);
    json.key("fallos").value(game ? game->fallos : nan);
    json.key("puntos").value(game ? game->puntos : nan);
    json.key("bonifica").value(game ? game->bonifica : nan);
    json.key("intervalo");
    if (!game || game->intervalo.isUndefined())
        json.null();
    else
        json.value(game->intervalo.toNumber());
    json.key("personaje");
    if (game)
        writeNameOrNull(json, game->personaje);
    else
        json.null();
    json.key("escenario");
    if (game)
        writeNameOrNull(json, game->escenario);
    else
        json.null();
    json.key("cajan_puntos");
    if (game)
        writeText(json, game->cajan_puntos);
    else
        json.value("");
    json.key("cajan_bonifica");
    if (game)
        writeText(json, game->cajan_bonifica);
    else
        json.value("");
}

}  // namespace

std::string StateReport::write(rt::Player& player) {
    rt::MovieClip* main = player.mainTimeline();
    JsonWriter json;
    json.beginObject();
    json.key("step").value((unsigned long long)player.stepCount());
    json.key("main_frame").value(main ? main->currentFrame() : 0);
    writeGame(json, dynamic_cast<const morvenda_fla::MainTimeline*>(main));
    json.key("intervals").value((unsigned long long)player.intervals().running());
    json.key("objects");
    if (main)
        writeObjects(json, *main);
    else
        json.beginObject().endObject();

    json.key("sounds").beginArray();
    for (const std::string& name : player.mixer().playing(player.timeMs())) json.value(name);
    json.endArray();

    json.key("sound_log").beginArray();
    const auto& log = player.mixer().log();
    // The player may have cleared its log; then everything in it is new.
    if (soundLogSeen_ > log.size()) soundLogSeen_ = 0;
    for (std::size_t i = soundLogSeen_; i < log.size(); ++i) {
        const rt::SoundEvent& e = log[i];
        json.beginArray().value((unsigned long long)e.step);
        if (e.kind == rt::SoundEvent::Kind::Start)
            json.value("start").value(e.name);
        else
            json.value("stop_all");
        json.endArray();
    }
    soundLogSeen_ = log.size();
    json.endArray();
    json.endObject();
    return json.str();
}

}  // namespace replay
