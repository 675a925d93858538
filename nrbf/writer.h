#pragma once
// Lays out a Document as the reference runtime's BinaryFormatter writes the same graph, byte for
// byte: the header, each library just before the record that first needs it, a full class
// record the first time a class appears and ClassWithId after, the root first and every other
// object in the breadth-first order it is first referred to, strings inline where first met and
// referred to after, and null runs in single-dimension arrays. Ids follow the reference writer's
// counter, which also advances on every lookup of an object it has already seen. A class object
// read under a negative id is a value type: it goes out inline where it is held, as it came in.

#include <cstdint>
#include <vector>

#include "nrbf/document.h"
#include "nrbf/error.h"

namespace nrbf {

// Writes the document's root and everything it reaches. Throws nrbf::Error when a value does
// not fit its declared type or a class has no member types.
std::vector<std::uint8_t> write(const Document& doc);
std::vector<std::uint8_t> write(const Document& doc, ObjectRef root);

}  // namespace nrbf
