// The codec against the reference runtime, shape by shape.
#include <gtest/gtest.h>

#include "dump.h"
#include "nrbf/reader.h"
#include "nrbf/writer.h"
#include "peer_files.h"
#include "shapes.h"

namespace nrbf_test {
namespace {

// The parameter is a shape name; it picks the peer's files and, in two of the tests, our builder.
class PeerShape : public ::testing::TestWithParam<std::string> {};

TEST_P(PeerShape, ReadsEveryValueThePeerWrote) {
  nrbf::Document doc = nrbf::read(peer_stream(GetParam()));
  EXPECT_EQ(dump(doc), peer_text(GetParam()));
}

// Equal bytes ask for more than an equal graph: object ids and record order must survive reading
// and writing too.
TEST_P(PeerShape, RewritesAPeerStreamByteForByte) {
  std::vector<std::uint8_t> theirs = peer_stream(GetParam());
  std::vector<std::uint8_t> ours = nrbf::write(nrbf::read(theirs));
  EXPECT_TRUE(ours == theirs) << first_difference(ours, theirs);
}

// No stream is read into the document here, so the writer has to arrive at the peer's layout from
// the built graph alone.
TEST_P(PeerShape, WritesTheSameGraphAsThePeerByteForByte) {
  std::vector<std::uint8_t> theirs = peer_stream(GetParam());
  std::vector<std::uint8_t> ours = nrbf::write(build_shape(GetParam()));
  EXPECT_TRUE(ours == theirs) << first_difference(ours, theirs);
}

TEST_P(PeerShape, PeerReadsWhatWeWrite) {
  PeerRun run = peer_read(nrbf::write(build_shape(GetParam())), GetParam());
  // Stops here if the peer failed, so its error output is shown instead of a text mismatch.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, peer_text(GetParam()));
}

// Cuts the stream at each length from 0 to one byte short. Each cut must throw nrbf::Error;
// another exception type would escape the handler and fail the test.
TEST_P(PeerShape, RefusesEveryPrefix) {
  std::vector<std::uint8_t> bytes = peer_stream(GetParam());
  // An empty stream would skip the loop and pass without checking a thing.
  ASSERT_FALSE(bytes.empty());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::span<const std::uint8_t> prefix(bytes.data(), n);
    try {
      nrbf::read(prefix);
      ADD_FAILURE() << "a prefix of " << n << " bytes was read as a whole stream";
      return;
    } catch (const nrbf::Error& e) {
      ASSERT_TRUE(e.offset().has_value()) << e.what();
      // The offset may equal n, the position just past the last byte given.
      ASSERT_LE(*e.offset(), n) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PeerShape, ::testing::ValuesIn(shape_names()),
                         [](const auto& info) { return info.param; });

// Streams of the peer that no builder of ours makes: read, rewritten unchanged,
// and read back by the peer to the same graph.
class PeerRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(PeerRoundTrip, ComesBackFromThePeerAsItWent) {
  std::vector<std::uint8_t> theirs = peer_stream(GetParam());
  nrbf::Document doc = nrbf::read(theirs);
  EXPECT_EQ(dump(doc), peer_text(GetParam()));
  std::vector<std::uint8_t> ours = nrbf::write(doc);
  EXPECT_TRUE(ours == theirs) << first_difference(ours, theirs);
  // Runs even after a byte mismatch, as the EXPECTs above do not end the test.
  PeerRun run = peer_read(ours, GetParam());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, peer_text(GetParam()));
}

// build_shape throws for these two names, so they cannot join shape_names().
INSTANTIATE_TEST_SUITE_P(PeerStreams, PeerRoundTrip, ::testing::Values("dictionary", "save_nulls"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nrbf_test
