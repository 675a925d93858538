#pragma once
// Bounds on what one stream may make the reader hold. A stream over any of them is refused, so a
// small damaged or hostile file cannot make the reader allocate or recurse without end.

#include <cstddef>

namespace nrbf {

struct Limits {
  std::size_t max_input_bytes = std::size_t{64} << 20;
  // Objects of all kinds: class instances, arrays and strings.
  std::size_t max_objects = std::size_t{1} << 20;
  std::size_t max_libraries = 4096;
  std::size_t max_members = 4096;                       // of one class
  std::size_t max_array_length = std::size_t{1} << 22;  // elements of one array, all dimensions
  // Member declarations, member values and array elements of the whole stream; a null run of a
  // few bytes may stand for millions of elements, so this bounds memory, not the input size.
  std::size_t max_items = std::size_t{1} << 22;
  std::size_t max_string_bytes = std::size_t{16} << 20;
  std::size_t max_rank = 32;
  std::size_t max_depth = 64;  // records nested inline in members or elements
};

}  // namespace nrbf
