#pragma once
// A sound clip: its name and length. Clips are shared; nothing is decoded or played.
#include <memory>
#include <string>

#include "platform/core/fields.h"

namespace platform {

struct AudioClip {
  std::string name;
  std::string path;  // resource path it was registered under
  float length = 0;  // seconds
};

using ClipRef = std::shared_ptr<const AudioClip>;

// A clip field in scene data is its resource path; null is none, an unknown path an error.
std::string read_clip_field(ClipRef& out, const Json& v);

template <>
struct FieldCodec<ClipRef> {
  static std::string read(ClipRef& out, const Json& v, FieldContext&) {
    return read_clip_field(out, v);
  }
};

}  // namespace platform
