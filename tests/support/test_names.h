#pragma once
// Readable names for the cases of a parameterised test: a case names itself
// from its own words, never from a printout of its value.
#include <string>
#include <string_view>

namespace testkit {

// Letters and digits kept, every other run of characters one '_' ("put off: the
// next chapter" -> "put_off_the_next_chapter"); a name that would start with a
// digit gets a leading '_'.
inline std::string test_name(std::string_view words) {
  std::string out;
  bool gap = false;
  for (char c : words) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!keep) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += '_';
    gap = false;
    out += c;
  }
  if (out.empty() || (out[0] >= '0' && out[0] <= '9')) out.insert(out.begin(), '_');
  return out;
}

}  // namespace testkit
