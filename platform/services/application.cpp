/*
 * Records requests to open an address or to quit, and writes each one to the run's log and trace
 * without acting on it.
 */
#include "platform/services/application.h"

#include "platform/core/run.h"

namespace platform {

Application::Application(Run& run) : run_(run) {}

void Application::open_url(const std::string& url) {
  urls_.push_back(url);
  run_.log().info("application: open url " + url);
  run_.log().trace("url", url);
}

void Application::request_quit() {
  ++quit_requests_;
  run_.log().info("application: quit requested");
  run_.log().trace("quit", "quit requested");
}

}  // namespace platform
