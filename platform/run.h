#pragma once
// Short include for the run, the object model and the components.
#include "platform/core/run.h"
