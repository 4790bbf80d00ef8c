#pragma once
// Every kind of display object, for code that walks the whole display list.
#include "runtime/DisplayObject.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Graphic.h"
#include "runtime/MovieClip.h"
#include "runtime/SimpleButton.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
