#pragma once
// The game's window: an SDL window showing a picture of the stage in the stage's letterbox, black bars
// around it. The picture is drawn by the renderer into a cairo image at the letterboxed stage's size in
// drawable pixels, but never larger than a cap; a bigger window gets the capped picture scaled up by SDL.
// The renderer redraws only what changed in the picture it keeps; only those rectangles are uploaded to the
// texture and, with the software renderer, shown.
#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Letterbox.h"
#include "render/Cairo.h"
#include "render/Renderer.h"
#include "runtime/DisplayList.h"

namespace app {

class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The picture's longest side at most: a window filling a 4K display (2160 px tall) still gets the stage
// drawn pixel for pixel, and the picture with its texture stays within a few tens of megabytes.
constexpr int kMaxPictureSide = 2160;

// Where the picture goes in a drawable of `drawable` pixels for a stage of `stage` pixels, and how big it
// is drawn: the letterboxed stage rounded to whole pixels, scaled down if needed so that no side exceeds
// `maxSide` nor the texture limit (0: none).
struct PictureLayout {
    SDL_Rect place{0, 0, 1, 1};  // in drawable pixels
    Size picture{1, 1};
    static PictureLayout of(Size drawable, Size stage, int maxSide, Size maxTexture);
};

class Window {
  public:
    // Opens the window for a stage of `stage` pixels (SDL video must be initialised); throws WindowError
    // with SDL's reason.
    Window(const char* title, Size initialSize, Size stage);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Draws the stage and shows it. Uploads only what changed; shows nothing new when nothing did.
    void present(render::Renderer& renderer, rt::Stage& stage);
    // Shows the last frame again (after the window was uncovered).
    void refresh();
    // Call when the window's size changed: the next present() draws everything at the new size.
    void resized();

    Size windowSize() const;
    Size drawableSize() const;
    uint32_t id() const { return SDL_GetWindowID(window_); }
    SDL_Window* sdlWindow() const { return window_; }
    // The picture's size and place now.
    const PictureLayout& layout() const { return layout_; }
    // How many bytes of the texture changed, summed over the frames shown (for the frame statistics).
    uint64_t uploadedBytes() const { return uploadedBytes_; }

  private:
    void makeBuffers();
    void releaseBuffers();
    void show();
    void showParts(const std::vector<render::PixelRect>& parts);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    render::SurfacePtr frame_;  // the picture, kept between frames for the renderer to bring up to date
    bool fresh_ = true;         // the picture and the texture hold nothing valid yet
    bool software_ = false;     // SDL's software renderer, whose window keeps what it was last shown
    bool shared_ = false;       // the picture is drawn straight into the texture's pixels
    Size stage_{};
    Size maxTexture_{};
    PictureLayout layout_{};
    uint64_t uploadedBytes_ = 0;
};

}  // namespace app
