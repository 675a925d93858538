/*
 * Reads an Arg as the type an operation takes, testing which alternative is held, so a mismatched
 * kind gives zero, empty text or null and does not throw.
 */
#include "platform/core/arg.h"

namespace platform {

const char* arg_kind_name(ArgKind kind) {
  switch (kind) {
    case ArgKind::none:
      return "none";
    case ArgKind::integer:
      return "int";
    case ArgKind::real:
      return "float";
    case ArgKind::text:
      return "text";
    case ArgKind::object:
      return "object";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

int arg_as_int(const Arg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  return 0;
}

float arg_as_float(const Arg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  return 0.0f;
}

std::string arg_as_text(const Arg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return {};
}

Object* arg_as_object(const Arg& arg) {
  if (auto* r = std::get_if<Ref<Object>>(&arg)) return r->get();
  return nullptr;
}

}  // namespace platform
