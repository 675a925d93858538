// Scene data from arbitrary bytes: either refused with messages or built, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/run.h"
#include "platform/scene_data/scene_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::Run run;
  for (auto kind : {platform::SceneData::Kind::scene, platform::SceneData::Kind::template_tree}) {
    std::vector<std::string> errors;
    auto data = platform::SceneData::parse_text("fuzz.json", text, kind, errors);
    if (!data) continue;
    if (kind == platform::SceneData::Kind::scene) {
      data->register_scene(run, "fuzz");
      run.scenes().load("fuzz");
    } else {
      data->register_template(run, "fuzz");
      run.scenes().instantiate("fuzz");
    }
    run.run_frames(3);
  }
  return 0;
}
