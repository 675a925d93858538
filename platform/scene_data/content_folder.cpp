/*
 * Reads a content folder in stages, filling the run and a report of what loaded and what was
 * refused. Resource files are parsed first, then taken by kind: manifests, controllers, templates,
 * and after them the scenes. Manifests that the real run accepts are also kept in Checkers, which
 * replays them into a scratch run for each template or scene check. TemplateLibrary answers the
 * includes of both, checking a template on first request and remembering the result. Errors gather
 * in the report at every stage and reach the run's log at the end.
 */
#include "platform/scene_data/content_folder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/animation/animation_system.h"
#include "platform/animation/controller_json.h"
#include "platform/audio/audio_system.h"
#include "platform/core/message_text.h"
#include "platform/core/resource_path.h"
#include "platform/core/run.h"
#include "platform/render/render_system.h"
#include "platform/scene_data/json_text.h"
#include "platform/scene_data/object_builder.h"
#include "platform/scene_data/scene_data.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Gives an empty list when dir is not a directory, so a content folder without scenes/ or
// resources/ raises no error here.
std::vector<fs::path> json_files(const fs::path& dir, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
    // A separate error code, so that a file that cannot be examined is skipped, while an error in
    // the outer ec ends the walk.
    std::error_code file_ec;
    if (e.is_regular_file(file_ec) && e.path().extension() == ".json") out.push_back(e.path());
  };
  if (recursive) {
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      take(*it);
  } else {
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
      take(*it);
  }
  std::sort(out.begin(), out.end());  // the same order on every machine
  return out;
}

// On failure adds one message that starts with name and returns false; the text is parsed only if
// reading it gave no error.
bool read_json(const fs::path& path, const std::string& name, Json& doc,
               std::vector<std::string>& errors) {
  std::string text;
  std::string err = read_text_file(path, text);
  if (err.empty()) err = parse_json_text(text, doc);
  if (!err.empty()) {
    errors.push_back(name + ": " + err);
    return false;
  }
  return true;
}

void read_content_manifest(const fs::path& path, ContentReport& report) {
  const std::string name = "content.json";
  Json doc;
  if (!read_json(path, name, doc, report.errors)) return;
  if (!doc.is_object()) {
    report.errors.push_back(name + ": expected a JSON object");
    return;
  }
  // Each key is judged by itself, so an unknown field is reported without stopping first_scene
  // from being taken. Whether that scene exists is known only after the scenes have loaded, so
  // load_content checks it last.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "first_scene")
      report.errors.push_back(name + ": unknown field " + quote(it.key()));
    else if (!it->is_string() || it->get_ref<const std::string&>().empty())
      report.errors.push_back(name + ": 'first_scene' must be a scene name");
    else
      report.first_scene = it->get<std::string>();
  }
}

struct ResourceFile {
  std::string name;      // "resources/<rel>", for messages
  std::string resource;  // the resource path
  std::string kind;
  Json doc;
};

// Reads every resource file and sorts out the ones that cannot be used at all.
std::vector<ResourceFile> read_resources(const fs::path& root, ContentReport& report) {
  std::vector<ResourceFile> out;
  for (const fs::path& file : json_files(root, true)) {
    ResourceFile r;
    std::string rel = fs::relative(file, root).generic_string();
    r.name = "resources/" + printable(rel);      // for messages; a file name may hold anything
    // json_files takes only names with the extension ".json", so there are always five characters
    // to cut: "ui/button.json" becomes "ui/button".
    r.resource = rel.substr(0, rel.size() - 5);  // without ".json"
    if (!is_safe_resource_path(r.resource)) {
      report.errors.push_back(r.name + ": the file's path is not usable as a resource path");
      continue;
    }
    if (!read_json(file, r.name, r.doc, report.errors)) continue;
    // A document that is not an object is treated like one without 'kind' and gets the same
    // message.
    const Json* kind = r.doc.is_object() ? json_member(r.doc, "kind") : nullptr;
    if (!kind || !kind->is_string()) {
      report.errors.push_back(r.name +
                              ": 'kind' must name what the file holds (template, "
                              "animator_controller, clips or sprites)");
      continue;
    }
    r.kind = kind->get<std::string>();
    if (r.kind != "template" && r.kind != "animator_controller" && r.kind != "clips" &&
        r.kind != "sprites") {
      report.errors.push_back(r.name + ": unknown kind " + quote(r.kind));
      continue;
    }
    out.push_back(std::move(r));
  }
  return out;
}

// The clips and sprites that fields look up, as the game's run has them. Each file is
// checked in a scratch run of its own, so that what one check built is gone before the
// next begins (a file's includes may build many objects).
class Checkers {
 public:
  void add(const std::string& kind, Json body) { manifests_.push_back({kind, std::move(body)}); }
  // The new run is the current one while it lives.
  std::unique_ptr<Run> make() const {
    // Replays the manifests in the order the real run took them. The results are ignored because
    // load_manifest adds only bodies that the real run has already accepted.
    auto checker = std::make_unique<Run>();
    for (const auto& [kind, body] : manifests_) {
      if (kind == "clips")
        checker->audio().load_manifest(body);
      else
        checker->render().load_manifest(body);
    }
    return checker;
  }

 private:
  std::vector<std::pair<std::string, Json>> manifests_;
};

// A manifest is taken whole or not at all.
void load_manifest(Run& run, Checkers& checkers, const ResourceFile& r, ContentReport& report) {
  Json body = r.doc;
  // 'kind' only picks the loader and is not passed on to it. The body is a copy, so r.doc keeps
  // the member.
  body.erase("kind");
  std::string err =
      r.kind == "clips" ? run.audio().load_manifest(body) : run.render().load_manifest(body);
  if (!err.empty()) {
    report.errors.push_back(r.name + ": " + err);
    return;
  }
  checkers.add(r.kind, std::move(body));
  // Cuts the ten characters of "resources/", so "resources/audio/main.json" is listed as
  // "audio/main.json".
  report.manifests.push_back(r.name.substr(10));
}

void load_controller(Run& run, const ResourceFile& r, ContentReport& report) {
  Json body = r.doc;
  body.erase("kind");
  auto parsed = parse_controller(body, r.resource);
  // The parser gives either a message or a controller. A controller must pass both the parse and
  // the registration to be listed in the report.
  if (auto* err = std::get_if<std::string>(&parsed)) {
    report.errors.push_back(r.name + ": " + *err);
    return;
  }
  std::string err =
      run.animation().register_controller(r.resource, std::get<AnimatorController>(parsed));
  if (!err.empty()) {
    report.errors.push_back(r.name + ": " + err);
    return;
  }
  report.controllers.push_back(r.resource);
}

// Checks each template when it is first needed, so that templates may include each
// other whatever the order of their files; an include that comes back to a template
// still being checked is a loop.
class TemplateLibrary final : public TemplateSource {
 public:
  // The entries point into `resources`, so that vector must outlive the library and must not grow
  // or shrink meanwhile.
  TemplateLibrary(Run& run, const Checkers& checkers, std::vector<ResourceFile>& resources,
                  ContentReport& report)
      : run_(run), checkers_(checkers), report_(report) {
    for (ResourceFile& r : resources)
      if (r.kind == "template") {
        order_.push_back(r.resource);
        entries_.emplace(r.resource, Entry{&r, State::unchecked, nullptr});
      }
  }

  // The first pass checks every template, some of them early because another includes them. The
  // second lists those that passed, so the report follows the order of the files and not the order
  // of the checks.
  void check_all() {
    for (const std::string& path : order_) {
      std::string why;
      find_template(path, why);
    }
    for (const std::string& path : order_)
      if (auto& data = entries_.find(path)->second.data) {
        report_.templates.push_back(path);
        report_.template_set->add(path, data);
      }
  }

  // Returns the template's data, or null with the reason in `why`. The check gets this library as
  // its template source, so the includes of a template being checked come back into this method,
  // one stack entry deeper each time.
  std::shared_ptr<const SceneData> find_template(std::string_view path, std::string& why) override {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
      why = "unknown template " + quote(path);
      return nullptr;
    }
    Entry& e = it->second;
    if (e.state == State::unchecked) {
      // Every include nests a level, so a longer chain could never be built.
      if (stack_.size() >= static_cast<std::size_t>(ObjectBuilder::max_depth)) {
        // The state stays unchecked here, so the template is not refused for good: check_all still
        // reaches it with an empty stack.
        why = "templates include each other more than " + std::to_string(ObjectBuilder::max_depth) +
              " deep";
        return nullptr;
      }
      // Must be set before the parse, or an include that leads back here would start the same
      // check again without end.
      e.state = State::checking;
      stack_.push_back(it->first);
      {
        // The scratch run is the current one while it lives, so it has to end with this block,
        // before the template is registered in the real run.
        std::unique_ptr<Run> checker = checkers_.make();
        // Moves the document out of the resource file. That can happen only once, since no state
        // leads back to unchecked.
        e.data = SceneData::parse_json(e.file->name, std::move(e.file->doc),
                                       SceneData::Kind::template_tree, report_.errors,
                                       checker.get(), this);
      }
      stack_.pop_back();
      // A refusal is remembered as well, so the template's own messages are reported once however
      // many files include it.
      e.state = e.data ? State::checked : State::refused;
      if (e.data) e.data->register_template(run_, it->first);
    }
    switch (e.state) {
      case State::checked:
        return e.data;
      case State::checking: {
        std::string chain;
        // Starts the chain at this template and leaves out those that only led to it: if a
        // includes b, b includes c and c includes b, the message reads "b -> c -> b".
        auto from = std::find(stack_.begin(), stack_.end(), it->first);
        for (; from != stack_.end(); ++from) chain += printable(*from) + " -> ";
        why = "template " + quote(path) + " includes itself: " + chain + printable(path);
        return nullptr;
      }
      default:
        why = "template " + quote(path) + " is refused (its own messages say why)";
        return nullptr;
    }
  }

 private:
  enum class State { unchecked, checking, checked, refused };
  struct Entry {
    ResourceFile* file;
    State state = State::unchecked;
    std::shared_ptr<const SceneData> data;
  };
  Run& run_;
  const Checkers& checkers_;
  ContentReport& report_;
  std::vector<std::string> order_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> stack_;
};

}  // namespace

// A folder that cannot be used gives a report with one error and a template set that is empty but
// not null.
ContentReport load_content(Run& run, const fs::path& dir) {
  ContentReport report;
  report.template_set = std::make_shared<TemplateSet>();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    report.errors.push_back(printable(dir.string(), 200) + ": not a content folder");
  } else {
    read_content_manifest(dir / "content.json", report);
    std::vector<ResourceFile> resources = read_resources(dir / "resources", report);
    {
      Checkers checkers;
      for (const ResourceFile& r : resources)
        if (r.kind == "clips" || r.kind == "sprites") load_manifest(run, checkers, r, report);
      for (const ResourceFile& r : resources)
        if (r.kind == "animator_controller") load_controller(run, r, report);
      // Built after the manifests are in `checkers`, because each check copies them from there,
      // and kept until the scenes are read, because they look up their includes in it.
      TemplateLibrary templates(run, checkers, resources, report);
      templates.check_all();
      for (const fs::path& file : json_files(dir / "scenes", false)) {
        std::unique_ptr<Run> checker = checkers.make();
        auto data =
            SceneData::read_file(file, "scenes/" + printable(file.filename().string()),
                                 SceneData::Kind::scene, report.errors, checker.get(), &templates);
        // Ends the scratch run before the scene is registered, so that it is no longer the current
        // run when the real one is changed.
        checker.reset();
        if (!data) continue;
        // The scene's name is the file name without its last extension: "town.json" gives "town".
        std::string scene = file.stem().string();
        data->register_scene(run, scene);
        report.scenes.push_back(scene);
      }
    }
    // first_scene is empty when content.json gave no usable name, and then there is nothing to
    // look for. A scene that was refused counts as not loaded.
    if (!report.first_scene.empty() && std::find(report.scenes.begin(), report.scenes.end(),
                                                 report.first_scene) == report.scenes.end())
      report.errors.push_back("content.json: first scene " + quote(report.first_scene) +
                              " is not among the loaded scenes");
  }
  for (const std::string& e : report.errors) run.log().error(e);
  return report;
}

}  // namespace platform
