/*
 * Renders a node tree into an in-memory surface through a software renderer and saves the pixels
 * as PNG. A bad size, a failed surface or renderer, or a failed save returns at once with a
 * message.
 */
#include "engine/sdl/Shot.h"

#include <SDL_image.h>

#include <memory>

namespace engine::sdl {

const TtfMetrics& ShotFonts() {
  static const TtfMetrics fonts;
  return fonts;
}

engine::Status Shot(const engine::Node& root, const std::filesystem::path& path, int width,
                    int height, const engine::Node* overlay,
                    const Renderer::BackgroundFn& background) {
  // Bounds the memory too: at 4 bytes a pixel the largest picture takes 1 GiB.
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    return engine::Status::Fail("shot size out of range: " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  // The format glyph textures come in, so text blits need no conversion.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface)
    return engine::Status::Fail(std::string("cannot make a picture: ") + SDL_GetError());
  RendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
  if (!target) {
    return engine::Status::Fail(std::string("cannot draw a picture: ") + SDL_GetError());
  }
  {
    // Textures die with their renderer: the renderer of the shot goes first.
    Renderer renderer(target.get(), ShotFonts());
    renderer.SetBackground(background);
    renderer.Draw(root, overlay);
    // SDL may batch draw calls; presenting flushes them into the surface before it is saved.
    SDL_RenderPresent(target.get());
  }
  target.reset();
  std::error_code ec;
  // The error code is dropped on purpose of flow: if the directory could not be made, the save
  // below fails and reports it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
    return engine::Status::Fail("cannot write " + path.string() + ": " + SDL_GetError());
  }
  return engine::Status::Ok();
}

}  // namespace engine::sdl
