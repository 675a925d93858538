#include "platform/render/screen_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"

namespace platform {

namespace {

std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A box in full-screen pixels, from the bottom-left corner.
struct ScreenBox {
  float x0, y0, x1, y1;
};

class Painter {
 public:
  Painter(Run& run, int width, int height)
      : camera_(Camera::main(run)),
        screen_w_(static_cast<float>(run.config().screen_width)),
        screen_h_(static_cast<float>(run.config().screen_height)) {
    image_.width = width;
    image_.height = height;
    image_.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    Color bg = camera_ ? camera_->background() : Color{0, 0, 0, 1};
    for (std::size_t i = 0; i < image_.rgba.size(); i += 4) {
      image_.rgba[i] = to_byte(bg.r);
      image_.rgba[i + 1] = to_byte(bg.g);
      image_.rgba[i + 2] = to_byte(bg.b);
      image_.rgba[i + 3] = to_byte(bg.a);
    }
  }

  Vec2 world_to_screen(Vec3 w) const {
    if (camera_) return camera_->world_to_screen(w).xy();
    // No camera: the default view, size 5 around the origin.
    float half_h = 5.0f, half_w = half_h * screen_w_ / screen_h_;
    return {(w.x / (2 * half_w) + 0.5f) * screen_w_, (w.y / (2 * half_h) + 0.5f) * screen_h_};
  }

  ScreenBox world_box(Bounds b) const {
    Vec2 p0 = world_to_screen({b.min.x, b.min.y, 0}), p1 = world_to_screen({b.max.x, b.max.y, 0});
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
  }

  Vec2 screen_size() const { return {screen_w_, screen_h_}; }

  // Fills the pixels whose centres lie in the box; u and v run over it from the
  // bottom-left, mirrored by the flips, and pick the texel when there are pixels.
  void fill(ScreenBox box, Color tint, const Sprite* sprite, bool flip_x, bool flip_y) {
    float sx = static_cast<float>(image_.width) / screen_w_;
    float sy = static_cast<float>(image_.height) / screen_h_;
    float x0 = box.x0 * sx, x1 = box.x1 * sx, y0 = box.y0 * sy, y1 = box.y1 * sy;
    if (!(x1 > x0) || !(y1 > y0)) return;
    int c0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
    int c1 = std::min(image_.width, static_cast<int>(std::ceil(x1 - 0.5f)));
    int r0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
    int r1 = std::min(image_.height, static_cast<int>(std::ceil(y1 - 0.5f)));
    const Image* tex = sprite && sprite->image && sprite->width > 0 && sprite->height > 0
                           ? sprite->image.get()
                           : nullptr;
    for (int row = r0; row < r1; ++row) {
      float v = ((static_cast<float>(row) + 0.5f) - y0) / (y1 - y0);
      if (flip_y) v = 1.0f - v;
      for (int col = c0; col < c1; ++col) {
        Color c = tint;
        if (tex) {
          float u = ((static_cast<float>(col) + 0.5f) - x0) / (x1 - x0);
          if (flip_x) u = 1.0f - u;
          int tx = std::clamp(static_cast<int>(sprite->x + u * sprite->width), 0, tex->width - 1);
          int ty_up =
              std::clamp(static_cast<int>(sprite->y + v * sprite->height), 0, tex->height - 1);
          const std::uint8_t* t =
              &tex->rgba[(static_cast<std::size_t>(tex->height - 1 - ty_up) * tex->width + tx) * 4];
          c = {c.r * t[0] / 255.0f, c.g * t[1] / 255.0f, c.b * t[2] / 255.0f, c.a * t[3] / 255.0f};
        }
        blend(col, image_.height - 1 - row, c);
      }
    }
  }

  Image take() { return std::move(image_); }

 private:
  void blend(int x, int y, Color c) {
    std::uint8_t* p = &image_.rgba[(static_cast<std::size_t>(y) * image_.width + x) * 4];
    float a = std::clamp(c.a, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    auto mix = [a](std::uint8_t dst, float src) {
      return to_byte(std::clamp(src, 0.0f, 1.0f) * a + (dst / 255.0f) * (1.0f - a));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = to_byte(a + (p[3] / 255.0f) * (1.0f - a));
  }

  Camera* camera_;
  float screen_w_, screen_h_;
  Image image_;
};

// The rect's corners through the element's transform, then `to_screen`.
template <class F>
ScreenBox element_box(const UiElement& e, F&& to_screen) {
  Rect r = e.rect();
  const Vec3 corners[] = {{r.x, r.y, 0},
                          {r.x + r.width, r.y, 0},
                          {r.x, r.y + r.height, 0},
                          {r.x + r.width, r.y + r.height, 0}};
  ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vec3& c : corners) {
    Vec2 p = to_screen(e.object().transform_point(c));
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return box;
}

}  // namespace

Image rasterise_screen(Run& run, int width, int height) {
  Painter painter(run, width, height);
  RenderSystem& render = run.render();

  std::vector<SpriteRenderer*> sprites = run.find_objects_of_type<SpriteRenderer>();
  std::stable_sort(sprites.begin(), sprites.end(), [&](SpriteRenderer* a, SpriteRenderer* b) {
    int la = render.sorting_layer_index(a->sorting_layer());
    int lb = render.sorting_layer_index(b->sorting_layer());
    if (la != lb) return la < lb;
    if (a->sorting_order() != b->sorting_order()) return a->sorting_order() < b->sorting_order();
    return a->object().position().z > b->object().position().z;  // farther first
  });
  for (SpriteRenderer* s : sprites)
    if (s->sprite())
      painter.fill(painter.world_box(s->bounds()), s->color(), s->sprite().get(), s->flip_x(),
                   s->flip_y());

  struct Placed {
    UiImage* image;
    Canvas* canvas;  // null or world space: drawn in the world
  };
  std::vector<Placed> world, screen;
  for (UiImage* img : run.find_objects_of_type<UiImage>()) {
    Canvas* canvas = img->object().get_component_in_parent<Canvas>();
    if (canvas && canvas->mode() == CanvasMode::screen_space)
      screen.push_back({img, canvas});
    else
      world.push_back({img, canvas});
  }
  std::stable_sort(screen.begin(), screen.end(), [](const Placed& a, const Placed& b) {
    return a.canvas->sorting_order() < b.canvas->sorting_order();
  });
  for (const Placed& p : world)
    painter.fill(element_box(*p.image, [&](Vec3 w) { return painter.world_to_screen(w); }),
                 p.image->color(), p.image->sprite().get(), false, false);
  Vec2 half = painter.screen_size() * 0.5f;
  for (const Placed& p : screen) {
    const Object& root = p.canvas->object();
    painter.fill(element_box(*p.image,
                             [&](Vec3 w) {
                               Vec3 local = root.inverse_transform_point(w);
                               return Vec2{half.x + local.x, half.y + local.y};
                             }),
                 p.image->color(), p.image->sprite().get(), false, false);
  }
  return painter.take();
}

}  // namespace platform
