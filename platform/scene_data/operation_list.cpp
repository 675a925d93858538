/*
 * Turns a JSON list into bound operations and later calls them. Reading goes entry by entry: the
 * keys, class, operation and argument are checked at once, while object paths go through the field
 * context, whose deferred resolves fill in the receiver and any object argument. Those resolves
 * write straight into the list's entries, so the list must neither move nor change size until they
 * have run. An empty string means success throughout, and any other text is the error.
 */
#include "platform/scene_data/operation_list.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace platform {

namespace {

// Puts the entry's index before the messages of its deferred resolves. It lives as
// long as those resolves do, since they call back into it.
class IndexedContext final : public FieldContext,
                             public std::enable_shared_from_this<IndexedContext> {
 public:
  IndexedContext(FieldContext& inner, std::string prefix)
      : inner_(inner), prefix_(std::move(prefix)) {}
  Object* find_object(std::string_view path) override { return inner_.find_object(path); }
  void defer(std::function<std::string()> resolve) override {
    // The captured shared pointer keeps this context alive after the reading loop drops its own,
    // so instances must be made with make_shared. inner_ is a plain reference and has to outlive
    // the resolves by other means.
    inner_.defer([self = shared_from_this(), resolve = std::move(resolve)] {
      std::string err = resolve();
      return err.empty() ? err : self->prefix_ + err;
    });
  }

 private:
  FieldContext& inner_;
  std::string prefix_;
};

std::string read_argument(BoundOperation& call, const Operation& op, const Json* v,
                          FieldContext& ctx) {
  // A JSON null counts as no argument: "argument": null passes for an operation that takes none
  // and is refused by the other kinds.
  const bool given = v && !v->is_null();
  auto wrong = [&](const char* what) {
    return "operation " + quote(call.operation) + " takes " + what + ", got " +
           (given ? std::string(v->type_name()) : std::string("no argument"));
  };
  switch (op.takes) {
    case ArgKind::none:
      if (given) return "operation " + quote(call.operation) + " takes no argument";
      call.argument = std::monostate{};
      return {};
    case ArgKind::integer: {
      int i = 0;
      // The reader's own error text is dropped in favour of one that names the operation and the
      // type found.
      if (!given || !read_int(i, *v).empty()) return wrong("an integer");
      call.argument = i;
      return {};
    }
    case ArgKind::real: {
      float f = 0;
      if (!given || !read_float(f, *v).empty()) return wrong("a number");
      call.argument = f;
      return {};
    }
    case ArgKind::text: {
      if (!given || !v->is_string()) return wrong("a text");
      call.argument = v->get<std::string>();
      return {};
    }
    case ArgKind::object: {
      if (!given || !v->is_string() || v->get_ref<const std::string&>().empty())
        return wrong("an object path");
      // The argument holds an empty object reference until the path resolves, and the callback
      // then replaces it.
      call.argument = Ref<Object>();
      return read_object_path(*v, ctx, [&call](Object& o) {
        call.argument = Ref<Object>(&o);
        return std::string();
      });
    }
  }
  return "unsupported argument kind";
}

std::string read_call(BoundOperation& call, const Json& v, FieldContext& ctx) {
  if (!v.is_object()) return "expected a record, got " + std::string(v.type_name());
  // Unknown keys are refused first, so a misspelling such as "arguments" is reported instead of
  // being ignored.
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it.key() != "target" && it.key() != "component" && it.key() != "operation" &&
        it.key() != "argument")
      return "unknown field " + quote(it.key());
  auto text_member = [&](const char* key, std::string& out) -> std::string {
    auto it = v.find(key);
    if (it == v.end()) return std::string("missing '") + key + "'";
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
      return std::string("'") + key + "' must be a non-empty text";
    out = it->get<std::string>();
    return {};
  };
  for (auto [key, out] :
       {std::pair{"target", &call.target}, std::pair{"component", &call.component},
        std::pair{"operation", &call.operation}}) {
    std::string err = text_member(key, *out);
    if (!err.empty()) return err;
  }
  // Class and operation are looked up without the target object, so these mistakes surface even
  // when the path cannot be resolved yet.
  const ClassInfo* info = ClassRegistry::instance().find(call.component);
  if (!info) return "unknown class " + quote(call.component);
  const Operation* op = info->find_operation(call.operation);
  if (!op) return "class " + quote(call.component) + " has no operation " + quote(call.operation);
  auto arg = v.find("argument");
  std::string err = read_argument(call, *op, arg == v.end() ? nullptr : &*arg, ctx);
  if (!err.empty()) return err;
  Json target = call.target;
  return read_object_path(target, ctx, [&call](Object& o) -> std::string {
    Component* c = find_component_where(
        o, [&call](Component& c) { return c.class_info().is_a(call.component); });
    if (!c) return "the object has no component " + quote(call.component);
    call.receiver = Ref<Component>(c);
    return {};
  });
}

}  // namespace

std::string read_operation_list(OperationList& out, const Json& v, FieldContext& ctx) {
  if (v.is_null()) {
    out.calls.clear();
    return {};
  }
  if (!v.is_array()) return "expected a list of operations, got " + std::string(v.type_name());
  out.calls.clear();
  // Sized once: the deferred resolves keep pointers into the list.
  out.calls.resize(v.size());
  // The first bad entry ends the reading. The list keeps its full size then, with the entries
  // after the bad one left at their defaults.
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto indexed = std::make_shared<IndexedContext>(ctx, "[" + std::to_string(i) + "]: ");
    std::string err = read_call(out.calls[i], v[i], *indexed);
    if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
  }
  return {};
}

int OperationList::run(Run& run) const {
  // A call may change the list's owner; work on a copy.
  std::vector<BoundOperation> list = calls;
  int called = 0;
  for (const BoundOperation& call : list) {
    Component* c = call.receiver.get();
    // Tested at each turn, not once up front, because an earlier call in the same list may have
    // destroyed this receiver.
    if (!c || c->destroying()) {
      run.log().warning("bound operation " + printable(call.component) + "." +
                        printable(call.operation) + " on " + quote(call.target) +
                        " skipped: the target is gone");
      continue;
    }
    // The operation is looked up by name on the component's actual class at every run. Only calls
    // really made are counted: three entries with one receiver gone return 2.
    if (const Operation* op = c->class_info().find_operation(call.operation)) {
      op->call(*c, call.argument);
      ++called;
    }
  }
  return called;
}

}  // namespace platform
