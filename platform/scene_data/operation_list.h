#pragma once
// A list of operations bound in scene data (a button's click, for one): each names
// a target object, a component class on it, an operation of that class and its
// argument. Everything is checked when the data loads; running calls them in order.
#include <string>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/fields.h"
#include "platform/core/ref.h"

namespace platform {

class Component;
class Run;

struct BoundOperation {
  std::string target;     // object path, as written
  std::string component;  // class name, as written
  std::string operation;
  Arg argument;
  Ref<Component> receiver;  // resolved at load
};

struct OperationList {
  std::vector<BoundOperation> calls;

  bool empty() const { return calls.empty(); }
  // Calls each operation in order; a receiver destroyed since the load is skipped
  // with a log line. Returns how many were called.
  int run(Run& run) const;
};

// [{"target": "a/b", "component": "Class", "operation": "name", "argument": v}, ...];
// null is an empty list.
std::string read_operation_list(OperationList& out, const Json& v, FieldContext& ctx);

template <>
struct FieldCodec<OperationList> {
  static std::string read(OperationList& out, const Json& v, FieldContext& ctx) {
    return read_operation_list(out, v, ctx);
  }
};

}  // namespace platform
