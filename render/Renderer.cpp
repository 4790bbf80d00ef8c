#include "render/Renderer.h"
// Placeholder until the renderer lands.
namespace render {
struct Renderer::Impl {};
Renderer::Renderer(const rt::Movie&) : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;
void Renderer::draw(rt::Stage&, cairo_surface_t*) {}
bool Renderer::writePng(rt::Stage&, const std::string&, double) { return false; }
void Renderer::setCaching(bool) {}
}  // namespace render
