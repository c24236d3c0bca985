/*
 * Turns caught exceptions into one line of text and writes it to the error log. Both LogException
 * forms build a CatchedException just for its message; nothing is thrown on to the caller.
 */
#include "framework/core/catched_exception.h"

#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/core/type_name.h"

namespace engine {
namespace {

// "engine::Foo<ns::Bar>" reads "Foo<ns::Bar>": only the namespaces before the type's own name go.
std::string WithoutNamespace(const std::string& name) {
  // In "engine::Foo<ns::Bar>" the '<' is at 11, so the search sees "engine::Foo", finds "::" at 6
  // and keeps the text from 8. Without a '<', npos makes the head the whole name.
  const size_t template_start = name.find('<');
  const std::string_view head = std::string_view(name).substr(0, template_start);
  const size_t last = head.rfind("::");
  return last == std::string_view::npos ? name : name.substr(last + 2);
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, TypeName(e), e.what())) {}

CatchedException::CatchedException(std::string_view prefix)
    : std::runtime_error(fmt::format("{} unknown - ", prefix)) {}

std::string CatchedException::TypeName(const std::exception& e) {
  // typeid on a reference to a polymorphic class gives the thrown object's own type, not
  // std::exception.
  return WithoutNamespace(FullTypeName(typeid(e)));
}

namespace Utils {

void LogException(const std::exception& e, std::string_view prefix) {
  Log::Error(CatchedException(prefix, e).what());
}

void LogException(const std::exception_ptr& e, std::string_view prefix) {
  // Rethrowing a null exception_ptr is undefined, so it is left out here.
  if (!e) return;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& caught) {
    LogException(caught, prefix);
  } catch (...) {
    Log::Error(CatchedException(prefix).what());
  }
}

}  // namespace Utils
}  // namespace engine
