#pragma once
// Reading JSON text and files with errors that name the line and column.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/json_access.h"

namespace platform {

// "" when fine; else "bad JSON at line L, column C: ...".
std::string parse_json_text(std::string_view text, Json& out);
// Reads a whole file; "" when fine, else why not.
std::string read_text_file(const std::filesystem::path& path, std::string& out);

}  // namespace platform
