#pragma once
// A scene or template file with its includes written out, for tools that read what
// a file really holds without building it (the content lint). Each include entry
// becomes the objects of its template as the builder makes them: the root named by
// the entry and given its transform, the entry's values set, the entry's components
// and children after the template's own; includes inside templates likewise. The
// include rules and refusals are the builder's own (include_rules.h).
//
// Field values stay as their files write them: their kinds and classes are the
// loader's to check. A value sets its field whole, except that an object of members
// over an object sets only the members it names, as the builder sets fields. Paths in
// fields stay as written too, so each component says where its paths resolve: those
// a template writes resolve inside its instance, from the template's root name;
// those a file's values give, from that file's top-level objects.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_access.h"

namespace platform {

class TemplateSource;

// Where the paths written in one file resolve.
struct PathScope {
  std::string instance;   // the instance's path in the expanded file; "" for its top level
  std::string root_name;  // the name the template's file gives the instance's root
};

struct ExpandedComponent {
  std::shared_ptr<Json> entry;  // "class" and the fields, values set
  std::string file;             // the file that writes the component
  PathScope scope;              // where its file's paths resolve
  // The fields an include's values set, and where the values' paths resolve.
  std::map<std::string, PathScope, std::less<>> set_by_values;
  const PathScope& scope_of(std::string_view field) const;
  const std::string& class_name() const;  // "" when the entry names none
};

struct ExpandedObject {
  std::string name;  // "" when the file gives none
  // From the file's top, names joined by "/" ("[index]" for an object without a name).
  std::string path;
  std::string file;              // the file that writes the object
  std::shared_ptr<Json> fields;  // its own members as set: name, tag, active, position...
  std::vector<ExpandedComponent> components;
  std::vector<ExpandedObject> children;
};

struct ExpandedFile {
  std::string name;
  std::vector<ExpandedObject> objects;
  // The refusals, as the loader gives them ("scenes/x.json: include 'a': ..."). Only
  // what the expansion needs is refused: include entries, values, nesting; the rest
  // of a file is taken as written.
  std::vector<std::string> errors;

  // The object at a path of the expanded file (the first where siblings share a name).
  const ExpandedObject* find(std::string_view path) const;
  // The object that `path`, written in a file whose paths resolve in `scope`, names.
  const ExpandedObject* resolve(const PathScope& scope, std::string_view path) const;
  // The file's objects as plain object JSON, each include replaced by its instance.
  Json to_json() const;
};

// `objects` is the file's list of top-level objects; `templates` as for the builder
// (without it, every include is refused).
ExpandedFile expand_includes(std::string file, const Json& objects, TemplateSource* templates);
// The same objects with each include entry kept as an object of its own members, for
// a look at a file without its templates.
ExpandedFile objects_as_written(std::string file, const Json& objects);

}  // namespace platform
