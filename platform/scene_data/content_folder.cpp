#include "platform/scene_data/content_folder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/animation/animation_system.h"
#include "platform/animation/controller_json.h"
#include "platform/audio/audio_system.h"
#include "platform/core/resource_path.h"
#include "platform/core/run.h"
#include "platform/render/render_system.h"
#include "platform/scene_data/json_text.h"
#include "platform/scene_data/scene_data.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> json_files(const fs::path& dir, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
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
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "first_scene")
      report.errors.push_back(name + ": unknown field '" + it.key() + "'");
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
    r.name = "resources/" + rel;
    r.resource = rel.substr(0, rel.size() - 5);  // without ".json"
    if (!is_safe_resource_path(r.resource)) {
      report.errors.push_back(r.name + ": the file's path is not usable as a resource path");
      continue;
    }
    if (!read_json(file, r.name, r.doc, report.errors)) continue;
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
      report.errors.push_back(r.name + ": unknown kind '" + r.kind + "'");
      continue;
    }
    out.push_back(std::move(r));
  }
  return out;
}

// Manifests go into the game's run and into the checking run alike.
void load_manifest(Run& run, Run& checker, const ResourceFile& r, ContentReport& report) {
  Json body = r.doc;
  body.erase("kind");
  std::string err = r.kind == "clips" ? checker.audio().load_manifest(body)
                                      : checker.render().load_manifest(body);
  if (!err.empty()) {
    report.errors.push_back(r.name + ": " + err);
    return;
  }
  if (r.kind == "clips")
    run.audio().load_manifest(body);
  else
    run.render().load_manifest(body);
  report.manifests.push_back(r.name.substr(10));
}

void load_controller(Run& run, const ResourceFile& r, ContentReport& report) {
  Json body = r.doc;
  body.erase("kind");
  auto parsed = parse_controller(body, r.resource);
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

}  // namespace

ContentReport load_content(Run& run, const fs::path& dir) {
  ContentReport report;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    report.errors.push_back(dir.string() + ": not a content folder");
  } else {
    read_content_manifest(dir / "content.json", report);
    std::vector<ResourceFile> resources = read_resources(dir / "resources", report);
    {
      // Files are checked here, with the registries as the game's run will have them;
      // it is the current run until the checks are done.
      Run checker;
      for (const ResourceFile& r : resources)
        if (r.kind == "clips" || r.kind == "sprites") load_manifest(run, checker, r, report);
      for (const ResourceFile& r : resources)
        if (r.kind == "animator_controller") load_controller(run, r, report);
      for (ResourceFile& r : resources) {
        if (r.kind != "template") continue;
        if (auto data =
                SceneData::parse_json(r.name, std::move(r.doc), SceneData::Kind::template_tree,
                                      report.errors, &checker)) {
          data->register_template(run, r.resource);
          report.templates.push_back(r.resource);
        }
      }
      for (const fs::path& file : json_files(dir / "scenes", false)) {
        auto data = SceneData::read_file(file, "scenes/" + file.filename().string(),
                                         SceneData::Kind::scene, report.errors, &checker);
        if (!data) continue;
        std::string scene = file.stem().string();
        data->register_scene(run, scene);
        report.scenes.push_back(scene);
      }
    }
    if (!report.first_scene.empty() && std::find(report.scenes.begin(), report.scenes.end(),
                                                 report.first_scene) == report.scenes.end())
      report.errors.push_back("content.json: first scene '" + report.first_scene +
                              "' is not among the loaded scenes");
  }
  for (const std::string& e : report.errors) run.log().error(e);
  return report;
}

}  // namespace platform
