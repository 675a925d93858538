/*
 * Builds and reads generic lists as ordinary class objects of a Document. A ListElement carries
 * the three spellings of an element type that a list needs: its name inside the list's class name,
 * the type of one array element, and the type of the `_items` member. add_list() turns one into a
 * class layout, a padded array and the list object. In the other direction list_items() checks
 * such an object and returns its used places, which string_list() and class_list() then convert
 * element by element.
 */
#include "nrbf/list.h"

#include <algorithm>
#include <bit>

namespace nrbf {

namespace {

// The outer bracket opens the list of type arguments and the inner one a single assembly-qualified
// name, whose commas would otherwise be ambiguous. list_class_name() closes both.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

std::string system_name(std::string_view full_name) {
  return std::string(full_name) + ", " + std::string(kSystemLibraryName);
}

std::string_view dotnet_name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Byte:
      return "System.Byte";
    case PrimitiveType::Char:
      return "System.Char";
    case PrimitiveType::Decimal:
      return "System.Decimal";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::Int16:
      return "System.Int16";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::SByte:
      return "System.SByte";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::TimeSpan:
      return "System.TimeSpan";
    case PrimitiveType::DateTime:
      return "System.DateTime";
    case PrimitiveType::UInt16:
      return "System.UInt16";
    case PrimitiveType::UInt32:
      return "System.UInt32";
    case PrimitiveType::UInt64:
      return "System.UInt64";
    default:
      throw Error("no list element of primitive type " + std::string(name_of(type)));
  }
}

std::int32_t grown_capacity(std::size_t count) {
  if (count == 0) return 0;
  // 0 items need no array, 3 give 4, 5 give 8 and 8 stay at 8, as doubling from 4 would.
  return static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(count)));
}

}  // namespace

ListElement ListElement::of_string() {
  return {system_name("System.String"), MemberType::string(), MemberType::string_array()};
}

ListElement ListElement::of_primitive(PrimitiveType type) {
  std::string name(dotnet_name(type));
  // Arrays of these three are not among the format's primitive array types.
  bool plain = type != PrimitiveType::Decimal && type != PrimitiveType::DateTime &&
               type != PrimitiveType::TimeSpan;
  // Those three fall back to a system class named after the array, so a list of Decimal declares
  // `_items` as "System.Decimal[]", while Int32 gets a primitive array.
  return {system_name(name), MemberType::primitive_of(type),
          plain ? MemberType::primitive_array(type) : MemberType::system_class(name + "[]")};
}

ListElement ListElement::of_object() {
  return {system_name("System.Object"), MemberType::object(), MemberType::object_array()};
}

ListElement ListElement::of_class(const Document& doc, ClassRef type) {
  const ClassType& cls = doc.class_type(type);
  // library_name() gives an empty text for the system library, so its full name is supplied here.
  std::string library = cls.library == kSystemLibrary ? std::string(kSystemLibraryName)
                                                      : doc.library_name(cls.library);
  return {cls.name + ", " + library, MemberType::user_class(cls.name, cls.library),
          MemberType::user_class(cls.name + "[]", cls.library)};
}

ListElement ListElement::of_list(const ListElement& inner) {
  // Names nest: a list of lists of strings has the whole inner list name, brackets included,
  // between its own brackets, followed by the system library.
  std::string name = list_class_name(inner);
  return {system_name(name), MemberType::system_class(name), MemberType::system_class(name + "[]")};
}

std::string list_class_name(const ListElement& element) {
  return std::string(kListPrefix) + element.type_name + "]]";
}

MemberType list_member_type(const ListElement& element) {
  return MemberType::system_class(list_class_name(element));
}

ClassRef list_class(Document& doc, const ListElement& element) {
  // add_class() returns the existing ClassRef for an equal layout, so several lists of one element
  // type share one class.
  return doc.add_class(list_class_name(element), kSystemLibrary,
                       {{"_items", element.items},
                        {"_size", MemberType::primitive_of(PrimitiveType::Int32)},
                        {"_version", MemberType::primitive_of(PrimitiveType::Int32)}});
}

ObjectRef add_list(Document& doc, const ListElement& element, std::vector<Value> items,
                   const ListShape& shape) {
  auto size = static_cast<std::int32_t>(items.size());
  std::int32_t capacity = shape.capacity.value_or(grown_capacity(items.size()));
  // Padding below must not cut items off. Three items with a capacity of 2 are refused, and -1 is
  // refused even for an empty list.
  if (capacity < size) {
    throw Error("a list of " + std::to_string(size) + " items cannot have capacity " +
                std::to_string(capacity));
  }
  ClassRef cls = list_class(doc, element);
  ObjectRef array;
  // The check above leaves a capacity of 0 possible only without items, so nothing is lost by
  // taking the shared array.
  if (capacity == 0) {
    array = doc.empty_array(element.element);
  } else {
    // A primitive element has no null form, so unused places get a zero of its type; other
    // elements get null. Three items at capacity 4 gain one such place.
    Value spare = element.element.binary == BinaryType::Primitive
                      ? Value::zero(element.element.primitive)
                      : Value();
    items.resize(static_cast<std::size_t>(capacity), spare);
    array = doc.add_array(element.element, std::move(items));
  }
  // The values follow the member order of list_class(): `_items`, `_size`, `_version`.
  return doc.add_object(cls, {Value(array), Value(size), Value(shape.version.value_or(size))});
}

ObjectRef add_string_list(Document& doc, std::span<const std::string> texts,
                          const ListShape& shape) {
  std::vector<Value> items;
  items.reserve(texts.size());
  for (const std::string& t : texts) items.emplace_back(doc.string(t));
  return add_list(doc, ListElement::of_string(), std::move(items), shape);
}

ObjectRef add_string_array(Document& doc, std::span<const std::string> texts) {
  std::vector<Value> items;
  items.reserve(texts.size());
  for (const std::string& t : texts) items.emplace_back(doc.string(t));
  return doc.add_array(MemberType::string(), std::move(items));
}

std::span<const Value> list_items(const Document& doc, const Value& list) {
  ClassView view(doc, list);
  if (!view.name().starts_with(kListPrefix)) {
    throw Error(doc.describe(view.ref()) + " is not a generic list", doc.object(view.ref()).offset);
  }
  std::int32_t size = view.get<std::int32_t>("_size");
  const ArrayObject* items = nullptr;
  try {
    items = &array_of(doc, view.value("_items"));
  } catch (Error& e) {
    e.add_context("member '_items' of " + doc.describe(view.ref()));
    throw;
  }
  // The array may be longer than the count, since it is as long as the capacity: a size of 3 in 4
  // places passes, 5 or -1 does not. The sign is tested before the cast, which would make a
  // negative size huge.
  if (items->rank() != 1 || size < 0 || static_cast<std::size_t>(size) > items->items.size()) {
    throw view.error("_size", "a count of " + std::to_string(size) + " for an _items array of " +
                                  std::to_string(items->items.size()) + " places");
  }
  // The span looks into the document's own array, so it holds only while the document lives and
  // that array is not resized.
  return std::span<const Value>(items->items).first(static_cast<std::size_t>(size));
}

namespace {

std::vector<std::string> texts_of(const Document& doc, std::span<const Value> values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    try {
      out.push_back(text_of(doc, values[i]));
    } catch (Error& e) {
      // A context set deeper down stays, because add_context() keeps the first one.
      e.add_context("element " + std::to_string(i));
      throw;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> string_list(const Document& doc, const Value& list) {
  return texts_of(doc, list_items(doc, list));
}

std::vector<std::string> string_array(const Document& doc, const Value& array) {
  return texts_of(doc, array_of(doc, array).items);
}

std::vector<ClassView> class_list(const Document& doc, const Value& list,
                                  std::string_view class_name) {
  std::span<const Value> items = list_items(doc, list);
  std::vector<ClassView> out;
  out.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    try {
      // Building the view and checking its class share one try block, so a null element and one of
      // another class both report their index.
      out.push_back(ClassView(doc, items[i]));
      out.back().expect(class_name);
    } catch (Error& e) {
      e.add_context("element " + std::to_string(i) + " of a list of " + std::string(class_name));
      throw;
    }
  }
  return out;
}

}  // namespace nrbf
