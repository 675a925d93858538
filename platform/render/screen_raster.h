#pragma once
// A software picture of the screen: the camera's background, then the visible
// sprites as boxes over their world bounds (by sorting layer, order, then farther
// first), then the user-interface elements (world-space canvases and elements
// outside any canvas, then screen-space canvases by sorting order; in scene order
// within each). A sprite with pixels shows them; one known only by name is a box
// of a colour of its own. An image is a box of its colour (or its sprite's
// pixels); a text is a block of its colour where its lines stand. Everything is
// tinted by its component's colour.
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

class Run;

// `width` × `height` pixels covering the run's whole screen.
Image rasterise_screen(Run& run, int width, int height);

// The colour a sprite without pixels is drawn in, from its name: opaque, never
// black or white, the same in every run.
Color sprite_box_color(std::string_view name);

}  // namespace platform
