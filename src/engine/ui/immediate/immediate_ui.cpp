/*
 * Runs one ImGui context through a frame: NewFrame feeds it input, RaiseDraw lets subscribers
 * issue controls, Render closes the frame and notes where its windows lie, and Collect hands over
 * the triangles. The awake and rendered flags gate these steps, so without a subscriber they
 * return early and no context is created. WantsPointer answers from what the last Render noted,
 * since the windows of the coming frame are not known yet.
 */
#include "engine/ui/immediate/immediate_ui.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>
#include <exception>
#include <utility>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/resources/resources.h"
#include "engine/ui/immediate/draw_data_triangles.h"
#include "engine/ui/immediate/soft_style.h"
#include "platform/platform.h"

namespace engine::ui {
namespace {

// The context needs time to move on every frame, also the clock's first.
constexpr float kMinDelta = 1e-4f;  // seconds

using platform::Key;
// The engine's key number doubles as the index into KeysDown: Start writes it to KeyMap and
// FeedInput sets the state under it, so both must go by this table.
constexpr std::array<std::pair<ImGuiKey, Key>, 8> kKeys{{
    {ImGuiKey_Escape, Key::Back},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
}};

void LogRecovery(void*, const char* what, ...) { Log::Warning(fmt::format("immediate ui: {}", what)); }

}  // namespace

ImmediateUi& ImmediateUi::Get() {
  static ImmediateUi ui;
  return ui;
}

ImmediateUi::~ImmediateUi() {
  if (context_) ImGui::DestroyContext(context_);
}

// Runs on the first frame that has a subscriber, and again on the first such frame after Reset.
void ImmediateUi::Start() {
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // windows start where the code puts them, every run alike
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  for (const auto& [imgui_key, key] : kKeys) io.KeyMap[imgui_key] = static_cast<int>(key);
  ApplySoftStyle(ImGui::GetStyle());

  ImFontAtlas& fonts = *io.Fonts;
  game_font_ = false;
  if (std::optional<std::string> bytes = Resources::ReadText(kFontPath)) {
    font_bytes_ = std::move(*bytes);
    ImFontConfig config;
    // The bytes belong to font_bytes_, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    // The renderer mipmaps every image: glyphs drawn texel for pixel stay on its sharpest level.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    std::snprintf(config.Name, sizeof config.Name, "%s", kFontPath);
    game_font_ = fonts.AddFontFromMemoryTTF(font_bytes_.data(), static_cast<int>(font_bytes_.size()),
                                            kFontPixels, &config) != nullptr &&
                 fonts.Build();
  }
  if (!game_font_) {
    Log::Warning(fmt::format("immediate ui: no usable {}; the built-in font stands in", kFontPath));
    // Drops what the failed attempt may have added before the built-in font goes in.
    fonts.Clear();
    fonts.AddFontDefault();
    fonts.Build();
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  atlas_ = Image(width, height);
  std::memcpy(atlas_.MutableData(), pixels, static_cast<std::size_t>(width) * height * 4);
  // The address of atlas_ serves as the texture id, which AppendDrawData casts back to an Image.
  // ImGui's own pixels can go once they are copied.
  fonts.SetTexID(&atlas_);
  fonts.ClearTexData();
}

void ImmediateUi::NewFrame(glm::ivec2 screen, float real_delta, const Input& input) {
  // Settled once per frame: if the layer sleeps, a first handler added after this waits for the
  // next NewFrame.
  awake_ = !draw_.Empty();
  rendered_ = false;
  if (!awake_) {
    windows_.clear();
    holds_pointer_ = false;
    return;
  }
  if (!context_) Start();
  ImGui::SetCurrentContext(context_);
  screen_ = glm::max(screen, glm::ivec2(0));
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(screen_.x), static_cast<float>(screen_.y));
  io.DeltaTime = std::max(real_delta, kMinDelta);
  FeedInput(input);
  ImGui::NewFrame();
}

// The context polls levels, so a press and release within one frame is shown as down for this
// frame and up, at the same place, for the next.
void ImmediateUi::FeedInput(const Input& input) {
  ImGuiIO& io = ImGui::GetIO();
  const auto flipped = [&](glm::vec2 p) { return ImVec2(p.x, static_cast<float>(screen_.y) - p.y); };
  if (const Input::Pointer* pointer = input.Primary()) {
    last_pointer_ = pointer->position;
    io.MousePos = flipped(pointer->position);
    io.MouseDown[0] = pointer->down || pointer->pressed;
  } else {
    // On the frame after a press the pointer may be gone already; keeping its last place lets
    // ImGui see the release over the same control. From then on it gets -FLT_MAX, its mark for no
    // mouse.
    io.MousePos = pointer_was_down_ ? flipped(last_pointer_) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = false;
  }
  pointer_was_down_ = io.MouseDown[0];
  for (const auto& [imgui_key, key] : kKeys)
    io.KeysDown[static_cast<int>(key)] = input.KeyHeld(key) || input.KeyDown(key);
  if (!input.TypedText().empty()) io.AddInputCharactersUTF8(input.TypedText().c_str());
}

void ImmediateUi::RaiseDraw() {
  if (!awake_) return;
  try {
    draw_();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("immediate ui: a Draw handler threw: {}", e.what()));
    // A throw can skip the End and Pop calls that match what was opened; ImGui has to see them
    // closed before Render ends the frame.
    ImGui::ErrorCheckEndFrameRecover(&LogRecovery);
  }
}

void ImmediateUi::Render() {
  if (!awake_) return;
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  rendered_ = true;
  NoteWindows();
  // A text field stays active after the release, so an active item counts only while the pointer
  // is down.
  holds_pointer_ = pointer_was_down_ && ImGui::IsAnyItemActive();

  const bool typing = ImGui::GetIO().WantTextInput;
  // The device hears of text entry when the wish changes, not on every frame.
  if (typing != typing_ && Application::HasPlatform()) {
    platform::Input& device = Application::GetPlatform().GetInput();
    typing ? device.StartTextInput() : device.StopTextInput();
  }
  typing_ = typing;
}

void ImmediateUi::NoteWindows() {
  windows_.clear();
  for (const ImGuiWindow* window : context_->Windows) {
    // Windows that ignore the mouse are left out, so the pointer reaches the scene through them.
    if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs) != 0) continue;
    // ImGui places a window by its top left with y down: on a screen 600 high, one at y 50 and 200
    // high has its lower edge at 350.
    windows_.emplace_back(window->Pos.x, static_cast<float>(screen_.y) - window->Pos.y - window->Size.y,
                          window->Size.x, window->Size.y);
  }
}

void ImmediateUi::Collect(Overlay& overlay) const {
  if (!rendered_) return;
  ImGui::SetCurrentContext(context_);
  // ImGui's draw data holds until its next NewFrame, so collecting has to come after Render and
  // before that.
  if (const ImDrawData* data = ImGui::GetDrawData(); data && data->Valid)
    AppendDrawData(*data, overlay.triangles);
}

bool ImmediateUi::WantsPointer(glm::vec2 p) const {
  return holds_pointer_ || std::any_of(windows_.begin(), windows_.end(), [p](const glm::vec4& r) {
           // Left and lower edges count and the opposite ones do not, so of two windows side by
           // side only one claims the shared edge.
           return p.x >= r.x && p.x < r.x + r.z && p.y >= r.y && p.y < r.y + r.w;
         });
}

void ImmediateUi::Reset() {
  // The context goes first, because its font atlas refers to both font_bytes_ and atlas_, which
  // are emptied below.
  if (context_) ImGui::DestroyContext(context_);
  context_ = nullptr;
  draw_.Clear();
  font_bytes_.clear();
  atlas_ = Image{};
  game_font_ = false;
  awake_ = rendered_ = false;
  screen_ = glm::ivec2(0);
  windows_.clear();
  holds_pointer_ = pointer_was_down_ = typing_ = false;
  last_pointer_ = glm::vec2(0);
}

}  // namespace engine::ui
