#pragma once
// --save-file: the given save file, copied into the run's data folder as the
// game's save file before the game starts. The given file itself is never written.
#include <string>

namespace platform {
class Run;
}

namespace app {

// "" when the data folder holds `bytes` as its save file now, else why not. A
// different save file already there is left as it is: the player's saves are
// never replaced by a play's.
std::string copy_save_file(platform::Run& run, const std::string& bytes);

}  // namespace app
