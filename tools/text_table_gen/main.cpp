// text_table_gen SOURCE.tsv OUTPUT.cpp: checks the text table's source and
// writes it as constant arrays. On any problem it names the line, writes
// nothing and exits with 1.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "text_table_reader.h"
#include "text_table_writer.h"

namespace {

constexpr std::size_t kMaxReported = 50;

bool read_file(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Through a temporary file and a rename, so a failed run leaves no half file.
bool write_file(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: text_table_gen SOURCE.tsv OUTPUT.cpp\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];
  std::string content;
  if (!read_file(source, content)) {
    std::cerr << source.string() << ": cannot read the file\n";
    return 1;
  }
  const text_table_gen::ReadResult result = text_table_gen::read_text_table(content);
  if (!result.problems.empty()) {
    std::size_t shown = 0;
    for (const auto& problem : result.problems) {
      if (shown++ == kMaxReported) break;
      std::cerr << source.string() << ":" << problem.line << ": " << problem.message << "\n";
    }
    if (result.problems.size() > kMaxReported) {
      std::cerr << source.string() << ": " << result.problems.size() - kMaxReported
                << " further problems\n";
    }
    std::error_code ec;
    std::filesystem::remove(output, ec);  // no stale table survives a refused source
    return 1;
  }
  if (!write_file(output, text_table_gen::write_cpp(result.rows, source.filename().string()))) {
    std::cerr << output.string() << ": cannot write the file\n";
    return 1;
  }
  return 0;
}
