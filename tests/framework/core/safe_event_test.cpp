/*
 * Checks that SafeEvent keeps its list of handlers in order while they throw, leave, or add and
 * remove one another in the middle of a pass. Each Listener adds its name and the value to one
 * shared list, so "r1" means that r heard 1, and the list shows the order of calls. Lines collects
 * the log beside it. The last test calls Utils::LogException directly and checks the text built
 * from prefix, type and message.
 */
#include "framework/core/safe_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Lines {
  Lines() {
    // The listener captures this object, so it has to stay where it is until the destructor
    // removes the listener.
    id = Log::AddListener([this](LogLevel, std::string_view line) { text.emplace_back(line); });
  }
  ~Lines() { Log::RemoveListener(id); }
  int id;
  std::vector<std::string> text;
};

namespace faults {
// Sits in a namespace of its own, so a log line with plain "Boom" shows that the namespaces were
// cut off.
struct Boom : std::runtime_error {
  Boom() : std::runtime_error("no carrots") {}
};
}  // namespace faults

struct Listener : Tracked {
  std::vector<std::string>* heard = nullptr;
  SafeEvent<int>* event = nullptr;
  std::string name;
  // The listener that RemoveVictim takes away or Recruit adds; set it before the pass.
  Listener* victim = nullptr;

  void Hear(int v) { heard->push_back(name + std::to_string(v)); }
  void Fail(int v) {
    // Recorded before the throw, so the list shows that the handler was reached.
    Hear(v);
    throw faults::Boom();
  }
  void Leave(int v) {
    Hear(v);
    // Unsubscribes the very handler that is running, so the pass must still find its way to the
    // next one.
    event->Remove(this, &Listener::Leave);
  }
  void RemoveVictim(int v) {
    Hear(v);
    event->Remove(victim, &Listener::Hear);
  }
  void Recruit(int v) {
    Hear(v);
    event->Add(victim, &Listener::Hear);
  }
};

struct SafeEventTest : ::testing::Test {
  std::vector<std::string> heard;
  SafeEvent<int> event;
  // The result points at the fixture's list and event, so it must not outlive them.
  Listener Make(std::string name) {
    Listener l;
    l.heard = &heard;
    l.event = &event;
    l.name = std::move(name);
    return l;
  }
};

TEST_F(SafeEventTest, AHandlerIsSubscribedOnceAndNullHandlersChangeNothing) {
  Listener a = Make("a");
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Add(static_cast<Listener*>(nullptr), &Listener::Hear);
  // The cast chooses the overload for plain functions, which a bare nullptr would leave open.
  event.Add(static_cast<void (*)(int)>(nullptr));
  EXPECT_EQ(event.Count(), 1);
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
  event.Remove(&a, &Listener::Hear);
  EXPECT_FALSE(event);
  event.Remove(&a, &Listener::Hear);  // removing what is not there is harmless
  EXPECT_EQ(event.Count(), 0);
}

TEST_F(SafeEventTest, AThrowingHandlerIsLoggedDroppedAndDoesNotStopThePass) {
  Lines log;
  Listener a = Make("a"), b = Make("b");
  event.Add(&a, &Listener::Fail);
  event.Add(&b, &Listener::Hear);
  event.Invoke(1);
  // By now a has been dropped, so only b hears 2 and the log keeps its single line.
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
  ASSERT_EQ(log.text.size(), 1u);
  EXPECT_EQ(log.text[0], "SafeEvent Boom - no carrots");
}

TEST_F(SafeEventTest, HandlersMayLeaveRemoveOthersAndRecruitDuringThePass) {
  Listener leaver = Make("l"), remover = Make("r"), next = Make("n"), recruit = Make("c"), last = Make("z");
  remover.victim = &next;
  last.victim = &recruit;
  event.Add(&leaver, &Listener::Leave);
  event.Add(&remover, &Listener::RemoveVictim);  // takes away the handler noted as next
  event.Add(&next, &Listener::Hear);
  event.Add(&last, &Listener::Recruit);  // the last one: its recruit waits for the next pass
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"l1", "r1", "z1"}));
  heard.clear();
  // The leaver is gone, and the remover's second Remove finds nothing. The last handler adds c
  // again, which changes nothing, and c, subscribed since the first pass, is now called once.
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"r2", "z2", "c2"}));
}

TEST_F(SafeEventTest, AHandlerWhoseOwnerIsGoneIsDroppedSilently) {
  Lines log;
  auto gone = std::make_unique<Listener>(Make("g"));
  event.Add(gone.get(), &Listener::Hear);
  // The owner is destroyed while still subscribed; the event must notice this without calling into
  // the freed object.
  gone.reset();
  event.Invoke(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(log.text.empty());
  // Checked after the pass, which is where the dead entry is dropped.
  EXPECT_EQ(event.Count(), 0);
}

TEST_F(SafeEventTest, InvokeAndClearCallsEachOnceAndKeepsThoseSubscribedMeanwhile) {
  Lines log;
  Listener failing = Make("f"), recruiter = Make("r"), recruit = Make("c");
  recruiter.victim = &recruit;
  event.Add(&failing, &Listener::Fail);
  event.Add(&recruiter, &Listener::Recruit);
  // Both handlers are called and removed, the failing one included. The recruit arrives during the
  // pass, so it neither hears 1 nor is cleared.
  event.InvokeAndClear(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"f1", "r1"}));
  EXPECT_EQ(log.text.size(), 1u);
  heard.clear();
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"c2"}));
}

TEST(CatchedExceptionTest, NamesThePrefixTheTypeWithoutNamespaceAndTheMessage) {
  Lines log;
  Utils::LogException(faults::Boom(), "Audio group FX");
  // Without a prefix the line still starts with the separating space.
  Utils::LogException(std::logic_error("odd"));
  try {
    // An int is no std::exception, so there is neither a type name nor a message: the line says
    // "unknown" and ends after the dash.
    throw 7;
  } catch (...) {
    Utils::LogException(std::current_exception(), "NextFrameCall");
  }
  EXPECT_EQ(log.text, (std::vector<std::string>{"Audio group FX Boom - no carrots", " logic_error - odd",
                                                "NextFrameCall unknown - "}));
}

}  // namespace
}  // namespace engine
