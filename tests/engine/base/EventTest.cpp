/*
 * Checks events and callbacks whose subscribers are tied to an owner and fall silent when it goes.
 * The hard cases are those where a subscriber changes, while it runs, the very thing that is
 * calling it.
 */
#include "engine/base/Event.h"
#include "engine/base/Callback.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

struct Listener : Owner {
    void Add(int amount) { Total += amount; }
    void Count() { ++Calls; }
    int Total = 0;
    int Calls = 0;
};

TEST(Event, RemovesAMethodByIdentity) {
    Event<int> event;
    Listener first, second;
    event.Add(&first, &Listener::Add);
    // Count takes no argument although the event passes an int; a subscriber may leave it out.
    event.Add(&first, &Listener::Count);
    event.Add(&second, &Listener::Add);
    // Object and method must both match: the first listener keeps Count, and the second keeps Add.
    event.Remove(&first, &Listener::Add);
    event.Raise(3);
    EXPECT_EQ(first.Total, 0);
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(second.Total, 3);
}

TEST(Event, CountsOnlySubscribersThatLive) {
    Event<> event;
    Listener kept;
    auto gone = std::make_unique<Listener>();
    event.Add(&kept, &Listener::Count);
    event.Add(gone.get(), &Listener::Count);
    // A lambda is tied to its owner as a method is, so both of these go with it and 3 becomes 1.
    event.Add(gone.get(), [] {});
    EXPECT_EQ(event.SubscriberCount(), 3);
    gone.reset();
    EXPECT_EQ(event.SubscriberCount(), 1);
    event.Clear();
    EXPECT_EQ(event.SubscriberCount(), 0);
}

TEST(Event, SurvivesWhatItsSubscribersDo) {
    auto event = std::make_unique<Event<const std::string&>>();
    auto doomed = std::make_unique<Listener>();
    Listener late, last;
    // In one call this adds a subscriber, destroys the next one's owner and the event itself, then
    // throws. The raise must go on regardless: late joined too late to be called, doomed must be
    // skipped, and last still gets the text. The exception ends up in the log.
    event->Add(Forever(), [&] {
        event->Add(&late, &Listener::Count);
        doomed.reset();
        event.reset();
        throw std::runtime_error("broken");
    });
    event->Add(doomed.get(), &Listener::Count);
    event->Add(&last, [&](const auto& text) { last.Total = text.size(); });
    event->Raise("four");
    EXPECT_EQ(late.Calls, 0);
    EXPECT_EQ(last.Total, 4);
    EXPECT_EQ(Testing::TakeErrors(), "broken\n");
}

TEST(Callback, LapsesWithItsOwnerAndMayReplaceItself) {
    Listener listener;
    Callback<void(int)> add{&listener, &Listener::Add};
    add(2);
    listener.LapseCallbacks();
    add(2);
    EXPECT_EQ(listener.Total, 2);

    Callback<std::string()> once;
    // Clearing the callback from inside must not destroy the running lambda, whose text is still
    // to be returned. Forty characters are too long for the usual in-place string storage, so a
    // memory checker would notice a freed buffer.
    once = {&listener, [&once, text = std::string(40, 'x')] {
                once = {};
                return text;
            }};
    EXPECT_EQ(once().size(), 40u);
    EXPECT_EQ(once(), "");
}

} // namespace
} // namespace Tarvish
