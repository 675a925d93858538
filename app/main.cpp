#include <cstdio>

#include "platform/core/run.h"

int main() {
  platform::Run run;
  run.run_frames(1);
  std::puts("murkmoor: no content yet; ran one empty frame");
  return 0;
}
