#include "framework/services/agent_object.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/service_container.h"
#include "platform/input.h"

namespace engine {
namespace {

class Probe : public AgentObject<Probe> {
 public:
  int created = 0;

 private:
  void OnAgentCreate() override { ++created; }
};

struct AgentObjectTest : ::testing::Test {
  testing::FrameworkDriver driver;
};

TEST_F(AgentObjectTest, TheFirstInstanceWinsAndADuplicateRemovesOnlyItself) {
  Probe::CheckAgent();
  Probe* agent = Probe::Agent();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(&agent->GetObject(), &ServiceContainer::GameObject());
  EXPECT_EQ(agent->created, 1);

  Object* elsewhere = Object::Create("Stray");
  Probe* duplicate = elsewhere->AddComponent<Probe>();
  EXPECT_EQ(duplicate->created, 0);  // the duplicate never starts its own work
  driver.Frame();
  EXPECT_EQ(Probe::Agent(), agent);
  Ref<Object> stray(elsewhere);
  ASSERT_TRUE(stray);
  EXPECT_EQ(stray->GetComponent<Probe>(), nullptr);
}

TEST_F(AgentObjectTest, AnAgentPlacedInASceneDiesWithItAndTheNextUseMakesOneOnTheContainer) {
  Scene* scene = World::Get().CreateScene("Kitchen");
  World::Get().SetActiveScene(scene);
  Probe* placed = Object::Create("Placed", scene)->AddComponent<Probe>();
  EXPECT_EQ(Probe::Agent(), placed);
  World::Get().UnloadScene(*scene);
  EXPECT_EQ(Probe::Agent(), nullptr);
  Probe::CheckAgent();
  ASSERT_NE(Probe::Agent(), nullptr);
  EXPECT_EQ(&Probe::Agent()->GetObject(), &ServiceContainer::GameObject());
}

TEST_F(AgentObjectTest, TheContainerRefusesTheAgentsDestroyButIsRebuiltAfterAnyOther) {
  // Asking for the destroy makes the container first: there is something to refuse.
  Probe::Destroy(ServiceContainer::GameObject());
  EXPECT_EQ(driver.LogLines("It is impossible to destroy a service container!").size(), 1u);
  Ref<Object> first(&ServiceContainer::GameObject());
  driver.Frame();
  ASSERT_TRUE(first);

  World::Get().Destroy(*first);
  driver.Frame();
  EXPECT_FALSE(first);
  Object& second = ServiceContainer::GameObject();
  EXPECT_EQ(second.Name(), "ServiceContainer");
  EXPECT_EQ(ServiceContainer::Canvas().Parent(), &second);
}

TEST_F(AgentObjectTest, AnObjectDestroyedWithADelayLivesUntilItIsOver) {
  Ref<Object> doomed(Object::Create("Balloon"));
  Probe::Destroy(*doomed, 0.5f);
  driver.Seconds(0.4);
  EXPECT_TRUE(doomed);
  driver.Seconds(0.2);
  EXPECT_FALSE(doomed);
}

struct PauseListener : Tracked {
  std::vector<bool> pauses;
  int quits = 0;
  void Paused(bool p) { pauses.push_back(p); }
  void Quit() { ++quits; }
};

TEST_F(AgentObjectTest, ApplicationEventsAreRelayedAndQuittingSavesTheSettings) {
  PauseListener listener;
  ApplicationEventAgent::AddOnPause(&listener, &PauseListener::Paused);
  ApplicationEventAgent::AddOnQuit(&listener, &PauseListener::Quit);
  EXPECT_NE(ApplicationEventAgent::Agent(), nullptr);
  auto& input = driver.Platform().GetInput();
  input.Push({platform::InputEvent::Type::Minimised});
  driver.Frame();
  input.Push({platform::InputEvent::Type::Restored});
  driver.Frame();
  EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));

  driver.Platform().GetSettings().SetInt("vibroEnabled", 1);
  input.Push({platform::InputEvent::Type::Quit});
  driver.Frame();
  EXPECT_EQ(listener.quits, 1);
  platform::RecordingLogSink quiet;
  platform::FileSettingsStore reread(driver.Platform().GetFiles().DataFolder() + "/settings.json", quiet);
  EXPECT_EQ(reread.GetInt("vibroEnabled"), 1);
}

}  // namespace
}  // namespace engine
