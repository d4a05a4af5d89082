// Lets several queues of timed items (dialogues, banners) take turns: one plays at a time, the oldest item first.
#pragma once

#include <optional>
#include <vector>

namespace Tarvish {

class ITimeSequencePlayer {
public:
    virtual ~ITimeSequencePlayer() = default;

    /// The engine time at which the next item was queued; none when nothing waits.
    virtual std::optional<double> NextAt() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

/// An item of such a queue: when it was queued, in engine time.
struct ITimeSequenceItem {
    double At = 0;
};

/// Orders items by the engine time `At` at which they were queued, oldest first.
struct TimeSequenceItemComparer {
    template <typename Item>
    bool operator()(const Item& left, const Item& right) const {
        return left.At < right.At;
    }
};

class TimeSequencePlayer : public ITimeSequencePlayer {
public:
    /// The player must outlive this one: both belong to the same screen.
    void AddPlayer(ITimeSequencePlayer& player) { _players.push_back(&player); }

    std::optional<double> NextAt() const override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

    /// Call once a frame. An item queued in this frame waits for the next.
    void Update() { Play(); }

private:
    ITimeSequencePlayer* TryGetNext() const;

    std::vector<ITimeSequencePlayer*> _players;
};

} // namespace Tarvish
