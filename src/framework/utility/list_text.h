#pragma once
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine::Utils {

// Debug text of a list: "Length = N", then one line per element, "index:\ttext".
template <class T>
std::string ConvertToString(const std::vector<T>& list) {
  std::string out = fmt::format("Length = {}\n", list.size());
  for (size_t i = 0; i < list.size(); ++i) out += fmt::format("{}:\t{}\n", i, list[i]);
  return out;
}

// A new list of the items followed by the element.
template <class T>
std::vector<T> CopyAndAddToEnd(const std::vector<T>& list, T element) {
  std::vector<T> out;
  out.reserve(list.size() + 1);
  out.insert(out.end(), list.begin(), list.end());
  out.push_back(std::move(element));
  return out;
}

}  // namespace engine::Utils
