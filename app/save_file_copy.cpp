/*
 * Places the given bytes under the file name held in the game's save state, and answers with an
 * empty string or the reason it did not.
 */
#include "save_file_copy.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/saves/saveload_bh.h"
#include "platform/core/run.h"
#include "platform/services/files.h"

namespace app {

std::string copy_save_file(platform::Run& run, const std::string& bytes) {
  platform::Files& files = run.files();
  const std::string name = game::saveload_bh::state().filename;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (files.exists(name)) {
    std::optional<platform::Bytes> there = files.read(name);
    // This form of std::equal compares lengths too, so a mere prefix counts as different. So does
    // an existing file that cannot be read.
    if (there && std::equal(there->begin(), there->end(), data, data + bytes.size())) return {};
    return "the data folder " + files.data_folder() +
           " already holds another save file, which it would replace (give --data a folder of "
           "its own)";
  }
  if (!files.write(name, {data, bytes.size()}))
    return "cannot copy it into the data folder " + files.data_folder();
  return {};
}

}  // namespace app
