#pragma once
// nrbf: a reader and writer of MS-NRBF, the .NET binary serialization stream of objects, that
// knows nothing of what the objects mean.
//
// Model (document.h, value.h)
//   Document   libraries, class layouts (ClassType: name, library, members with their declared
//              MemberType) and objects. An Object is a ClassObject (a class and one Value per
//              member), an ArrayObject (kind, lengths, lower bounds, element type, items) or a
//              StringObject. Objects refer to each other by ObjectRef, so shared objects and
//              cycles are plain.
//   Value      null, a primitive (bool, the integer widths, float, double, char16_t, Decimal,
//              TimeSpan, DateTime) or an ObjectRef. Strings are objects, never inline values.
//
// Reading (reader.h, view.h, list.h)
//   nrbf::Document doc = nrbf::read(bytes);                  // throws nrbf::Error only
//   for (const nrbf::ClassView& g : nrbf::class_list(doc, doc.root(), "Game")) {
//     std::int32_t chapter = g.get<std::int32_t>("chapter");
//     std::string scene = g.text("pantalla_actual");
//     std::vector<std::string> events = nrbf::string_list(doc, g.value("saved_events"));
//   }
//   Limits bounds every length, count, rank and nesting; Error says what is wrong and at which
//   byte. Nothing is instantiated from a type name in the stream: a mapping checks the class
//   names and member types it expects through ClassView.
//
// Writing (writer.h, list.h)
//   nrbf::Document doc;
//   nrbf::LibraryRef lib = doc.add_library("Assembly-CSharp, Version=0.0.0.0, ...");
//   nrbf::ClassRef item = doc.add_class("Inventory_item", lib,
//       {{"quantity", nrbf::MemberType::primitive_of(nrbf::PrimitiveType::Int32)},
//        {"name", nrbf::MemberType::string()}});
//   nrbf::ObjectRef coin = doc.add_object(item, {std::int32_t{2}, doc.string("coin")});
//   doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, item), {coin}));
//   std::vector<std::uint8_t> bytes = nrbf::write(doc);
//   The writer lays the graph out byte for byte as the reference BinaryFormatter does, so the
//   reference runtime reads it and a stream it wrote comes back identical through read + write.

#include "nrbf/document.h"  // IWYU pragma: export
#include "nrbf/error.h"     // IWYU pragma: export
#include "nrbf/limits.h"    // IWYU pragma: export
#include "nrbf/list.h"      // IWYU pragma: export
#include "nrbf/reader.h"    // IWYU pragma: export
#include "nrbf/types.h"     // IWYU pragma: export
#include "nrbf/value.h"     // IWYU pragma: export
#include "nrbf/view.h"      // IWYU pragma: export
#include "nrbf/writer.h"    // IWYU pragma: export
