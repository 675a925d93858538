/*
 * Reads JSON values into component fields, returning an empty text on success and otherwise a
 * message for the user. Readers of plain values check the type and range first and write the
 * target only when the whole value is good. References to objects are instead queued on the
 * FieldContext and resolved when it runs the deferred calls. Records go member by member through
 * callbacks.
 */
#include "platform/core/fields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/message_text.h"
#include "platform/core/object.h"

namespace platform {

namespace {

// Checks the range before narrowing, so 1e39 is refused and does not become infinity. The caller
// must already know that v is a number.
bool to_float(const Json& v, float& out) {
  double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

std::string expected(const char* what, const Json& v) {
  return std::string("expected ") + what + ", got " + v.type_name();
}

// [x, y, ...] or {"x": .., "y": ..}; missing object members keep their value.
std::string read_floats(float* out, const char* const* names, std::size_t n, const Json& v,
                        const char* what) {
  if (v.is_array()) {
    // Four-part targets also take three entries; the fourth then keeps the value the caller put in
    // out.
    if (v.size() != n && !(n == 4 && v.size() == 3)) return expected(what, v);
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return expected(what, v);
      // Entries are written as they are read, so a failure at the third leaves the first two
      // changed. Callers therefore pass a scratch array and copy it back only on success.
      if (!to_float(v[i], out[i])) return "number out of range";
    }
    return {};
  }
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      std::size_t i = 0;
      while (i < n && it.key() != names[i]) ++i;
      if (i == n) return "unknown member " + quote(it.key()) + " in " + what;
      if (!it.value().is_number()) return expected(what, v);
      if (!to_float(it.value(), out[i])) return "number out of range";
    }
    return {};
  }
  return expected(what, v);
}

}  // namespace

std::string read_bool(bool& out, const Json& v) {
  if (!v.is_boolean()) return expected("true or false", v);
  out = v.get<bool>();
  return {};
}

std::string read_int(int& out, const Json& v) {
  // Unsigned first: a whole number above 2^63 is held unsigned and would wrap if read signed.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT32_MAX)) return "integer out of range";
    out = static_cast<int>(u);
    return {};
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return "integer out of range";
    out = static_cast<int>(i);
    return {};
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Whole floats are accepted: 3.0 reads as 3, while 3.5 falls through to the type error.
    if (std::isfinite(d) && std::floor(d) == d) {
      if (d < INT32_MIN || d > INT32_MAX) return "integer out of range";
      out = static_cast<int>(d);
      return {};
    }
  }
  return expected("an integer", v);
}

std::string read_float(float& out, const Json& v) {
  if (!v.is_number()) return expected("a number", v);
  if (!to_float(v, out)) return "number out of range";
  return {};
}

std::string read_text(std::string& out, const Json& v) {
  if (!v.is_string()) return expected("a text", v);
  out = v.get<std::string>();
  return {};
}

std::string read_vec2(Vec2& out, const Json& v) {
  static const char* const names[] = {"x", "y"};
  // Starts from the current value, so {"x": 1} changes x and keeps y.
  float f[2] = {out.x, out.y};
  std::string err = read_floats(f, names, 2, v, "a vector [x, y]");
  if (err.empty()) out = {f[0], f[1]};
  return err;
}

std::string read_vec3(Vec3& out, const Json& v) {
  static const char* const names[] = {"x", "y", "z"};
  float f[3] = {out.x, out.y, out.z};
  if (v.is_array() && v.size() == 2) {  // a 2D position keeps z at 0
    std::string err = read_floats(f, names, 2, v, "a vector [x, y, z]");
    // The short list resets z to 0, unlike {"x": 1, "y": 2}, which keeps the present z.
    if (err.empty()) out = {f[0], f[1], 0.0f};
    return err;
  }
  std::string err = read_floats(f, names, 3, v, "a vector [x, y, z]");
  if (err.empty()) out = {f[0], f[1], f[2]};
  return err;
}

std::string read_color(Color& out, const Json& v) {
  static const char* const names[] = {"r", "g", "b", "a"};
  // Alpha starts at 1, so [r, g, b] gives an opaque colour; the object form starts from the
  // present alpha and keeps it when "a" is left out.
  float f[4] = {out.r, out.g, out.b, 1.0f};
  if (v.is_object()) f[3] = out.a;
  std::string err = read_floats(f, names, 4, v, "a colour [r, g, b, a]");
  if (err.empty()) out = {f[0], f[1], f[2], f[3]};
  return err;
}

std::string read_resource_path(ResourcePath& out, const Json& v) {
  // Null and empty text both clear the path, so a field can be reset.
  if (v.is_null()) {
    out.path.clear();
    return {};
  }
  if (!v.is_string()) return expected("a resource path", v);
  std::string p = v.get<std::string>();
  if (!p.empty() && !is_safe_resource_path(p))
    return "resource path " + quote(p) + " must be relative to the resources root, without '..'";
  out.path = std::move(p);
  return {};
}

std::string read_object_path(const Json& v, FieldContext& ctx,
                             std::function<std::string(Object&)> assign) {
  // Null or empty text leaves the target as it is and queues nothing; it does not clear a
  // reference set earlier.
  if (v.is_null()) return {};
  if (!v.is_string()) return expected("an object path", v);
  std::string path = v.get<std::string>();
  if (path.empty()) return {};
  // The lookup waits until the deferred call runs, so a missing object is reported then and not by
  // this return value. The path and assign are held by the lambda, but ctx is captured by
  // reference and must still exist at that time.
  ctx.defer([&ctx, path, assign = std::move(assign)]() -> std::string {
    Object* target = ctx.find_object(path);
    if (!target) return "missing reference " + quote(path);
    std::string err = assign(*target);
    if (!err.empty()) return "reference " + quote(path) + ": " + err;
    return {};
  });
  return {};
}

std::string read_object_ref(Ref<Object>& out, const Json& v, FieldContext& ctx) {
  // out is captured by reference, so the field must stay at the same address until the deferred
  // call has run.
  return read_object_path(v, ctx, [&out](Object& o) {
    out = Ref<Object>(&o);
    return std::string();
  });
}

Component* find_component_where(Object& object, const std::function<bool(Component&)>& match) {
  // The first match in component order wins.
  for (Component* c : object.components())
    if (match(*c)) return c;
  return nullptr;
}

std::string read_record_members(
    const Json& v, const std::function<bool(const std::string&)>& known,
    const std::function<std::string(const std::string&, const Json&)>& set) {
  if (!v.is_object()) return expected("a record", v);
  for (auto it = v.begin(); it != v.end(); ++it) {
    // Names are checked one by one during the pass, so members read before an unknown or bad one
    // have already been set.
    if (!known(it.key())) return "unknown field " + quote(it.key());
    std::string err = set(it.key(), it.value());
    // Prefixes the member's name, so nested records build up a trail such as "viewport: width:
    // expected a number, got string".
    if (!err.empty()) return printable(it.key()) + ": " + err;
  }
  return {};
}

}  // namespace platform
