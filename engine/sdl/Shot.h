#pragma once

#include <filesystem>

#include "engine/app/Node.h"
#include "engine/base/Status.h"
#include "engine/sdl/Renderer.h"

namespace engine::sdl {

// Draws the tree (and an overlay above it) with SDL's software renderer into a picture of
// width x height pixels and writes it as PNG. Needs no display and no video subsystem.
engine::Status Shot(const engine::Node& root, const std::filesystem::path& path, int width,
                    int height, const engine::Node* overlay = nullptr,
                    const Renderer::BackgroundFn& background = {});

// The fonts shots draw with, opened on first use and kept for the process.
const TtfMetrics& ShotFonts();

}  // namespace engine::sdl
