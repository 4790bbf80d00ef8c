/*
 * Format and box come from the edit-text definition; otherwise bounds are empty.
 */
#include "runtime/TextField.h"

namespace rt {

const EditTextDef* TextField::format() const {
    return definition_ ? std::get_if<EditTextDef>(definition_) : nullptr;
}

Rect TextField::localBounds() const {
    auto* f = format();
    return f ? f->box : Rect::empty();
}

}  // namespace rt
