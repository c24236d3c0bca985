#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The platform classes that Device::CallStatic reaches, by class and method name. Stand-ins
// for a phone's own services register here.
class PluginRegistry {
 public:
  using Handler = std::function<std::string(const std::vector<std::string>& args)>;
  // A later registration of the same class and method replaces the earlier one.
  void RegisterPlugin(std::string_view class_name, std::string_view method, Handler handler);
  // The handler's answer, or "" with ok = false when the class or method is unknown.
  std::string Call(std::string_view class_name, std::string_view method, const std::vector<std::string>& args,
                   bool& ok) const;

 private:
  std::map<std::pair<std::string, std::string>, Handler, std::less<>> handlers_;
};

}  // namespace platform
