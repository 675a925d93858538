// Arbitrary bytes into the MS-NRBF reader. It must refuse them with nrbf::Error or read them; what
// it reads and can write must read back, and writing that again must give the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "nrbf/reader.h"
#include "nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Smaller than the defaults so that each input stays quick; the checks are the same.
  nrbf::Limits limits;
  limits.max_objects = 1 << 14;
  limits.max_array_length = 1 << 16;
  limits.max_items = 1 << 16;
  nrbf::Document doc;
  try {
    doc = nrbf::read({data, size}, limits);
  } catch (const nrbf::Error&) {
    return 0;
  }
  std::vector<std::uint8_t> once;
  try {
    once = nrbf::write(doc);
  } catch (const nrbf::Error&) {
    return 0;  // e.g. classes read without member types
  }
  try {
    if (nrbf::write(nrbf::read(once)) != once) {
      std::fprintf(stderr, "writing a stream read back from our own output changed it\n");
      std::abort();
    }
  } catch (const nrbf::Error& e) {
    std::fprintf(stderr, "our own output was refused: %s\n", e.what());
    std::abort();
  }
  return 0;
}
