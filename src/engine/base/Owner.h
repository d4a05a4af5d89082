// Something that callbacks and references can be tied to, so that they lapse when it goes.
#pragma once

#include <cstdint>
#include <utility>

namespace Tarvish {

/// Tells whether an owner is still there. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _state(other._state) {
        if (_state) ++_state->Watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state && --_state->Watchers == 0) delete _state;
    }

    bool IsAlive() const { return _state && _state->Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    struct State {
        std::uint32_t Watchers = 1;
        bool Alive = true;
    };
    State* _state = nullptr;
};

/// Derive from it, or hold one as a member. A copy is a new owner: it inherits no callbacks.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { LapseCallbacks(); }

    const Lifetime& GetLifetime() const;
    /// Lets everything tied to this owner so far lapse; what is tied to it afterwards is live again.
    void LapseCallbacks();

protected:
    /// Lets everything lapse for good, ahead of the destructor.
    void EndLifetime();

private:
    mutable Lifetime _lifetime;
};

/// The owner of callbacks that capture nothing mortal and last as long as the process.
const Owner* Forever();

} // namespace Tarvish
