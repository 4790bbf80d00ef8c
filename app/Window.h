#pragma once
// The game's window: an SDL window with a streaming texture the size of its drawable. Each frame the
// renderer draws the stage into one of two cairo images; only the rectangle that differs from the
// previous frame is uploaded to the texture.
#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/Letterbox.h"
#include "render/Renderer.h"
#include "runtime/DisplayList.h"

namespace app {

class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Window {
  public:
    // Opens the window (SDL video must be initialised); throws WindowError with SDL's reason.
    Window(const char* title, Size initialSize);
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
    // How many bytes went to the texture, summed over the frames shown (for the frame statistics).
    uint64_t uploadedBytes() const { return uploadedBytes_; }

  private:
    void makeBuffers();
    void releaseBuffers();
    void show();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* frames_[2] = {nullptr, nullptr};  // the frame drawn now and the one before it
    int current_ = 0;
    bool fullUpload_ = true;  // the texture holds nothing valid yet
    Size size_{};
    uint64_t uploadedBytes_ = 0;
};

}  // namespace app
