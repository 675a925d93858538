#pragma once
// The peer's shapes, built through nrbf's own builders: the writer must lay each out exactly as
// the reference runtime laid out the same graph.

#include <cstdint>
#include <string>
#include <string_view>

#include "nrbf/document.h"

namespace nrbf_test {

inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

nrbf::Document build_shape(const std::string& name);

// 100-nanosecond ticks of a civil date and time.
std::int64_t ticks_of(int year, int month, int day, int hour, int minute, int second);

}  // namespace nrbf_test
