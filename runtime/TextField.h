#pragma once
// A text field: one box and one format from the movie; its text is set by scripts.
#include <string>

#include "runtime/DisplayObject.h"

namespace rt {

class TextField : public InteractiveObject {
  public:
    TextField() : InteractiveObject(DisplayKind::TextField) {}
    const std::string& text() const { return text_; }
    // Replaces the whole text; the field keeps its format.
    void set_text(std::string t) { text_ = std::move(t); }
    const EditTextDef* format() const;
    Rect localBounds() const override;
    bool hitsSelf(Point local) const override { return localBounds().contains(local); }

  private:
    std::string text_;
};

}  // namespace rt
