#pragma once
// Reading JSON text and files with errors that name the line and column. Every
// content file is read through here, so that its nesting depth is bounded before
// anything walks it recursively.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/json_access.h"

namespace platform {

// "" when fine; else "bad JSON at line L, column C: ...". Text nested deeper than
// json_max_depth is refused before it is parsed (scene data needs about two levels
// per object level and a few for fields).
std::string parse_json_text(std::string_view text, Json& out);
// Reads a whole file; "" when fine, else why not.
std::string read_text_file(const std::filesystem::path& path, std::string& out);

}  // namespace platform
