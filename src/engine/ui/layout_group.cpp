/*
 * Turns a list of child sizes into rectangles inside a group's own rectangle, or into the size the
 * group would like to have. Arrange treats the children as one block: it sizes the block, has
 * BlockCorner align it within the padding, then walks the children from the block's first edge.
 * Rectangles are anchored at their lower left with y upwards, so vertical runs count down from a
 * top edge.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Padding.w, the bottom, moves the origin because y grows upwards; the top padding only takes
// height away.
UiRect LayoutGroup::Inner(const UiRect& rect) const {
  return {rect.x + Padding.x, rect.y + Padding.w, rect.width - Padding.x - Padding.y,
          rect.height - Padding.z - Padding.w};
}

// Reads ChildAlignment as a 3 by 3 grid in row order, so the enum's order matters. Value 5 gives
// column 1.0 and row 0.5: a block 40 wide in an inner width of 100 starts 60 in and is centred
// vertically.
glm::vec2 LayoutGroup::BlockCorner(const UiRect& rect, glm::vec2 block) const {
  const UiRect inner = Inner(rect);
  const float column = static_cast<float>(static_cast<int>(ChildAlignment) % 3) * 0.5f;
  const float row = static_cast<float>(static_cast<int>(ChildAlignment) / 3) * 0.5f;
  // Row 0 is the top: the block's top meets the inner top.
  return {inner.x + (inner.width - block.x) * column, inner.Top() - block.y - (inner.height - block.y) * row};
}

void LinearLayoutGroup::Arrange(const UiRect& rect, std::span<const glm::vec2> sizes,
                                std::vector<UiRect>& out) const {
  out.clear();
  if (sizes.empty()) return;
  const UiRect inner = Inner(rect);
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  const bool control_main = vertical_ ? ControlChildHeight : ControlChildWidth;
  const bool control_cross = vertical_ ? ControlChildWidth : ControlChildHeight;
  // The empty case must have returned by now, since size() - 1 is unsigned and would wrap.
  const float gaps = Spacing * static_cast<float>(sizes.size() - 1);
  // An inner width of 320 with three children and Spacing 10 leaves 300, so each gets 100.
  const float share = (inner.Size()[main] - gaps) / static_cast<float>(sizes.size());

  std::vector<glm::vec2> placed(sizes.begin(), sizes.end());
  glm::vec2 block{0};
  for (glm::vec2& s : placed) {
    // Gaps wider than the space would make the share negative; such children collapse to zero
    // instead.
    if (control_main) s[main] = std::max(0.0f, share);
    if (control_cross) s[cross] = inner.Size()[cross];
    block[main] += s[main];
    block[cross] = std::max(block[cross], s[cross]);
  }
  block[main] += gaps;
  const glm::vec2 corner = BlockCorner(rect, block);
  // Aligns each child within the block's thickness. Rows are numbered from the top but y grows
  // upwards, so the row is flipped: row 0 gives 1, the upper edge.
  const float cross_align = static_cast<float>(vertical_ ? static_cast<int>(ChildAlignment) % 3
                                                         : 2 - static_cast<int>(ChildAlignment) / 3) *
                            0.5f;
  float along = vertical_ ? corner.y + block.y : corner.x;  // vertical groups run downwards
  for (const glm::vec2& s : placed) {
    glm::vec2 at;
    if (vertical_) {
      // Steps down by the height first, because a rectangle is stored by its bottom edge.
      along -= s.y;
      at = {corner.x + (block.x - s.x) * cross_align, along};
      along -= Spacing;
    } else {
      at = {along, corner.y + (block.y - s.y) * cross_align};
      along += s.x + Spacing;
    }
    out.push_back({at.x, at.y, s.x, s.y});
  }
}

glm::vec2 LinearLayoutGroup::Preferred(std::span<const glm::vec2> sizes) const {
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  glm::vec2 total{0};
  for (const glm::vec2& s : sizes) {
    total[main] += s[main];
    total[cross] = std::max(total[cross], s[cross]);
  }
  if (!sizes.empty()) total[main] += Spacing * static_cast<float>(sizes.size() - 1);
  return total + glm::vec2(Padding.x + Padding.y, Padding.z + Padding.w);
}

// n cells need n * cell + (n - 1) * spacing, hence the extra Spacing.x on the width: 320 wide with
// cells of 100 and spacing 10 gives 330 / 110 = 3. A fitted count stays between 1 and the number
// of children; a fixed Columns may exceed it.
int GridLayoutGroup::ColumnsFor(float width, std::size_t count) const {
  if (Columns > 0) return Columns;
  const int fit = static_cast<int>(std::floor((width + Spacing.x) / std::max(1e-3f, CellSize.x + Spacing.x)));
  return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

void GridLayoutGroup::Arrange(const UiRect& rect, std::span<const glm::vec2> sizes,
                              std::vector<UiRect>& out) const {
  out.clear();
  if (sizes.empty()) return;
  const int columns = ColumnsFor(Inner(rect).width, sizes.size());
  const int count = static_cast<int>(sizes.size());
  // A fixed Columns larger than the child count must not widen the block, or alignment would count
  // empty cells.
  const int used_columns = std::min(columns, count);
  // Rounds up, so 7 children in 3 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 block{used_columns * CellSize.x + (used_columns - 1) * Spacing.x,
                        rows * CellSize.y + (rows - 1) * Spacing.y};
  const glm::vec2 corner = BlockCorner(rect, block);
  for (int i = 0; i < count; ++i) {
    const int column = i % columns, row = i / columns;
    const float x = corner.x + static_cast<float>(column) * (CellSize.x + Spacing.x);
    const float top = corner.y + block.y - static_cast<float>(row) * (CellSize.y + Spacing.y);
    out.push_back({x, top - CellSize.y, CellSize.x, CellSize.y});
  }
}

glm::vec2 GridLayoutGroup::Preferred(std::span<const glm::vec2> sizes) const {
  const int count = static_cast<int>(sizes.size());
  // No width is known here, so Columns 0 asks for one row holding all the children.
  const int columns = std::min(Columns > 0 ? Columns : std::max(1, count), std::max(1, count));
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  return {columns * CellSize.x + std::max(0, columns - 1) * Spacing.x + Padding.x + Padding.y,
          rows * CellSize.y + std::max(0, rows - 1) * Spacing.y + Padding.z + Padding.w};
}

}  // namespace engine::ui
