#pragma once
// The display list: objects ordered by depth inside containers, with the platform's names for what the
// game's scripts use (x, y, root, stage, loaderInfo, ...).
#include <memory>
#include <string>
#include <vector>

#include "runtime/Events.h"
#include "runtime/Geometry.h"
#include "runtime/Movie.h"
#include "runtime/TimelineState.h"

namespace rt {

class DisplayObjectContainer;
class MovieClip;
class Stage;
class Player;

struct LoaderInfo {
    uint32_t bytesLoaded = 0;
    uint32_t bytesTotal = 0;
};

enum class DisplayKind : uint8_t { Graphic, TextField, Button, Clip, Stage };

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    explicit DisplayObject(DisplayKind kind) : kind_(kind) {}
    ~DisplayObject() override = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    DisplayKind kind() const { return kind_; }

    // Position in pixels; kept in whole twips, so a value reads back rounded to 1/20 px.
    double x() const { return fromTwips(matrix_.tx); }
    double y() const { return fromTwips(matrix_.ty); }
    void set_x(double v);
    void set_y(double v);
    double scaleX() const;
    double scaleY() const;
    const std::string& name() const { return name_; }

    DisplayObjectContainer* parent() const { return parent_; }
    // The main timeline for everything inside it (and for the main timeline itself); null off the list.
    MovieClip* root();
    Stage* stage();
    LoaderInfo* loaderInfo();

    // Instance state that the timeline and the renderer use.
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m) { matrix_ = m; }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& c) { colorTransform_ = c; }
    uint16_t ratio() const { return ratio_; }
    uint16_t clipDepth() const { return clipDepth_; }
    int depth() const { return depth_; }
    CharacterId characterId() const { return characterId_; }
    const Character* definition() const { return definition_; }

    // The map from this object's coordinates to the stage's.
    Affine concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;
    // Bounds in the object's own coordinates (the up state for buttons, all children for clips).
    virtual Rect localBounds() const = 0;
    // The deepest object whose drawing covers `local` (in this object's coordinates), or null.
    virtual DisplayObject* hitObject(Point local);
    // True when the object's own drawing covers the point (not its children).
    virtual bool hitsSelf(Point local) const { return false; }
    bool isOnStage();

    // Ties the object to the player that made it and to its character in the movie (0 and null for the
    // stage and the main timeline).
    void bind(Player* player, CharacterId id, const Character* def) {
        player_ = player;
        characterId_ = id;
        definition_ = def;
    }
    // Takes what its parent's timeline gives it at `depth`: name, matrix, colour, ratio, mask depth and
    // the frame that placed it.
    void takePlacement(int depth, const DepthState& s);

  protected:
    void callListener(const Listener& listener, Event& e) override;
    friend class DisplayObjectContainer;
    friend class MovieClip;

    DisplayKind kind_;
    DisplayObjectContainer* parent_ = nullptr;
    Player* player_ = nullptr;  // set on every object the player makes
    std::string name_;
    Matrix matrix_{};
    ColorTransform colorTransform_{};
    uint16_t ratio_ = 0;
    uint16_t clipDepth_ = 0;
    // Set once a script has moved the object: timeline moves leave its matrix alone after that.
    bool transformedByScript_ = false;
    int depth_ = 0;
    CharacterId characterId_ = 0;
    const Character* definition_ = nullptr;
    int placedFrame_ = 0;  // the frame of the parent's timeline that placed it; 0: not the timeline's
};

class InteractiveObject : public DisplayObject {
  public:
    using DisplayObject::DisplayObject;
    bool mouseEnabled = true;  // every button, clip and text field is a touch target by default
};

}  // namespace rt
