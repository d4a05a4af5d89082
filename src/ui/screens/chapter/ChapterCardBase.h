// What the full-screen cards of the chapter screen share: each hides the other screens while it shows.
#pragma once

#include "core/time/TimeSequencePlayer.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

class UIBase;

/// Cards waiting in the order they were asked for, and the one on show. An `Item` has `At` and `OnFinish`.
template <class Item>
struct ChapterCardQueue {
    /// Oldest first.
    std::vector<Item> Waiting;
    std::optional<Item> Current;

    std::optional<double> NextAt() const {
        return Waiting.empty() ? std::nullopt : std::optional<double>(Waiting.front().At);
    }
    /// Makes the oldest the one on show; false when none waits.
    bool TakeNext() {
        if (Waiting.empty()) return false;
        Current = std::move(Waiting.front());
        Waiting.erase(Waiting.begin());
        return true;
    }
    /// An interrupted card goes back to the head of the queue.
    void PutBack() {
        if (Current) Waiting.insert(Waiting.begin(), *std::exchange(Current, std::nullopt));
    }
    /// Ends the card on show and runs what waited for it; false when none was on show.
    bool Finish() {
        if (!Current) return false;
        const Callback<> finished = std::move(Current->OnFinish);
        Current.reset();
        finished();
        return true;
    }
};

class ChapterCardBase : public Component, public ITimeSequencePlayer {
    COMPONENT(ChapterCardBase, Component)

protected:
    /// Shows the card, and hides every other screen under that key.
    void ShowCard(std::string_view hideKey);
    void HideCard(std::string_view hideKey);

private:
    UIBase* Parent();

    Ref<UIBase> _parent;
};

} // namespace Tarvish
