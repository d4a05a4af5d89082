// An entry of the PC ring: a segment of a six-slot ring. The ring's selector passes the pointer on to it; a badge
// counts the repetitions reserved or under way, and the count shown is what is left after them.
#pragma once

#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish {

class InteractionMenuQueueWidget;

class InteractionMenuWidget_PC : public InteractionMenuWidgetBase {
    COMPONENT(InteractionMenuWidget_PC, InteractionMenuWidgetBase)

public:
    static constexpr int MenuCount = 6;

    /// Shows the key of its slot's command, or nothing for a placeholder.
    void UpdateShortcut();
    void SetEmpty() override;
    void SetWaringText(const std::string& text, bool emphasis) override;
    void SetReservedQueueList(const std::optional<QueueItems>& items) override;
    /// The count less the repetitions reserved or under way.
    void UpdateDescription();

protected:
    void OnSet() override;
    void OnDisable() override;

private:
    /// The interaction system runs this entry now.
    bool IsRunningNow() const;

    Ref<UILabel> _shortcut;
    Ref<InteractionMenuQueueWidget> _queueLabel;
    Ref<Node> _bgNormal;
    Ref<Node> _bgDisabled;
    float _emptyAlpha = 0.5f;
};

} // namespace Tarvish
