#pragma once
// The peer's streams and a way to have the peer read ours.

#include <cstdint>
#include <string>
#include <vector>

namespace nrbf_test {

// The shapes the peer writes, in its order.
const std::vector<std::string>& shape_names();

std::vector<std::uint8_t> read_file(const std::string& path);
// The peer's stream of a shape and its own text of the graph it serialized.
std::vector<std::uint8_t> peer_stream(const std::string& shape);
std::string peer_text(const std::string& shape);

struct PeerRun {
  int status;
  std::string output;  // stdout and stderr
};
// Has the peer deserialize these bytes and print the graph it got.
PeerRun peer_read(const std::vector<std::uint8_t>& bytes, const std::string& name);

// Where the first difference lies, with the bytes around it, for failure messages.
std::string first_difference(const std::vector<std::uint8_t>& ours,
                             const std::vector<std::uint8_t>& theirs);

}  // namespace nrbf_test
