#pragma once
// The repository's own files as the tests read them: a file's bytes as text,
// and a JSON file parsed (null when it is missing, discarded when it is bad).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace chapter_play {

std::string read_text(const std::filesystem::path& p);
nlohmann::json read_json(const std::filesystem::path& p);

}  // namespace chapter_play
