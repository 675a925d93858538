/*
 * Composes the text that what() returns from offset, context and message, and composes it again
 * once a context is added.
 */
#include "nrbf/error.h"

#include <utility>

namespace nrbf {

Error::Error(std::string message, std::optional<std::size_t> offset)
    : std::runtime_error(compose(message, offset, {})),
      message_(std::move(message)),
      offset_(offset) {}

void Error::add_context(std::string context) {
  if (!context_.empty()) return;
  context_ = std::move(context);
  // The text of a runtime_error is fixed when it is built, so the base part is assigned from a new
  // one.
  static_cast<std::runtime_error&>(*this) =
      std::runtime_error(compose(message_, offset_, context_));
}

std::string Error::compose(const std::string& message, std::optional<std::size_t> offset,
                           const std::string& context) {
  std::string text;
  if (offset) text = "byte " + std::to_string(*offset) + ": ";
  if (!context.empty()) text += context + ": ";
  return text + message;
}

}  // namespace nrbf
