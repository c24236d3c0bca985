/*
 * Checks that an event runs its handlers in the order they were added, and that events and refs
 * both notice when their target is destroyed. Listeners write id * 100 + value into a shared
 * vector, so one comparison shows who ran, in which order and with what argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

struct Listener : Tracked {
  std::vector<int>* out = nullptr;
  Event<int>* event = nullptr;
  int id = 0;
  void Hear(int v) { out->push_back(id * 100 + v); }
  void HearAndLeave(int v) {
    out->push_back(id * 100 + v);
    event->Remove(this, &Listener::HearAndLeave);
  }
};

TEST(EventTest, HandlersAreComparedRemovedAndDieWithTheirOwner) {
  std::vector<int> out;
  Event<int> e;
  auto a = std::make_unique<Listener>();
  a->out = &out, a->id = 1, a->event = &e;
  Listener b;
  b.out = &out, b.id = 2, b.event = &e;
  e.Add(a.get(), &Listener::Hear);
  e.Add(&b, &Listener::HearAndLeave);
  e.Add(a.get(), &Listener::Hear);  // twice runs twice
  e(7);
  EXPECT_EQ(out, (std::vector<int>{107, 207, 107}));
  // b has already removed itself during the call above; whatever a still has registered must go
  // when a is destroyed.
  EXPECT_TRUE(e.Remove(a.get(), &Listener::Hear));
  EXPECT_FALSE(e.Contains(&b, &Listener::HearAndLeave));
  a.reset();
  out.clear();
  e(1);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(e.Empty());
}

TEST(RefTest, ReadsEmptyOnceTheTargetIsGoneAndThrowsWhenUsed) {
  auto l = std::make_unique<Listener>();
  Ref<Listener> r = l.get();
  EXPECT_TRUE(r);
  EXPECT_EQ(r->id, 0);
  l.reset();
  auto other = std::make_unique<Listener>();  // likely reuses the slot
  // A ref that compared addresses alone could take the new listener for the old one.
  EXPECT_FALSE(r);
  EXPECT_THROW(r->id, EmptyRefError);
  Ref<Listener> none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.IsSet());
}

}  // namespace
}  // namespace engine
