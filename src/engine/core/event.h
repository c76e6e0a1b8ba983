#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Who is subscribed to an event, whatever its arguments. Copies of a list are independent.
class SubscriberList {
public:
    // Removes the latest subscription of this method by this owner, if there is one.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        RemoveLatest(owner->Identity(), KeyOf(method));
    }
    // Removes every subscription of this owner, its lambdas included.
    void UnsubscribeAll(const Tracked* owner);
    void Clear() { subscribers_.reset(); }
    bool HasSubscribers() const;

protected:
    // The bytes of a pointer to a method; all zero for a lambda.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscriber {
        TrackedId owner;
        MethodKey method;
        std::shared_ptr<const void> handler;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    void Add(Subscriber subscriber);

    // Replaced whole at each change, so that a raise keeps the list it began with.
    std::shared_ptr<const std::vector<Subscriber>> subscribers_;

private:
    void RemoveLatest(TrackedId owner, const MethodKey& method);
    std::vector<Subscriber> Living() const;
    void Replace(std::vector<Subscriber> subscribers);
};

// A multicast event. A subscription ends with its owner, and either end may die first.
template <class... Args>
class Event : public SubscriberList {
public:
    // `handler` is a method of the owner or a lambda, taking the event's arguments or none.
    // Subscribing twice calls twice.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add({owner->Identity(), KeyOf(handler), Wrap(std::bind_front(handler, owner))});
        } else {
            Add({owner->Identity(), MethodKey{}, Wrap(std::move(handler))});
        }
    }

    // Subscribes a method that must not be called twice, whether or not it was subscribed before.
    template <class Owner, class Method>
    void Resubscribe(Owner* owner, Method method) {
        Unsubscribe(owner, method);
        Subscribe(owner, method);
    }

    // Calls those who were subscribed when the raise began, in order. A handler may destroy the event.
    void Raise(Args... arguments) const {
        const auto subscribers = subscribers_;
        if (!subscribers) return;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.owner.Find()) (*static_cast<const Call*>(subscriber.handler.get()))(arguments...);
        }
    }

private:
    using Call = std::function<void(Args...)>;

    template <class Callable>
    static std::shared_ptr<const void> Wrap(Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return std::make_shared<Call>(std::move(callable));
        } else {
            return std::make_shared<Call>([callable = std::move(callable)](Args...) mutable { callable(); });
        }
    }
};

}  // namespace engine
