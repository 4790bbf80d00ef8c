#include "app/Window.h"

#include "app/DirtyRect.h"

namespace app {

Window::Window(const char* title, Size initialSize) {
    // The picture is made by cairo on the CPU at the drawable's size, so the window needs no more than a
    // copy to the screen. SDL's software renderer does that without loading a GL driver, which would
    // cost several times the game's own memory. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in
    // the environment still take precedence.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialSize.w,
                               initialSize.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdlRenderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw WindowError("cannot draw into the window: " + reason);
    }
    try {
        makeBuffers();
    } catch (...) {
        releaseBuffers();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_DestroyWindow(window_);
        throw;
    }
}

Window::~Window() {
    releaseBuffers();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
}

Size Window::windowSize() const {
    Size s;
    SDL_GetWindowSize(window_, &s.w, &s.h);
    return s;
}

Size Window::drawableSize() const {
    Size s;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &s.w, &s.h) != 0) return windowSize();
    return s;
}

void Window::makeBuffers() {
    size_ = drawableSize();
    if (size_.w <= 0 || size_.h <= 0) size_ = {1, 1};
    // cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888 on every byte order.
    texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size_.w,
                                 size_.h);
    if (!texture_) throw WindowError(std::string("cannot make the window's texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    for (auto& frame : frames_) {
        frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size_.w, size_.h);
        if (cairo_surface_status(frame) != CAIRO_STATUS_SUCCESS)
            throw WindowError("out of memory for the frame");
    }
    fullUpload_ = true;
}

void Window::releaseBuffers() {
    for (auto& frame : frames_) {
        if (frame) cairo_surface_destroy(frame);
        frame = nullptr;
    }
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void Window::resized() {
    Size now = drawableSize();
    if (now.w == size_.w && now.h == size_.h) return;
    releaseBuffers();
    makeBuffers();
}

void Window::present(render::Renderer& renderer, rt::Stage& stage) {
    cairo_surface_t* frame = frames_[current_];
    cairo_surface_t* previous = frames_[1 - current_];
    renderer.draw(stage, frame);
    cairo_surface_flush(frame);
    const uint8_t* pixels = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);

    std::optional<PixelRect> changed = PixelRect{0, 0, size_.w, size_.h};
    if (!fullUpload_)
        changed = changedRect(pixels, cairo_image_surface_get_data(previous), size_.w, size_.h, stride);
    fullUpload_ = false;
    current_ = 1 - current_;
    if (!changed) return;  // the texture already shows this picture

    SDL_Rect rect{changed->x, changed->y, changed->w, changed->h};
    SDL_UpdateTexture(texture_, &rect, pixels + std::size_t(rect.y) * stride + std::size_t(rect.x) * 4,
                      stride);
    uploadedBytes_ += uint64_t(rect.w) * rect.h * 4;
    show();
}

void Window::refresh() { show(); }

void Window::show() {
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(sdlRenderer_);
}

}  // namespace app
