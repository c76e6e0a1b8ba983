/*
 * Checks who is called, and in what order, when an Event is raised, and that a Handle notices the
 * death of its object. Listeners append their mark or the raised number to one shared string, so
 * the string shows the calls in order. Listener derives from Tracked, which lets an event skip a
 * subscriber that has died.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Tracked {
    Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    // Takes no argument although the fixture's event carries an int, so a handler may ignore what
    // is raised.
    void Hear() { heard += mark; }
    void HearNumber(int number) { heard += std::to_string(number); }

    std::string& heard;
    char mark;
};

class EventTest : public testing::Test {
protected:
    std::string Raise() {
        heard.clear();
        event.Raise(7);
        return heard;
    }

    // Declared before the listeners, which keep a reference to it, so it outlives them.
    std::string heard;
    Event<int> event;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
};

TEST_F(EventTest, SubscriptionsAreCountedByOwnerAndMethod) {
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::HearNumber);
    event.Subscribe(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "ab7a");
    // Takes away one subscription, the latest: dropping the first would give "b7a". The next line
    // names a pair that was not subscribed and changes nothing.
    event.Unsubscribe(&a, &Listener::Hear);
    event.Unsubscribe(&b, &Listener::HearNumber);
    EXPECT_EQ(Raise(), "ab7");
    event.UnsubscribeAll(&a);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, ARaiseCallsThoseWhoWereThereWhenItBegan) {
    // The running raise still reaches b after Clear and does not reach the handler added
    // meanwhile. The second raise finds just that new handler.
    event.Subscribe(&a, [&] {
        event.Clear();
        event.Subscribe(&a, &Listener::Hear);
    });
    event.Subscribe(&b, &Listener::Hear);
    EXPECT_EQ(Raise(), "b");
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, EitherEndMayDieInsideAHandler) {
    auto mortalEvent = std::make_unique<Event<>>();
    auto mortal = std::make_unique<Listener>(heard, 'm');
    // The first handler destroys its owner and the event during the raise. The owner's second
    // handler is skipped, and b is still called.
    mortalEvent->Subscribe(mortal.get(), [&] {
        mortal.reset();
        mortalEvent.reset();
    });
    mortalEvent->Subscribe(mortal.get(), &Listener::Hear);
    mortalEvent->Subscribe(&b, &Listener::Hear);
    mortalEvent->Raise();
    EXPECT_EQ(heard, "b");
}

TEST_F(EventTest, ACopyIsIndependent) {
    event.Subscribe(&a, &Listener::Hear);
    Event<int> copy = event;
    copy.Subscribe(&b, &Listener::Hear);
    EXPECT_EQ(Raise(), "a");
    event = copy;
    copy.Clear();
    EXPECT_EQ(Raise(), "ab");
}

TEST(HandleTest, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Handle<Tracked> stale = *first;
    first.reset();
    const Tracked second;
    // Without the same slot the test would prove nothing, since the stale handle must be told
    // apart by more than its slot.
    ASSERT_EQ(second.Identity().slot, stale.Identity().slot);
    EXPECT_FALSE(stale);
    EXPECT_DEATH(stale->Identity(), "Handle");
}

}  // namespace
}  // namespace engine
