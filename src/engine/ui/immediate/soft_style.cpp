/*
 * Writes a rounded, borderless look into an ImGui style, with its colours built from five palette
 * entries. Rgb unpacks an entry and Mix blends two of them, so changing a palette constant carries
 * through to the shades derived from it. The style is changed in place, and fields not set here
 * keep the values they came with.
 */
#include "engine/ui/immediate/soft_style.h"

#include <cstdint>

#include <imgui.h>

namespace engine::ui {
namespace {

// Packed as red, green, blue from the high byte down, with no alpha; opacity is given where a
// colour is used.
constexpr std::uint32_t kCream = 0xFFF0D8;
constexpr std::uint32_t kPlum = 0x86407C;
constexpr std::uint32_t kTeal = 0x2FA0A4;
constexpr std::uint32_t kNight = 0x171A55;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Scales bytes to the 0 to 1 range ImGui expects: kTeal's red byte 0x2F is 47, which gives about
// 0.18.
ImVec4 Rgb(std::uint32_t rgb, float alpha = 1) {
  return {float(rgb >> 16 & 0xFF) / 255.0f, float(rgb >> 8 & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
          alpha};
}

// A mix of two palette colours, `t` of the way from a to b.
ImVec4 Mix(std::uint32_t a, std::uint32_t b, float t, float alpha = 1) {
  // Only the colour is blended, while alpha is taken as given. A mix of teal and white at 0.2
  // moves red from 0.18 to about 0.35.
  const ImVec4 x = Rgb(a), y = Rgb(b);
  return {x.x + (y.x - x.x) * t, x.y + (y.y - x.y) * t, x.z + (y.z - x.z) * t, alpha};
}

}  // namespace

void ApplySoftStyle(ImGuiStyle& style) {
  constexpr float kPanelRounding = 14;  // pixels
  constexpr float kControlRounding = 9;
  style.WindowRounding = kPanelRounding;
  style.ChildRounding = kControlRounding;
  style.PopupRounding = kControlRounding;
  style.FrameRounding = kControlRounding;
  style.GrabRounding = kControlRounding;
  style.ScrollbarRounding = kControlRounding;
  style.TabRounding = kControlRounding;
  style.WindowPadding = {14, 12};
  style.FramePadding = {10, 6};
  style.ItemSpacing = {10, 8};
  // Without these borders, panels and controls stand out by colour alone. The border colours below
  // still serve borders whose size is not set here.
  style.WindowBorderSize = 0;
  style.FrameBorderSize = 0;
  style.PopupBorderSize = 0;
  style.WindowTitleAlign = {0.5f, 0.5f};

  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = Rgb(kNight);
  c[ImGuiCol_TextDisabled] = Mix(kNight, kCream, 0.55f);
  c[ImGuiCol_WindowBg] = Rgb(kCream);
  // Alpha 0 lets the window's cream show through child areas.
  c[ImGuiCol_ChildBg] = Rgb(kCream, 0);
  c[ImGuiCol_PopupBg] = Rgb(kCream);
  c[ImGuiCol_Border] = Mix(kPlum, kCream, 0.6f);
  c[ImGuiCol_BorderShadow] = Rgb(kNight, 0);
  c[ImGuiCol_FrameBg] = Rgb(kWhite);
  // Fields start white and take on more teal as they are hovered and then pressed: 20 percent,
  // then 35.
  c[ImGuiCol_FrameBgHovered] = Mix(kTeal, kWhite, 0.8f);
  c[ImGuiCol_FrameBgActive] = Mix(kTeal, kWhite, 0.65f);
  // The title bar has the same plum with and without focus, so it does not tell which window is
  // active.
  c[ImGuiCol_TitleBg] = Rgb(kPlum);
  c[ImGuiCol_TitleBgActive] = Rgb(kPlum);
  c[ImGuiCol_TitleBgCollapsed] = Rgb(kPlum, 0.8f);
  c[ImGuiCol_MenuBarBg] = Mix(kPlum, kCream, 0.8f);
  c[ImGuiCol_ScrollbarBg] = Rgb(kCream, 0);
  c[ImGuiCol_ScrollbarGrab] = Mix(kPlum, kCream, 0.5f);
  c[ImGuiCol_ScrollbarGrabHovered] = Mix(kPlum, kCream, 0.3f);
  c[ImGuiCol_ScrollbarGrabActive] = Rgb(kPlum);
  c[ImGuiCol_CheckMark] = Rgb(kTeal);
  c[ImGuiCol_SliderGrab] = Rgb(kTeal);
  c[ImGuiCol_SliderGrabActive] = Mix(kTeal, kNight, 0.3f);
  c[ImGuiCol_Button] = Rgb(kTeal);
  // Hovering lightens the button and pressing darkens it, so the two states differ from rest in
  // opposite directions.
  c[ImGuiCol_ButtonHovered] = Mix(kTeal, kWhite, 0.2f);
  c[ImGuiCol_ButtonActive] = Mix(kTeal, kNight, 0.3f);
  // The share of cream falls from 0.7 to 0.5 to 0.35, so headers deepen towards plum as they are
  // hovered and pressed.
  c[ImGuiCol_Header] = Mix(kPlum, kCream, 0.7f);
  c[ImGuiCol_HeaderHovered] = Mix(kPlum, kCream, 0.5f);
  c[ImGuiCol_HeaderActive] = Mix(kPlum, kCream, 0.35f);
  c[ImGuiCol_Separator] = Mix(kPlum, kCream, 0.6f);
  c[ImGuiCol_SeparatorHovered] = Rgb(kTeal);
  c[ImGuiCol_SeparatorActive] = Rgb(kTeal);
  c[ImGuiCol_ResizeGrip] = Mix(kPlum, kCream, 0.6f);
  c[ImGuiCol_ResizeGripHovered] = Rgb(kTeal);
  c[ImGuiCol_ResizeGripActive] = Rgb(kTeal);
  c[ImGuiCol_Tab] = Mix(kPlum, kCream, 0.6f);
  c[ImGuiCol_TabHovered] = Rgb(kTeal);
  c[ImGuiCol_TabActive] = Rgb(kPlum);
  c[ImGuiCol_TabUnfocused] = Mix(kPlum, kCream, 0.7f);
  c[ImGuiCol_TabUnfocusedActive] = Mix(kPlum, kCream, 0.4f);
  c[ImGuiCol_PlotLines] = Rgb(kPlum);
  c[ImGuiCol_PlotLinesHovered] = Rgb(kTeal);
  c[ImGuiCol_PlotHistogram] = Rgb(kTeal);
  c[ImGuiCol_PlotHistogramHovered] = Rgb(kPlum);
  c[ImGuiCol_TableHeaderBg] = Mix(kPlum, kCream, 0.75f);
  c[ImGuiCol_TableBorderStrong] = Mix(kPlum, kCream, 0.5f);
  c[ImGuiCol_TableBorderLight] = Mix(kPlum, kCream, 0.75f);
  c[ImGuiCol_TableRowBg] = Rgb(kWhite, 0);
  // Every other row gets a faint white wash over the cream, while plain rows stay clear.
  c[ImGuiCol_TableRowBgAlt] = Rgb(kWhite, 0.4f);
  c[ImGuiCol_TextSelectedBg] = Rgb(kTeal, 0.35f);
  c[ImGuiCol_DragDropTarget] = Rgb(kTeal);
  c[ImGuiCol_NavHighlight] = Rgb(kTeal);
  c[ImGuiCol_NavWindowingHighlight] = Rgb(kCream, 0.7f);
  c[ImGuiCol_NavWindowingDimBg] = Rgb(kNight, 0.2f);
  c[ImGuiCol_ModalWindowDimBg] = Rgb(kNight, 0.35f);
}

}  // namespace engine::ui
