#pragma once
// A software picture of the screen: the camera's background, then the visible
// sprites as boxes over their world bounds (by sorting layer, order, then farther
// first), then user-interface images (world-space canvases, then screen-space ones
// by sorting order). Texts are not drawn.
#include "platform/render/sprite.h"

namespace platform {

class Run;

// `width` × `height` pixels covering the run's whole screen.
Image rasterise_screen(Run& run, int width, int height);

}  // namespace platform
