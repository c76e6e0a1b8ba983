/*
 * Changes a subscriber list by copying its living entries, editing the copy and putting that in
 * place. A raise holds the list it began with, so handlers may subscribe and unsubscribe during
 * it. One removed meanwhile is still called in that raise if its owner lives. Entries of dead
 * owners are skipped, and dropped at the next change.
 */
#include "engine/core/event.h"

namespace engine {

void SubscriberList::UnsubscribeAll(const Tracked* owner) {
    auto subscribers = Living();
    std::erase_if(subscribers, [&](const Subscriber& each) { return each.owner == owner->Identity(); });
    Replace(std::move(subscribers));
}

bool SubscriberList::HasSubscribers() const { return !Living().empty(); }

void SubscriberList::Add(Subscriber subscriber) {
    auto subscribers = Living();
    subscribers.push_back(std::move(subscriber));
    Replace(std::move(subscribers));
}

void SubscriberList::RemoveLatest(TrackedId owner, const MethodKey& method) {
    auto subscribers = Living();
    const auto latest = std::find_if(subscribers.rbegin(), subscribers.rend(), [&](const Subscriber& each) {
        return each.owner == owner && each.method == method;
    });
    if (latest == subscribers.rend()) return;
    // A reverse iterator's base is the element after it, so one step further gives the found
    // element itself.
    subscribers.erase(std::next(latest).base());
    Replace(std::move(subscribers));
}

std::vector<SubscriberList::Subscriber> SubscriberList::Living() const {
    std::vector<Subscriber> living;
    if (!subscribers_) return living;
    std::ranges::copy_if(*subscribers_, std::back_inserter(living), [](const auto& each) { return each.owner.Find(); });
    return living;
}

void SubscriberList::Replace(std::vector<Subscriber> subscribers) {
    // An empty list is stored as null, which Raise and Living test for.
    subscribers_ = subscribers.empty() ? nullptr : std::make_shared<std::vector<Subscriber>>(std::move(subscribers));
}

}  // namespace engine
