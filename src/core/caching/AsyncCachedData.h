// One value that is fetched from a server and kept for a while. Callers that ask during a fetch share its reply.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Time.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

template <class T>
class AsyncCachedData : private Owner {
public:
    using Answer = Callback<void(const T&)>;
    /// Must answer exactly once, also when it fails, and may do so at once.
    using Fetch = std::function<void(const T& cachedValue, Answer onResult)>;

    /// A reply stays valid for `cacheDuration` seconds; with 0, every request after it fetches again.
    AsyncCachedData(Fetch request, float cacheDuration)
        : _request(std::move(request)), _cachedDuration(cacheDuration) {}

    void Request(Answer callback, bool ignoreCache = false) {
        if (ignoreCache) MarkAsDirty();
        if (_validTime && Time::Now() < *_validTime) return callback(_cachedValue);

        const bool isFetching = !_waiting.empty();
        if (callback) _waiting.push_back(std::move(callback));
        if (!isFetching) _request(_cachedValue, {this, [this](const T& data) { OnResponse(data); }});
    }

    /// The last reply, valid or not.
    const T& GetCachedValue() const { return _cachedValue; }
    void MarkAsDirty() { _validTime.reset(); }

private:
    void OnResponse(T data) {
        _validTime = _cachedDuration > 0 ? std::optional(Time::Now() + _cachedDuration) : std::nullopt;
        _cachedValue = data;
        for (const Answer& callback : std::exchange(_waiting, {})) callback(data);
    }

    Fetch _request;
    float _cachedDuration;
    std::vector<Answer> _waiting;
    std::optional<double> _validTime;
    T _cachedValue{};
};

} // namespace Tarvish
