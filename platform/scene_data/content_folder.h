#pragma once
// Loads a content folder into a run:
//   content.json          {"first_scene": "<scene name>"}
//   scenes/<name>.json    each registered as the scene <name>
//   resources/**.json     by their "kind": "clips" (the audio clip manifest),
//                         "sprites" (the sprite manifest), "animator_controller", or
//                         "template"; a controller or template is registered under its
//                         resource path, the file's path below resources/ without ".json"
// Manifests and controllers load first, so that the scenes' and templates' checks
// find the clips and sprites they name. A refused file is logged and left out
// whole; everything else still loads.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Run;
class TemplateSet;

struct ContentReport {
  std::vector<std::string> errors;
  std::string first_scene;
  std::vector<std::string> scenes;
  std::vector<std::string> templates;    // resource paths
  std::vector<std::string> controllers;  // resource paths
  // The templates that passed, for tools that read what the scenes include (never null).
  std::shared_ptr<TemplateSet> template_set;
  std::vector<std::string> manifests;  // files, below resources/
  bool ok() const { return errors.empty(); }
};

// `run` should be the current run (the one being played or tested).
ContentReport load_content(Run& run, const std::filesystem::path& dir);

}  // namespace platform
