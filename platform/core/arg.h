#pragma once
// The one argument a named operation can take: none, int, float, text or object.
#include <string>
#include <variant>

#include "platform/core/ref.h"

namespace platform {

class Object;

using Arg = std::variant<std::monostate, int, float, std::string, Ref<Object>>;

enum class ArgKind { none, integer, real, text, object };

const char* arg_kind_name(ArgKind kind);

// Converts an argument to what an operation takes; an int feeds a float and the
// reverse rounds toward zero, a missing argument gives the type's empty value.
int arg_as_int(const Arg& arg);
float arg_as_float(const Arg& arg);
std::string arg_as_text(const Arg& arg);
Object* arg_as_object(const Arg& arg);

}  // namespace platform
