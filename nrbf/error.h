#pragma once
// The one exception the codec throws: what went wrong, where in the stream, and in which record.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace nrbf {

class Error : public std::runtime_error {
 public:
  explicit Error(std::string message, std::optional<std::size_t> offset = std::nullopt);

  // What went wrong, without the position.
  const std::string& message() const { return message_; }
  // Byte offset in the stream; none for errors of a document being written or mapped.
  std::optional<std::size_t> offset() const { return offset_; }
  // The innermost record or member being read, e.g. "member 'name' of object 4 (Game)".
  const std::string& context() const { return context_; }

  // Keeps the first (innermost) context only.
  void add_context(std::string context);

 private:
  static std::string compose(const std::string& message, std::optional<std::size_t> offset,
                             const std::string& context);

  std::string message_;
  std::optional<std::size_t> offset_;
  std::string context_;
};

}  // namespace nrbf
