/*
 * Draws a run's sprites and UI into an RGBA picture on the CPU. rasterise_screen gathers the
 * elements, sorts them and hands them to one Painter, whose fill() blends a box over what is
 * already there, so the drawing order decides what covers what: sprites, then world UI, then
 * screen-space UI. Positions travel from local or world units to full-screen pixels with y up, and
 * fill() scales them to the picture's size and flips the rows. Text appears as a solid block
 * rather than as glyphs.
 */
#include "platform/render/screen_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace platform {

namespace {

// Clamps before rounding: 0.5 gives 127.5, which lround takes to 128.
std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A box in full-screen pixels, from the bottom-left corner.
struct ScreenBox {
  float x0, y0, x1, y1;
};

// Owns the picture while it is drawn. Callers give boxes in the run's screen pixels, so they need
// not know how much smaller the picture is.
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
    // On a 1920x1080 screen the origin maps to (960, 540) and y = 5 to the top edge, 1080.
    return {(w.x / (2 * half_w) + 0.5f) * screen_w_, (w.y / (2 * half_h) + 0.5f) * screen_h_};
  }

  ScreenBox world_box(Bounds b) const {
    Vec2 p0 = world_to_screen({b.min.x, b.min.y, 0}), p1 = world_to_screen({b.max.x, b.max.y, 0});
    // Reorders the corners in case the projection mirrors an axis, since fill() rejects a box with
    // x1 <= x0.
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
  }

  Vec2 screen_size() const { return {screen_w_, screen_h_}; }

  // Fills the pixels whose centres lie in the box; u and v run over it from the
  // bottom-left, mirrored by the flips, and pick the texel when there are pixels.
  void fill(ScreenBox box, Color tint, const Sprite* sprite, bool flip_x, bool flip_y) {
    float sx = static_cast<float>(image_.width) / screen_w_;
    float sy = static_cast<float>(image_.height) / screen_h_;
    float x0 = box.x0 * sx, x1 = box.x1 * sx, y0 = box.y0 * sy, y1 = box.y1 * sy;
    if (!(x1 > x0) || !(y1 > y0)) return;  // also NaN
    // A huge box (or an infinite one) only covers the picture: clamp before any int cast.
    const float w = static_cast<float>(image_.width), h = static_cast<float>(image_.height);
    auto column = [w](float v) {
      // The first column whose centre is at or past v. Edges 2.3 and 4.6 give 2 and 5, so columns
      // 2, 3 and 4 are filled, with centres 2.5 to 4.5. Boxes that share an edge neither overlap
      // nor leave a gap, because one's end is the other's start.
      return static_cast<int>(std::ceil(std::clamp(v, 0.0f, w) - 0.5f));
    };
    auto row_of = [h](float v) {
      return static_cast<int>(std::ceil(std::clamp(v, 0.0f, h) - 0.5f));
    };
    int c0 = std::max(0, column(x0)), c1 = std::min(image_.width, column(x1));
    int r0 = std::max(0, row_of(y0)), r1 = std::min(image_.height, row_of(y1));
    const Image* tex = sprite && sprite->image && sprite->width > 0 && sprite->height > 0
                           ? sprite->image.get()
                           : nullptr;
    for (int row = r0; row < r1; ++row) {
      // Measured against the unclamped box, so a sprite partly off the picture is cut off, not
      // squeezed.
      float v = ((static_cast<float>(row) + 0.5f) - y0) / (y1 - y0);
      if (flip_y) v = 1.0f - v;
      for (int col = c0; col < c1; ++col) {
        Color c = tint;
        if (tex) {
          float u = ((static_cast<float>(col) + 0.5f) - x0) / (x1 - x0);
          if (flip_x) u = 1.0f - u;
          int tx = texel(sprite->x + u * sprite->width, tex->width);
          int ty_up = texel(sprite->y + v * sprite->height, tex->height);
          // ty_up counts from the bottom while rows are stored from the top: in an 8-high image
          // ty_up 0 reads row 7.
          const std::uint8_t* t =
              &tex->rgba[(static_cast<std::size_t>(tex->height - 1 - ty_up) * tex->width + tx) * 4];
          c = {c.r * t[0] / 255.0f, c.g * t[1] / 255.0f, c.b * t[2] / 255.0f, c.a * t[3] / 255.0f};
        }
        blend(col, image_.height - 1 - row, c);
      }
    }
  }

  // Moves the picture out, so the painter must not draw after this.
  Image take() { return std::move(image_); }

 private:
  static int texel(float at, int size) {
    if (!(at > 0)) return 0;  // also NaN
    // `at` may reach size at the far edge, so it is held to size - 1, and before the cast, as
    // converting a float too big for an int is undefined.
    return static_cast<int>(std::min(at, static_cast<float>(size - 1)));
  }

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
    // Coverage adds up, so an opaque background stays opaque: 0.5 + 1 * 0.5 = 1.
    p[3] = to_byte(a + (p[3] / 255.0f) * (1.0f - a));
  }

  Camera* camera_;
  float screen_w_, screen_h_;
  Image image_;
};

// A rect in the element's own units, its corners through the element's transform, then
// `to_screen`.
template <class F>
ScreenBox element_box(const UiElement& e, Rect r, F&& to_screen) {
  // All four corners are transformed because rotation can make any of them the extreme; a rotated
  // rect is filled as the upright box around it.
  const Vec3 corners[] = {{r.x, r.y, 0},
                          {r.x + r.width, r.y, 0},
                          {r.x, r.y + r.height, 0},
                          {r.x + r.width, r.y + r.height, 0}};
  ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vec3& c : corners) {
    Vec2 p = to_screen(e.object().transform_point(c));
    if (std::isnan(p.x) || std::isnan(p.y)) return {0, 0, 0, 0};  // nowhere: nothing drawn
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return box;
}

// Where a text's lines stand inside its rect: as wide as its widest line (at most the
// rect's width), as high as its lines wrapped at that width, placed by its alignment.
Rect text_block(const UiText& text) {
  Rect r = text.rect();
  const float size = static_cast<float>(text.font_size());
  float width = text_preferred_width(text.text(), size);
  if (r.width > 0) width = std::min(width, r.width);
  float height = text_preferred_height(text.text(), size, r.width);
  int column = 0, row = 0;  // 0 left / upper, 1 centre / middle, 2 right / lower
  switch (text.alignment()) {
    case TextAlignment::upper_left:
      break;
    case TextAlignment::upper_center:
      column = 1;
      break;
    case TextAlignment::upper_right:
      column = 2;
      break;
    case TextAlignment::middle_left:
      row = 1;
      break;
    case TextAlignment::middle_center:
      column = 1;
      row = 1;
      break;
    case TextAlignment::middle_right:
      column = 2;
      row = 1;
      break;
    case TextAlignment::lower_left:
      row = 2;
      break;
    case TextAlignment::lower_center:
      column = 1;
      row = 2;
      break;
    case TextAlignment::lower_right:
      column = 2;
      row = 2;
      break;
  }
  // Half the slack per column step: text 60 wide in a rect of 100 starts at 0, 20 or 40.
  float x = r.x + (r.width - width) * 0.5f * static_cast<float>(column);
  // y grows upwards, hence 2 - row: the upper row gets the whole slack. Upper text 70 high in a
  // rect of 50 gets -20, which keeps its top on the rect's top and lets it spill below.
  float y = r.y + (r.height - height) * 0.5f * static_cast<float>(2 - row);
  return {x, y, width, height};
}

// An image's box or a text's block, through `to_screen`.
template <class F>
void paint_element(Painter& painter, UiElement* e, F&& to_screen) {
  if (auto* image = dynamic_cast<UiImage*>(e)) {
    painter.fill(element_box(*image, image->rect(), to_screen), image->color(),
                 image->sprite().get(), false, false);
  } else if (auto* text = dynamic_cast<UiText*>(e); text && !text->text().empty()) {
    painter.fill(element_box(*text, text_block(*text), to_screen), text->color(), nullptr, false,
                 false);
  }
}

}  // namespace

// Hashes the name so that equal names give equal colours.
Color sprite_box_color(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  auto channel = [](std::uint32_t bits) {
    // Maps a byte onto 0.2 to 0.9: 0 gives 0.2 and 255 gives 0.9.
    return 0.2f + 0.7f * static_cast<float>(bits & 255) / 255;
  };
  return {channel(h), channel(h >> 8), channel(h >> 16), 1};
}

Image rasterise_screen(Run& run, int width, int height) {
  Painter painter(run, width, height);
  RenderSystem& render = run.render();

  std::vector<SpriteRenderer*> sprites = run.find_objects_of_type<SpriteRenderer>();
  // Stable, so renderers equal in layer, order and z keep the order they were found in.
  std::stable_sort(sprites.begin(), sprites.end(), [&](SpriteRenderer* a, SpriteRenderer* b) {
    int la = render.sorting_layer_index(a->sorting_layer());
    int lb = render.sorting_layer_index(b->sorting_layer());
    if (la != lb) return la < lb;
    if (a->sorting_order() != b->sorting_order()) return a->sorting_order() < b->sorting_order();
    return a->object().position().z > b->object().position().z;  // farther first
  });
  for (SpriteRenderer* s : sprites) {
    const Sprite* sprite = s->sprite().get();
    Bounds b = s->bounds();
    // A position that is not a number leaves the bounds inverted: nowhere, nothing drawn.
    if (!sprite || !(b.min.x <= b.max.x && b.min.y <= b.max.y)) continue;
    Color tint = s->color();
    // Without pixels the box takes the colour made from the name, multiplied by the tint; alpha
    // comes from the tint alone.
    if (!sprite->image) {
      Color own = sprite_box_color(sprite->name);
      tint = {tint.r * own.r, tint.g * own.g, tint.b * own.b, tint.a};
    }
    painter.fill(painter.world_box(b), tint, sprite, s->flip_x(), s->flip_y());
  }

  struct Placed {
    UiElement* element;
    Canvas* canvas;  // null or world space: drawn in the world
  };
  std::vector<Placed> world, screen;
  for (UiElement* e : run.find_objects_of_type<UiElement>()) {
    Canvas* canvas = e->object().get_component_in_parent<Canvas>();
    if (canvas && canvas->mode() == CanvasMode::screen_space)
      screen.push_back({e, canvas});
    else
      world.push_back({e, canvas});
  }
  // Each entry here has a canvas, checked above, so the comparison can use it directly. World
  // entries stay in the order found.
  std::stable_sort(screen.begin(), screen.end(), [](const Placed& a, const Placed& b) {
    return a.canvas->sorting_order() < b.canvas->sorting_order();
  });
  for (const Placed& p : world)
    paint_element(painter, p.element, [&](Vec3 w) { return painter.world_to_screen(w); });
  Vec2 half = painter.screen_size() * 0.5f;
  for (const Placed& p : screen) {
    const Object& root = p.canvas->object();
    paint_element(painter, p.element, [&](Vec3 w) {
      // Undoes the canvas's own transform, so where it stands in the world has no effect. Local
      // (0, 0) is the screen's centre: on 1920x1080, (-960, -540) becomes (0, 0), the bottom-left
      // corner.
      Vec3 local = root.inverse_transform_point(w);
      return Vec2{half.x + local.x, half.y + local.y};
    });
  }
  return painter.take();
}

}  // namespace platform
