// The reserved repetitions of a touch-screen ring entry, as a row of icons that runs outward from the entry. When
// the first is done the others slide one place towards the entry; a tap on any of them cancels the first.
#pragma once

#include "engine/base/Event.h"
#include "logic/items/ItemIcon.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

class InteractionQueueIconWidget;

class InteractionMenuQueueList : public Component {
    COMPONENT(InteractionMenuQueueList, Component)

public:
    using QueueItems = std::vector<std::pair<int, ItemIcon>>;

    Event<> IconClicked;

    /// `sign` 1 runs the row towards +x, -1 towards -x.
    void SetList(const std::optional<QueueItems>& items, int sign);
    void Clear();
    /// The first icon shown for that queue number, or null.
    InteractionQueueIconWidget* Find(int queueId) const;
    int Count() const { return static_cast<int>(_icons.size()); }
    const std::vector<Ref<InteractionQueueIconWidget>>& Icons() const { return _icons; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float SlideSeconds = 0.2f;
    static constexpr float FadeSeconds = 0.2f;

    InteractionQueueIconWidget* PopNext();
    void RemoveItem(InteractionQueueIconWidget& icon);
    void Reposition();

    Link<Node> _baseIcon;
    std::deque<Ref<InteractionQueueIconWidget>> _iconPool;
    std::vector<Ref<InteractionQueueIconWidget>> _icons;
    int _signFactor = 1;
};

} // namespace Tarvish
