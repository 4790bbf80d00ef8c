#include "app/Window.h"

#include <algorithm>
#include <cmath>

namespace app {

PictureLayout PictureLayout::of(Size drawable, Size stage, int maxSide, Size maxTexture) {
    PictureLayout l;
    if (drawable.w <= 0 || drawable.h <= 0 || stage.w <= 0 || stage.h <= 0) return l;
    render::Letterbox box = render::Letterbox::fit(drawable.w, drawable.h, stage.w, stage.h);
    int x0 = int(std::lround(box.x)), y0 = int(std::lround(box.y));
    int x1 = int(std::lround(box.x + stage.w * box.scale)),
        y1 = int(std::lround(box.y + stage.h * box.scale));
    l.place = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    l.picture = {l.place.w, l.place.h};
    double limitW = maxSide, limitH = maxSide;
    if (maxTexture.w > 0) limitW = std::min(limitW, double(maxTexture.w));
    if (maxTexture.h > 0) limitH = std::min(limitH, double(maxTexture.h));
    if (l.picture.w > limitW || l.picture.h > limitH) {
        double s = std::min(limitW / stage.w, limitH / stage.h);
        l.picture = {std::max(1, int(std::floor(stage.w * s))), std::max(1, int(std::floor(stage.h * s)))};
    }
    return l;
}

Window::Window(const char* title, Size initialSize, Size stage) : stage_(stage) {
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
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
        maxTexture_ = {info.max_texture_width, info.max_texture_height};
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // A driver that draws with a graphics library cannot show a window larger than its largest texture
    // (its own picture of the window is one): the window grows no further.
    if (maxTexture_.w > 0 && maxTexture_.h > 0)
        SDL_SetWindowMaximumSize(window_, maxTexture_.w, maxTexture_.h);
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
    layout_ = PictureLayout::of(drawableSize(), stage_, kMaxPictureSide, maxTexture_);
    const Size size = layout_.picture;
    // cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888 on every byte order.
    texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.w,
                                 size.h);
    if (!texture_) throw WindowError(std::string("cannot make the window's texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // A capped picture is stretched over a bigger stage. SDL's software renderer stretches smoothly only at
    // several times the cost of a copy per window pixel, every frame; it takes the nearest pixel instead.
    // A graphics card smooths for free.
    SDL_SetTextureScaleMode(texture_, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The software renderer keeps a texture's pixels in memory of its own that stays put and keeps what was
    // written: cairo draws the picture right there, with no second copy of it and no upload.
    shared_ = false;
    void* pixels = nullptr;
    int pitch = 0;
    if (software_ && SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(texture_);
        render::SurfacePtr s(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                 CAIRO_FORMAT_ARGB32, size.w, size.h, pitch));
        if (cairo_surface_status(s.get()) == CAIRO_STATUS_SUCCESS) {
            frame_ = std::move(s);
            shared_ = true;
        }
    }
    if (!shared_) frame_ = render::makeImage(CAIRO_FORMAT_ARGB32, size.w, size.h);
    if (!frame_) throw WindowError("out of memory for the frame");
    fresh_ = true;
}

void Window::releaseBuffers() {
    frame_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void Window::resized() {
    PictureLayout now = PictureLayout::of(drawableSize(), stage_, kMaxPictureSide, maxTexture_);
    if (now.picture.w == layout_.picture.w && now.picture.h == layout_.picture.h) {
        layout_ = now;  // the same picture in another place: only the bars change
        show();
        return;
    }
    releaseBuffers();
    makeBuffers();
}

void Window::present(render::Renderer& renderer, rt::Stage& stage) {
    cairo_surface_t* frame = frame_.get();
    const Size size = layout_.picture;
    std::vector<render::PixelRect> changed;
    if (fresh_) {
        renderer.draw(stage, frame);
        changed = {{0, 0, size.w, size.h}};
    } else {
        changed = renderer.drawChanges(stage, frame);
    }
    if (changed.empty()) return;  // the texture already shows this picture
    const uint8_t* pixels = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    for (const auto& r : changed) {
        SDL_Rect rect{r.x, r.y, r.w, r.h};
        if (!shared_)
            SDL_UpdateTexture(texture_, &rect,
                              pixels + std::size_t(rect.y) * stride + std::size_t(rect.x) * 4, stride);
        uploadedBytes_ += uint64_t(rect.w) * rect.h * 4;
    }
    // The software renderer draws straight into the window's own pixels, which stay as they were shown: only
    // the changed parts need copying and sending to the screen, when the picture is not scaled. Other
    // renderers (and the first frame, with its bars) show the whole window.
    bool unscaled = size.w == layout_.place.w && size.h == layout_.place.h;
    if (fresh_ || !software_ || !unscaled)
        show();
    else
        showParts(changed);
    fresh_ = false;
}

void Window::refresh() { show(); }

void Window::showParts(const std::vector<render::PixelRect>& parts) {
    std::vector<SDL_Rect> shown;
    shown.reserve(parts.size());
    for (const auto& r : parts) {
        SDL_Rect from{r.x, r.y, r.w, r.h};
        SDL_Rect to{layout_.place.x + r.x, layout_.place.y + r.y, r.w, r.h};
        SDL_RenderCopy(sdlRenderer_, texture_, &from, &to);
        shown.push_back(to);
    }
    // Runs the queued copies into the window's pixels, then sends just those rectangles to the screen.
    SDL_RenderFlush(sdlRenderer_);
    if (SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size())) != 0) show();
}

void Window::show() {
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &layout_.place);
    SDL_RenderPresent(sdlRenderer_);
}

}  // namespace app
