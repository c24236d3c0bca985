#pragma once
#include "framework/ui/service_fade.h"

namespace engine::Linker {

// The curtain as the template "FadeScreen" carries it: its opacity is the object's canvas group,
// its colour the object's graphic.
class ServiceFade : public engine::ServiceFade {
 protected:
  float Opacity() const override;
  void SetOpacity(float alpha) override;
  Color SurfaceColor() const override;
  void SetSurfaceColor(Color color) override;
};

}  // namespace engine::Linker
