#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A type's name as written in the code, namespaces included ("engine::ServiceFade").
std::string FullTypeName(const std::type_info& type);

}  // namespace engine
