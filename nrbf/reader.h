#pragma once
// Reads one MS-NRBF stream of objects into a Document.

#include <cstdint>
#include <span>

#include "nrbf/document.h"
#include "nrbf/error.h"
#include "nrbf/limits.h"

namespace nrbf {

// The whole input must be one stream, header to MessageEnd. Every reference is resolved (forward
// ones after the last record) and checked against the type its member or array declares. Throws
// only nrbf::Error, whose message says what is wrong and at which byte. Nothing is built from a
// type name in the stream: classes stay names and members for the caller's mapping to check.
Document read(std::span<const std::uint8_t> bytes, const Limits& limits = {});

}  // namespace nrbf
