/*
 * Fills a material from nested YAML maps, kind first and then name, passing values through the
 * colour and float codecs and pictures through the image library. Values are added to what the
 * material already holds, and those read before a failure stay in it.
 */
#include "engine/render/material_field.h"

#include "engine/render/image_library.h"

namespace engine {

void FieldCodec<Material>::Read(const YAML::Node& n, Material& v, LoadContext& c) {
  if (!n.IsMap()) return c.Fail(n, "expected a map of colours, floats and textures");
  for (const auto& entry : n) {
    const std::string kind = entry.first.Scalar();
    const YAML::Node& values = entry.second;
    // Checked before the values, so a misspelt kind is reported at its own key.
    if (kind != "colours" && kind != "floats" && kind != "textures")
      return c.Fail(entry.first, "no '" + kind + "' in a material");
    if (!values.IsMap()) return c.Fail(values, "expected a map of names to values");
    for (const auto& value : values) {
      const std::string name = value.first.Scalar();
      if (kind == "colours") {
        Color colour;
        FieldCodec<Color>::Read(value.second, colour, c);
        v.SetColour(name, colour.Vec());
      } else if (kind == "textures") {
        // Pictures are shared and kept for the run, so the material may borrow them.
        const Image* picture = ImageLibrary::Get().Find(value.second.Scalar());
        // A null is refused here, so a texture stored by this reader points at a picture.
        if (!picture) return c.Fail(value.second, "no picture '" + value.second.Scalar() + "'");
        v.SetTexture(name, picture);
      } else {
        float number = 0;
        FieldCodec<float>::Read(value.second, number, c);
        v.SetFloat(name, number);
      }
    }
  }
}

}  // namespace engine
