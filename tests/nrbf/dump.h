#pragma once
// The canonical text of a document's graph, in the same form as the peer's Dump.cs, so that equal
// text means the two sides hold the same values, sharing and cycles.

#include <string>

#include "nrbf/document.h"

namespace nrbf_test {

std::string dump(const nrbf::Document& doc);

}  // namespace nrbf_test
