#pragma once
// Field lists: each class declares its settable fields once, beside them, and
// scene data sets them by name. A codec per field type reads one JSON value and
// returns an error text ("" when fine); references are resolved after every
// object of the scene or template exists.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/json_access.h"
#include "platform/core/math.h"
#include "platform/core/message_text.h"
#include "platform/core/ref.h"
#include "platform/core/resource_path.h"

namespace platform {

class Object;
class Component;

// What a codec may ask of the loader.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // An object by its path ("a/b/c") in the scene or template being loaded; null when missing.
  virtual Object* find_object(std::string_view path) = 0;
  // Runs once every object exists; returns an error text or "".
  virtual void defer(std::function<std::string()> resolve) = 0;
};

template <class T>
struct FieldCodec;  // specialised below for each field kind

// Enums are read by name: specialise EnumNames<E> with
//   static constexpr std::pair<const char*, E> values[] = {{"a", E::a}, ...};
template <class E>
struct EnumNames;

template <class R>
class RecordBuilder;

template <class R>
concept Record = requires(RecordBuilder<R>& b) {
  R::describe(b);
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::values;
};

std::string read_bool(bool& out, const Json& v);
std::string read_int(int& out, const Json& v);
std::string read_float(float& out, const Json& v);
std::string read_text(std::string& out, const Json& v);
std::string read_vec2(Vec2& out, const Json& v);
std::string read_vec3(Vec3& out, const Json& v);
std::string read_color(Color& out, const Json& v);
std::string read_resource_path(ResourcePath& out, const Json& v);
// Resolves a path to an object through the context, later; `assign` gets the object.
std::string read_object_path(const Json& v, FieldContext& ctx,
                             std::function<std::string(Object&)> assign);
// Finds the first component on `object` that passes `match`; for component references.
Component* find_component_where(Object& object, const std::function<bool(Component&)>& match);

template <>
struct FieldCodec<bool> {
  static std::string read(bool& out, const Json& v, FieldContext&) { return read_bool(out, v); }
};
template <>
struct FieldCodec<int> {
  static std::string read(int& out, const Json& v, FieldContext&) { return read_int(out, v); }
};
template <>
struct FieldCodec<float> {
  static std::string read(float& out, const Json& v, FieldContext&) { return read_float(out, v); }
};
template <>
struct FieldCodec<std::string> {
  static std::string read(std::string& out, const Json& v, FieldContext&) {
    return read_text(out, v);
  }
};
template <>
struct FieldCodec<Vec2> {
  static std::string read(Vec2& out, const Json& v, FieldContext&) { return read_vec2(out, v); }
};
template <>
struct FieldCodec<Vec3> {
  static std::string read(Vec3& out, const Json& v, FieldContext&) { return read_vec3(out, v); }
};
template <>
struct FieldCodec<Color> {
  static std::string read(Color& out, const Json& v, FieldContext&) { return read_color(out, v); }
};
template <>
struct FieldCodec<ResourcePath> {
  static std::string read(ResourcePath& out, const Json& v, FieldContext&) {
    return read_resource_path(out, v);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string read(std::vector<T>& out, const Json& v, FieldContext& ctx) {
    if (!json_is_array(v)) return "expected a list, got " + json_type_name(v);
    out.clear();
    out.resize(json_size(v));
    for (std::size_t i = 0; i < out.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        std::string err = FieldCodec<bool>::read(b, json_at(v, i), ctx);
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
        out[i] = b;
      } else {
        std::string err = FieldCodec<T>::read(out[i], json_at(v, i), ctx);
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
      }
    }
    return {};
  }
};

template <NamedEnum E>
struct FieldCodec<E> {
  static std::string read(E& out, const Json& v, FieldContext&) {
    auto name = json_string(v);
    if (!name) return "expected an enum name, got " + json_type_name(v);
    std::string known;
    for (const auto& [n, value] : EnumNames<E>::values) {
      if (*name == n) {
        out = value;
        return {};
      }
      known += known.empty() ? n : std::string(", ") + n;
    }
    return "unknown value " + quote(*name) + " (one of: " + known + ")";
  }
};

std::string read_object_ref(Ref<Object>& out, const Json& v, FieldContext& ctx);

template <>
struct FieldCodec<Ref<Object>> {
  static std::string read(Ref<Object>& out, const Json& v, FieldContext& ctx) {
    return read_object_ref(out, v, ctx);
  }
};

// A reference to a component (or an interface a component implements): the path
// names an object; the first component on it of that type is the target.
template <class T>
struct FieldCodec<Ref<T>> {
  static std::string read(Ref<T>& out, const Json& v, FieldContext& ctx) {
    return read_object_path(v, ctx, [&out](Object& o) -> std::string {
      Component* c =
          find_component_where(o, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
      if (!c) return "the object has no component of the referenced type";
      out = Ref<T>(dynamic_cast<T*>(c));
      return {};
    });
  }
};

// One settable field of a class or record.
template <class Owner>
struct FieldOf {
  std::string name;
  std::function<std::string(Owner&, const Json&, FieldContext&)> set;
};

template <class R>
class RecordBuilder {
 public:
  template <class M>
  RecordBuilder& field(std::string name, M R::*member) {
    fields.push_back({std::move(name), [member](R& r, const Json& v, FieldContext& ctx) {
                        return FieldCodec<M>::read(r.*member, v, ctx);
                      }});
    return *this;
  }
  std::vector<FieldOf<R>> fields;
};

// Reads a JSON object into a record, refusing unknown fields.
std::string read_record_members(
    const Json& v, const std::function<bool(const std::string&)>& known,
    const std::function<std::string(const std::string&, const Json&)>& set);

template <Record R>
struct FieldCodec<R> {
  static const std::vector<FieldOf<R>>& fields() {
    static const std::vector<FieldOf<R>> list = [] {
      RecordBuilder<R> b;
      R::describe(b);
      return b.fields;
    }();
    return list;
  }
  static std::string read(R& out, const Json& v, FieldContext& ctx) {
    const auto& list = fields();
    return read_record_members(
        v,
        [&](const std::string& name) {
          for (const auto& f : list)
            if (f.name == name) return true;
          return false;
        },
        [&](const std::string& name, const Json& value) {
          for (const auto& f : list)
            if (f.name == name) return f.set(out, value, ctx);
          return std::string("unknown field");
        });
  }
};

}  // namespace platform
