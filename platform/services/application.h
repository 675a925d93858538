#pragma once
// The application around the game: opening a web or store address, quitting, and
// what kind of device it runs on. Nothing is opened and nothing exits here; the
// requests are recorded for the run loop and tests.
#include <string>
#include <vector>

namespace platform {

class Run;

class Application {
 public:
  explicit Application(Run& run);

  void open_url(const std::string& url);
  const std::vector<std::string>& opened_urls() const { return urls_; }

  // The run loop of the executable stops when it sees the request.
  void request_quit();
  bool quit_requested() const { return quit_requests_ > 0; }
  int quit_requests() const { return quit_requests_; }

  std::string platform_name() const { return "Android"; }
  bool is_mobile() const { return true; }

 private:
  Run& run_;
  std::vector<std::string> urls_;
  int quit_requests_ = 0;
};

}  // namespace platform
