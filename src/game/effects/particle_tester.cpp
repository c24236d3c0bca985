/*
 * Loads effect templates and drives them from a debug window. Explosions stay templates and are
 * copied on each click, while flares and flames get one inactive copy each, which is then switched
 * on and off. The window changes the category and the toggles; OnUpdate notices a new category and
 * switches every flare and flame off.
 */
#include "game/effects/particle_tester.h"

#include <imgui.h>

#include <functional>
#include <string_view>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/ui/immediate/immediate_ui.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateSuffix = ".yaml";

// The templates found in a resource folder, in the order of their names.
std::vector<Ref<Object>> LoadTemplates(std::string_view folder) {
  std::vector<Ref<Object>> out;
  for (const std::string& file : Application::GetPlatform().GetFiles().ListResources(folder)) {
    if (!file.ends_with(kTemplateSuffix)) continue;
    std::vector<SceneError> errors;
    // The name is passed without its suffix, so "Fire.yaml" is requested as "Fire". Errors are
    // logged and the loop goes on; a template is kept whenever an object came back.
    Object* loaded = SceneFile::Template(file.substr(0, file.size() - kTemplateSuffix.size()), errors);
    for (const SceneError& e : errors) Log::Error(e.Text());
    if (loaded) out.emplace_back(loaded);
  }
  return out;
}

// Walks the tree depth first, a parent before its children, taking one emitter from each object
// that has one.
void CollectEmitters(Object& o, std::vector<Ref<ParticleEmitter>>& out) {
  if (ParticleEmitter* emitter = o.GetComponent<ParticleEmitter>()) out.emplace_back(emitter);
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectEmitters(*o.Child(i), out);
}

}  // namespace

void ParticleTester::OnCreate() {
  particleSystems = LoadTemplates("Explosions");
  loadFlareSystems = LoadTemplates("Flares");
  loadDirectionalSystems = LoadTemplates("Directional");
  const auto instances = [this](const std::vector<Ref<Object>>& templates, std::vector<FlareSystem>& into) {
    for (const Ref<Object>& t : templates) {
      // A template that is gone gets no record, so positions in the record list need not match
      // those in the template list.
      if (!t) continue;
      Object* copy = Instantiate(*t, &GetObject(), false);
      copy->GetTransform().SetPosition(glm::vec3(0));
      copy->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
      FlareSystem record;
      record.name = t->Name();
      record.particleObject = copy;
      // Emitters come from the copy, not the template, so Toggle restarts the ones on screen.
      CollectEmitters(*copy, record.particleSystems);
      copy->SetActive(false);
      into.push_back(std::move(record));
    }
  };
  instances(loadFlareSystems, flareSystems);
  instances(loadDirectionalSystems, directionalSystems);
  ui::ImmediateUi::Get().Draw().Add(this, &ParticleTester::OnGui);
}

// The draw event holds this component, so the subscription must end before the component does.
void ParticleTester::OnDestroy() { ui::ImmediateUi::Get().Draw().Remove(this, &ParticleTester::OnGui); }

void ParticleTester::OnUpdate() {
  // Acts only on a change of category; saving the new value below makes the next frame return
  // here.
  if (systemType == savedSystemType) return;
  SetNoFlares();
  savedSystemType = systemType;
}

// Clears all three category flags, the one just ticked included, so the caller has to set its own
// again.
bool ParticleTester::SetBool() {
  expBool = flrBool = flmBool = false;
  return true;
}

// Leaves savedToggleFlag as it was. The next ToggleList pass sees the two differ and calls Toggle,
// which hides the object.
bool ParticleTester::SetFlareBool() {
  for (FlareSystem& f : flareSystems) f.toggleFlag = false;
  return true;
}

bool ParticleTester::SetDirBool() {
  for (FlareSystem& f : directionalSystems) f.toggleFlag = false;
  return true;
}

void ParticleTester::SetNoFlares() {
  for (auto* list : {&flareSystems, &directionalSystems}) {
    for (FlareSystem& f : *list) {
      // Both flags are cleared together, so ToggleList finds no difference and does not call
      // Toggle again.
      f.toggleFlag = f.savedToggleFlag = false;
      if (Object* o = f.particleObject.Get()) o->SetActive(false);
    }
  }
}

// Each call makes its own copy with its own timer, so several explosions can overlap.
void ParticleTester::Explode(const Object& explosion) {
  Object* copy = Instantiate(explosion);
  copy->GetTransform().SetPosition(glm::vec3(0));
  copy->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  StartTask(DestroyLater(copy));
}

Task ParticleTester::DestroyLater(Ref<Object> copy) {
  co_await Seconds(kExplosionLife);
  // The copy may have been destroyed during the wait, so the handle is checked again.
  if (Object* o = copy.Get()) World::Get().Destroy(*o);
}

void ParticleTester::Toggle(std::vector<FlareSystem>& list, size_t index, bool on) {
  if (index >= list.size()) return;
  FlareSystem& chosen = list[index];
  // Switching on first clears the rest of the list: with entry 0 on and entry 2 chosen, entry 0 is
  // hidden before entry 2 is shown.
  if (on) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (i == index || !list[i].toggleFlag) continue;
      list[i].toggleFlag = list[i].savedToggleFlag = false;
      if (Object* o = list[i].particleObject.Get()) o->SetActive(false);
    }
  }
  chosen.toggleFlag = chosen.savedToggleFlag = on;
  if (Object* o = chosen.particleObject.Get()) o->SetActive(on);
  if (!on) return;
  for (const Ref<ParticleEmitter>& emitter : chosen.particleSystems) {
    if (ParticleEmitter* e = emitter.Get()) {
      // Clearing before playing removes particles left from the last time the effect was shown.
      e->Clear();
      e->Play();
    }
  }
}

void ParticleTester::ToggleList(std::vector<FlareSystem>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    // The checkbox edits a local copy; Toggle is what writes the flags, keeping them in step with
    // the object.
    bool flag = list[i].toggleFlag;
    ImGui::Checkbox(list[i].name.c_str(), &flag);
    if (flag != list[i].savedToggleFlag) Toggle(list, i, flag);
  }
}

void ParticleTester::OnGui() {
  constexpr float kGap = 20;
  constexpr float kListWidth = 250, kListHeight = 550;
  if (!ImGui::Begin("Particles")) {
    // ImGui needs End after Begin even when Begin returns false; EndChild below follows the same
    // rule.
    ImGui::End();
    return;
  }
  const struct {
    const char* label;
    bool* flag;
    SystemType type;
  } categories[] = {{"Explosions", &expBool, SystemType::Explosions},
                    {"Flares", &flrBool, SystemType::Flares},
                    {"Flames", &flmBool, SystemType::Flames}};
  for (const auto& c : categories) {
    if (&c != categories) ImGui::SameLine();
    // Only a tick changes the category. Unticking clears the flag but leaves systemType, so the
    // list stays on screen.
    if (ImGui::Checkbox(c.label, c.flag) && *c.flag) {
      SetBool();
      *c.flag = true;
      systemType = c.type;
    }
  }
  ImGui::Dummy(ImVec2(0, kGap));
  if (ImGui::BeginChild("List", ImVec2(kListWidth, kListHeight))) {
    switch (systemType) {
      case SystemType::Explosions:
        for (const Ref<Object>& t : particleSystems)
          if (t && ImGui::Button(t->Name().c_str())) Explode(*t);
        break;
      case SystemType::Flares:
        ToggleList(flareSystems);
        break;
      case SystemType::Flames:
        ToggleList(directionalSystems);
        break;
      case SystemType::None:
        break;
    }
    scrollPosition = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  }
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace engine
