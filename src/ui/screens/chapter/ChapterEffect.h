// One kind of full-screen title card, with its queue of requests; the chapter screen lets the kinds take turns.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/screens/chapter/ChapterCardBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UILabel;

/// While a card shows, every other screen fades out under the key "Chapter".
class ChapterEffect : public ChapterCardBase {
    COMPONENT(ChapterEffect, ChapterCardBase)

public:
    static constexpr std::string_view HideKey = "Chapter";

    struct Item : ITimeSequenceItem {
        std::string Title;
        std::string SubTitle;
        Callback<> OnFinish;
    };

    void Set(std::string title, std::string subtitle, Callback<> finished);
    std::optional<double> NextAt() const override { return _queue.NextAt(); }
    void Play() override;
    /// An interrupted card goes back to the head of its queue, and shows again when its turn comes.
    void Stop() override;
    bool IsPlaying() const override { return _queue.Current.has_value(); }
    int QueuedCount() const { return static_cast<int>(_queue.Waiting.size()); }

private:
    void OnFinish();

    Link<TweenerPlayer> _tweeners;
    Link<UILabel> _titleLabel;
    Ref<UILabel> _subtitleLabel;
    std::string _sound;

    ChapterCardQueue<Item> _queue;
};

} // namespace Tarvish
