#pragma once
// The movie model: every character by id and the main timeline, as data. A character's definition is
// shared by all its instances; the display list (DisplayObject and its kinds) holds instance state.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Path.h"

namespace rt {

using CharacterId = uint16_t;
class MovieClip;

// ---- Drawings -------------------------------------------------------------------------------------

struct Fill {
    enum class Kind : uint8_t { None, Solid, Bitmap };
    Kind kind = Kind::None;
    RGBA color{};
    CharacterId bitmap = 0;
    Affine bitmapMatrix{};  // bitmap pixels -> drawing coordinates
    bool smooth = true;     // false: nearest-neighbour sampling (the scenes)

    static Fill solid(RGBA c) { return {Kind::Solid, c, 0, {}, true}; }
    static Fill picture(CharacterId id, Affine m, bool smoothed) {
        return {Kind::Bitmap, {}, id, m, smoothed};
    }
};

struct Stroke {
    double width = 1;  // pixels
    RGBA color{};
    bool roundCaps = true;
};

struct ShapeRecord {
    Path path;
    Fill fill;
    std::optional<Stroke> stroke;
    bool evenOdd = false;  // fill rule; even-odd lets a ring be one path
};

// A still drawing: a list of filled and stroked outlines, drawn in order, and/or an SVG picture
// from the embedded assets drawn into `svgBox` (its viewBox stretched to that rectangle).
struct ShapeDef {
    std::vector<ShapeRecord> records;
    std::string svgAsset;  // empty: none
    Rect svgBox{};
    Rect bounds() const;
};

// A shape whose outline and fill colour move from a start to an end as the ratio goes 0..65535.
struct MorphShapeDef {
    Path start, end;  // same command structure
    RGBA startColor{}, endColor{};
    Rect bounds() const;
};

struct BitmapDef {
    int width = 0, height = 0;
    std::string asset;  // PNG bytes in the embedded assets
};

struct FontDef {
    std::string name;   // the face the movie asks for, such as "Busorama Md BT"
    std::string asset;  // TrueType/OpenType bytes standing in for it
};

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextRun {
    CharacterId font = 0;
    double size = 12;  // pixels
    RGBA color{};
    Point baseline{};  // start of the run's baseline, in the text's coordinates
    std::string text;
};

// Static text: runs at fixed baselines.
struct TextDef {
    Rect bounds{};
    std::vector<TextRun> runs;
};

// A text field: one box, one format; its text is instance state (TextField::text).
struct EditTextDef {
    Rect box{};  // in the field's coordinates
    CharacterId font = 0;
    double size = 12;
    RGBA color{};
    TextAlign align = TextAlign::Left;
    double leading = 0;
    std::string initialText;
};

// ---- Buttons, sounds, sprites -----------------------------------------------------------------------

enum ButtonState : uint8_t { Up = 1, Over = 2, Down = 4, Hit = 8 };

struct ButtonRecord {
    uint8_t states = 0;  // ButtonState bits
    CharacterId character = 0;
    uint16_t depth = 0;
    Matrix matrix{};
    ColorTransform colorTransform{};
};

struct ButtonDef {
    std::vector<ButtonRecord> records;
    CharacterId pressSound = 0;  // 0: none; started when the button goes from over to down
};

struct SoundDef {
    std::string name;   // the name the sound log uses ("shutter", "music1", ...)
    std::string asset;  // WAV bytes in the embedded assets
    int rate = 11025;
    int channels = 1;
    uint32_t sampleCount = 0;  // per channel
    double durationMs() const { return sampleCount * 1000.0 / rate; }
};

// Place (or, with `move`, modify) the object at a depth.
struct PlaceTag {
    uint16_t depth = 0;
    bool move = false;
    CharacterId character = 0;  // 0 with `move`: keep the object, change what is given
    std::string name;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    uint16_t clipDepth = 0;  // >0: a mask over the depths above it up to this one
};

struct RemoveTag {
    uint16_t depth = 0;
};

struct StartSoundTag {
    CharacterId sound = 0;
    uint16_t loops = 1;  // 0 and 1 both play once
};

using FrameTag = std::variant<PlaceTag, RemoveTag, StartSoundTag>;

struct FrameDef {
    std::string label;
    std::vector<FrameTag> tags;  // in the order the movie applies them
};

struct SpriteDef {
    std::vector<FrameDef> frames;  // frames[0] is frame 1
    uint16_t frameCount() const { return uint16_t(frames.size()); }
};

using Character = std::variant<ShapeDef, MorphShapeDef, BitmapDef, FontDef, TextDef, EditTextDef, ButtonDef,
                               SpriteDef, SoundDef>;

// Makes an instance of the class bound to a sprite (id 0: the main timeline).
using ClassFactory = std::function<std::shared_ptr<MovieClip>()>;

struct Movie {
    int width = 320, height = 480;
    double frameRate = 24;
    int titleFrame = 1;  // the main timeline's frame that shows the title screen with its start button
    RGBA background = rgb(0xffffff);
    uint32_t bytesTotal = 0;  // reported through LoaderInfo; the whole movie is present from the start
    std::map<CharacterId, Character> characters;
    SpriteDef mainTimeline;
    std::map<CharacterId, ClassFactory> classes;

    template <class T>
    const T* find(CharacterId id) const {
        auto it = characters.find(id);
        return it == characters.end() ? nullptr : std::get_if<T>(&it->second);
    }
    double frameMs() const { return 1000.0 / frameRate; }
};

}  // namespace rt
