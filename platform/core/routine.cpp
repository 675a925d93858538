#include "platform/core/routine.h"

#include <cstdio>
#include <exception>

namespace platform {

void Routine::promise_type::unhandled_exception() {
  // Game code does not throw; one that does is a bug worth stopping on.
  std::fputs("murkmoor: exception escaped a routine\n", stderr);
  std::terminate();
}

}  // namespace platform
