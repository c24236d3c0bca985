/*
 * Holds one table of 32 layer names for the whole program, built on first use and shared by all
 * the methods through Names(). A layer's number is its index there, and also the bit that Mask
 * sets.
 */
#include "engine/scene/layers.h"

namespace engine {
namespace {

std::array<std::string, 32> Defaults() {
  std::array<std::string, 32> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = Defaults();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match slot 3.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < 32; ++i)
    if (n[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerName(int layer) {
  // Static, so that a reference to it can be returned for a number out of range.
  static const std::string none;
  return layer >= 0 && layer < 32 ? Names()[layer] : none;
}

void Layers::Define(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

void Layers::Reset() { Names() = Defaults(); }

}  // namespace engine
