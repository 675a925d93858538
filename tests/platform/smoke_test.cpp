#include <gtest/gtest.h>

#include "platform/core/run.h"

TEST(Run, StepsAnEmptyFrame) {
  platform::Run run;
  run.step();
  EXPECT_EQ(run.frame_count(), 1);
}
