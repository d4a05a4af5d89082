// Values that are fetched from a server by key and kept. Callers that ask for a key during its fetch share the reply.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

template <class Key, class Value>
class AsyncCachedDictionary : private Owner {
public:
    using Answer = Callback<void(const Value&)>;
    using Reply = Callback<void(const Key&, const Value&)>;
    /// Must reply exactly once and with the same key, also when it fails, and may do so at once.
    using RequestFunc = std::function<void(const Key& key, const Value& cachedValue, Reply onResult)>;

    /// Seconds for which a reply stays valid; 0 is for ever.
    float CacheDuration;
    /// This key is never fetched or stored; it is answered with `EmptyValue`.
    Key InvalidKey{};
    Value EmptyValue{};
    /// May answer a key ahead of the cache and of any fetch. Its answer is not stored.
    std::function<std::optional<Value>(const Key&)> OnPreRequest;
    /// May adjust every answer on its way to the callers. The stored value stays as it arrived.
    std::function<void(const Key&, Value&)> OnPostRequest;
    /// Tells a real answer from the stand-in of a failed fetch: a reply for which it is false reaches the callers but
    /// is not kept, so the key is fetched again when it is next asked for.
    std::function<bool(const Value&)> IsAnswer;

    explicit AsyncCachedDictionary(RequestFunc request, float cacheDuration = 0)
        : CacheDuration(cacheDuration), _request(std::move(request)) {}

    /// `refresh` fetches even when a valid value is kept.
    void Request(const Key& key, Answer response, bool refresh = false) {
        if (key == InvalidKey) return Deliver(key, EmptyValue, {response});
        if (const auto given = OnPreRequest ? OnPreRequest(key) : std::nullopt) return Deliver(key, *given, {response});
        if (const auto kept = _cachedValues.find(key);
            !refresh && kept != _cachedValues.end() && kept->second.IsValid()) {
            return Deliver(key, kept->second.Content, {response});
        }
        const bool isFetching = _waiting.contains(key);
        _waiting[key].push_back(std::move(response));
        if (!isFetching) Fetch(key);
    }

    /// Answers once, with the values in the order of the keys.
    void Request(const std::vector<Key>& keys, Callback<void(const std::vector<Value>&)> response,
                 bool refresh = false) {
        // One more than are outstanding, until every request has been made.
        const auto missing = std::make_shared<std::size_t>(1);
        const auto values = std::make_shared<std::vector<Value>>(keys.size(), EmptyValue);
        const auto countOff = [=] {
            if (--*missing == 0) response(*values);
        };
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (keys[index] == InvalidKey) continue;
            ++*missing;
            const auto store = [=](const Value& value) {
                (*values)[index] = value;
                countOff();
            };
            Request(keys[index], Answer(this, store), refresh);
        }
        countOff();
    }

    /// Fetches the keys again, even during a fetch. Whoever waits is answered by the first reply.
    void Refresh(const std::vector<Key>& keys) {
        for (const Key& key : keys) {
            if (key == InvalidKey) continue;
            _waiting.try_emplace(key);
            Fetch(key);
        }
    }

    /// The kept value, expired or not; null when there is none.
    const Value* TryGetCachedValue(const Key& key) const {
        const auto kept = _cachedValues.find(key);
        return kept != _cachedValues.end() ? &kept->second.Content : nullptr;
    }

    const Value& GetCachedValue(const Key& key) const {
        const Value* kept = TryGetCachedValue(key);
        return kept ? *kept : EmptyValue;
    }

    /// Stores a value as if it had been fetched, but answers nobody.
    void SetValue(const Key& key, Value value) {
        if (key == InvalidKey) return;
        _cachedValues.insert_or_assign(
            key, CachedValue{CacheDuration > 0 ? Time::Now() + CacheDuration : 0, std::move(value)});
    }

private:
    struct CachedValue {
        /// 0 is for ever.
        double ValidTime;
        Value Content;

        bool IsValid() const { return ValidTime <= 0 || ValidTime >= Time::Now(); }
    };

    void Fetch(const Key& key) {
        const Value* kept = TryGetCachedValue(key);
        const auto onResult = [this](const Key& fetched, const Value& value) {
            if (!IsAnswer || IsAnswer(value)) SetValue(fetched, value);
            auto waiting = _waiting.extract(fetched);
            Deliver(fetched, value, waiting ? std::move(waiting.mapped()) : std::vector<Answer>());
        };
        _request(key, kept ? *kept : Value{}, Reply(this, onResult));
    }

    void Deliver(const Key& key, Value value, const std::vector<Answer>& callers) {
        if (OnPostRequest) OnPostRequest(key, value);
        for (const Answer& caller : callers) caller(value);
    }

    RequestFunc _request;
    std::map<Key, CachedValue> _cachedValues;
    /// A key is being fetched exactly while it is in here.
    std::map<Key, std::vector<Answer>> _waiting;
};

} // namespace Tarvish
