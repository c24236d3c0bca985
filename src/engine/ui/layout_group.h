#pragma once
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/field_codec.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

// Places the active children of its object, overriding their own anchors: padding inside the
// rectangle (left, right, top, bottom), spacing between children, where the block of children
// sits (ChildAlignment), and whether children are stretched to the space (control child size)
// or keep their own size. Children come in tree order, first at the top or left.
class LayoutGroup : public Component {
 public:
  glm::vec4 Padding{0};  // left, right, top, bottom
  TextAnchor ChildAlignment = TextAnchor::kUpperLeft;

  // Rectangles for children of these sizes inside `rect` (all in the object's units).
  virtual void Arrange(const UiRect& rect, std::span<const glm::vec2> sizes,
                       std::vector<UiRect>& out) const = 0;
  // The size the group wants for children of these sizes (for a content size fitter).
  virtual glm::vec2 Preferred(std::span<const glm::vec2> sizes) const = 0;

 protected:
  // Where a block of this size sits inside the padded rectangle.
  glm::vec2 BlockCorner(const UiRect& rect, glm::vec2 block) const;
  UiRect Inner(const UiRect& rect) const;
};

// Children side by side (horizontal) or one above another (vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing = 0;
  bool ControlChildWidth = false;
  bool ControlChildHeight = false;

  void Arrange(const UiRect& rect, std::span<const glm::vec2> sizes, std::vector<UiRect>& out) const override;
  glm::vec2 Preferred(std::span<const glm::vec2> sizes) const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  template <class T, class D>
  static void DescribeLinear(D& d) {
    d.Field("Padding", &T::Padding);
    d.Field("Spacing", &T::Spacing);
    d.Field("ChildAlignment", &T::ChildAlignment);
    d.Field("ControlChildWidth", &T::ControlChildWidth);
    d.Field("ControlChildHeight", &T::ControlChildHeight);
  }

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
  template <class D>
  static void Describe(D& d) {
    DescribeLinear<HorizontalLayoutGroup>(d);
  }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
  template <class D>
  static void Describe(D& d) {
    DescribeLinear<VerticalLayoutGroup>(d);
  }
};

// Children in cells of one size, row by row from the top left. Columns is the column count;
// 0 fits as many as the width takes.
class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 CellSize{100};
  glm::vec2 Spacing{0};
  int Columns = 0;

  void Arrange(const UiRect& rect, std::span<const glm::vec2> sizes, std::vector<UiRect>& out) const override;
  glm::vec2 Preferred(std::span<const glm::vec2> sizes) const override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Padding", &GridLayoutGroup::Padding);
    d.Field("CellSize", &GridLayoutGroup::CellSize);
    d.Field("Spacing", &GridLayoutGroup::Spacing);
    d.Field("ChildAlignment", &GridLayoutGroup::ChildAlignment);
    d.Field("Columns", &GridLayoutGroup::Columns);
  }

 private:
  int ColumnsFor(float width, std::size_t count) const;
};

}  // namespace engine::ui
