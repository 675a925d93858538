#pragma once
// .NET's generic List<T> as the reference runtime serializes it: a system class named
// "System.Collections.Generic.List`1[[T's assembly-qualified name]]" with `_items` (an array as
// long as the list's capacity, its unused places null or zero), `_size` (the count) and
// `_version` (the list's change counter).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/document.h"
#include "nrbf/view.h"

namespace nrbf {

// The system library as the reference runtime names it in type names.
inline constexpr std::string_view kSystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The T of a List<T>.
struct ListElement {
  std::string type_name;  // assembly-qualified, e.g. "Game, Assembly-CSharp, Version=0.0.0.0, ..."
  MemberType element;     // how one element is typed inside `_items`
  MemberType items;       // how the `_items` member is typed

  static ListElement of_string();
  static ListElement of_primitive(PrimitiveType type);
  static ListElement of_object();
  static ListElement of_class(const Document& doc, ClassRef type);
  static ListElement of_list(const ListElement& inner);
};

std::string list_class_name(const ListElement& element);
// The type of a member that holds such a list.
MemberType list_member_type(const ListElement& element);
ClassRef list_class(Document& doc, const ListElement& element);

struct ListShape {
  // Default: what adding the items one by one to a new list leaves (0, then 4, 8, 16, ...).
  std::optional<std::int32_t> capacity = std::nullopt;
  // Default: the item count, one change per add.
  std::optional<std::int32_t> version = std::nullopt;
};

// A list of these items. A list of capacity 0 shares the document's one empty array of its
// element type, as every .NET list that never held an item does.
ObjectRef add_list(Document& doc, const ListElement& element, std::vector<Value> items,
                   const ListShape& shape = {});
// Strings go through Document::string, so equal texts are one shared string object.
ObjectRef add_string_list(Document& doc, std::span<const std::string> texts,
                          const ListShape& shape = {});
ObjectRef add_string_array(Document& doc, std::span<const std::string> texts);

// The first `_size` places of a list's `_items`.
std::span<const Value> list_items(const Document& doc, const Value& list);
// A list (or an array, for string_array) whose elements are all strings, none null.
std::vector<std::string> string_list(const Document& doc, const Value& list);
std::vector<std::string> string_array(const Document& doc, const Value& array);
// A list whose elements are all objects of one class, none null.
std::vector<ClassView> class_list(const Document& doc, const Value& list,
                                  std::string_view class_name);

}  // namespace nrbf
