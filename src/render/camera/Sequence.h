// A value with a short queue of steps that move it over game time. Calls that form one chain belong in one frame.
#pragma once

#include "engine/base/Time.h"
#include "render/camera/Easing.h"

#include <optional>
#include <vector>

namespace Tarvish {

/// What an owner can do to channels of any value type alike.
class SequenceBase {
public:
    virtual ~SequenceBase() = default;

    /// Closes the step being filled; the next one starts at that time.
    virtual void Next(double startAt) = 0;
    /// The next step starts this long after the last queued one ends, or after now.
    virtual void Delay(float delay) = 0;
    virtual void Clear() = 0;
};

template <class T>
class Sequence : public SequenceBase {
public:
    using LerpFunction = T (*)(const T& begin, const T& end, float eased);
    /// Freezes a value that would go on changing by itself.
    using SnapshotFunction = T (*)(const T&);

    static T Mix(const T& begin, const T& end, float eased) { return begin + (end - begin) * eased; }

    explicit Sequence(LerpFunction lerp = Mix, SnapshotFunction snapshot = nullptr)
        : _lerpFunc(lerp), _snapFunc(snapshot) {}

    /// Fills the open step. In a later frame than the queue began, it replaces the whole queue.
    void Add(const T& value, float duration, EaseType ease) {
        if (!_startAt.empty() && Time::Now() > _startAt.front()) {
            if (_activeIndex) Evaluate(*_activeIndex);
            Clear();
        }
        if (_items.empty() && value == Value) return;
        if (_startAt.empty()) _startAt.push_back(Time::Now());
        _items.resize(_sequenceIndex + 1);
        _items.back() = {value, duration, ease};
    }

    void Next(double startAt) override {
        if (_sequenceIndex < _items.size()) ++_sequenceIndex;
        _startAt.resize(_sequenceIndex + 1);
        _startAt.back() = startAt;
    }

    void Delay(float delay) override {
        Next((_items.empty() ? Time::Now() : _startAt[_items.size() - 1] + _items.back().Duration) + delay);
    }

    void Clear() override {
        _startAt.clear();
        _items.clear();
        _sequenceIndex = 0;
        _activeIndex.reset();
    }

    /// Call it once a frame.
    const T& Update() {
        for (std::size_t index = _items.size(); index-- > 0;) {
            if (_startAt[index] > Time::Now()) continue;
            Evaluate(index);
            break;
        }
        return Value;
    }

    bool IsIdle() const { return _items.empty(); }
    /// Where the queued steps end; the value itself once they are done.
    const T& Goal() const { return _items.empty() ? Value : _items.back().Value; }

    T Value{};

private:
    struct Item {
        T Value{};
        float Duration = 0;
        EaseType Ease{};
    };

    void Evaluate(std::size_t index) {
        if (_activeIndex != index) {
            _begin = index > 0 ? _items[index - 1].Value : Value;
            if (_snapFunc) _begin = _snapFunc(_begin);
            _activeIndex = index;
        }
        const Item& item = _items[index];
        const auto elapsed = static_cast<float>(Time::Now() - _startAt[index]);
        if (item.Duration > 0 && elapsed <= item.Duration) {
            Value = _lerpFunc(_begin, item.Value, Eased(item.Ease, elapsed / item.Duration));
            return;
        }
        Value = item.Value;
        // A step without duration holds its value until the next Add.
        if (item.Duration > 0 && index + 1 == _items.size()) Clear();
    }

    LerpFunction _lerpFunc;
    SnapshotFunction _snapFunc;
    std::vector<Item> _items;
    /// One more than there are steps while the start of the next is reserved.
    std::vector<double> _startAt;
    std::size_t _sequenceIndex = 0;
    std::optional<std::size_t> _activeIndex;
    T _begin{};
};

} // namespace Tarvish
