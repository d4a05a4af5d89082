// One entry of the interaction ring: the icon, name and state of one interaction that the target offers, with its
// count, how long it takes, why it cannot be done and the repetitions reserved of it.
#pragma once

#include "logic/interaction/InteractionMenuData.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class AnimationWidget;
class GatheringData;
class InteractionObject;
class UILabel;
class ProgressGauge;
class UISprite;
class UIWidget;
namespace Logic::Timer {
class Timer;
}

class InteractionMenuWidgetBase : public SelectableWidget {
    COMPONENT(InteractionMenuWidgetBase, SelectableWidget)

public:
    /// Each reserved repetition: its queue number and its icon.
    using QueueItems = std::vector<std::pair<int, ItemIcon>>;

    InteractionMenuData Data;
    /// Its slot in the ring; -1 for none.
    int Index = -1;
    /// It belongs to the current menu list.
    bool Valid = false;
    /// A placeholder that fills a page of the PC ring.
    bool Empty = false;
    InteractionData::MenuType MenuSize = InteractionData::MenuType::Normal;
    /// Where the ring put it, counter-clockwise from +x.
    float MenuRadian = 0;
    /// Fly in at the next placement.
    bool NeedInitAnimation = false;

    void Set(const InteractionMenuData& data, const InteractionObject* target);
    /// A slot without an interaction.
    virtual void SetEmpty();
    /// On the left half of the ring, where the texts go to the left of the icon.
    bool IsOnLeft() const;
    /// -1 on the left half of the ring, else 1.
    int GetSign() const { return IsOnLeft() ? -1 : 1; }
    /// It cannot be done, and says so.
    bool IsWarning() const { return Data.Disabled || Data.AccessDenied || _warning; }

    /// The count left, empty for none.
    void SetDescription(const std::string& text);
    const std::string& Description() const { return _descriptionText; }
    /// Negative hides the time.
    void SetDurationText(float seconds);
    void SetInfoText(const std::string& text, bool emphasis);
    virtual void SetWaringText(const std::string& text, bool emphasis);
    /// Where its texts go, once the ring has placed it.
    virtual void UpdateUIPosition() {}
    virtual void SetReservedQueueList(const std::optional<QueueItems>& items) {}
    virtual void ClearReservedQueueList() {}
    /// Cancels one reserved repetition of its interaction.
    void RemoveFirstQueue();

    /// Tenths under ten seconds, rounded up; none for a negative time.
    static std::optional<std::string> GetDurationText(float seconds);
    static std::string GetTimeString(float seconds);
    /// Gatherings and sprinklings show their own duration, which their record keeps up to date.
    static bool NeedSyncTimeLabel(const Logic::Timer::Timer& timer);

    /// What flies it in and out, its own AnimationWidget.
    AnimationWidget* PositionTweener();

protected:
    void OnInit() override;
    void OnUpdate() override;
    /// Its texts fade while it is selected, as the parent of an open fan is.
    void OnRefresh(State state) override;
    /// The icon turns yellow while pressed.
    virtual void RefreshIconTextureColor();
    /// The form's own look once the data is in.
    virtual void OnSet() {}

    Link<UISprite> IconTexture;
    /// Fills while the entry's own timer runs, as a gathering that keeps the ring open does.
    Ref<ProgressGauge> _progressGauge;
    /// Holds the texts.
    Ref<UIWidget> TextWidget;
    Link<UILabel> _nameLabel;
    /// Tinted with the entry's colour.
    Link<UISprite> _background;
    Ref<UILabel> _description;
    Ref<UILabel> _timeLabel;
    Ref<UILabel> _infoLabel;
    /// The width the name takes where it fits there nearly at its size; 0 keeps the template's.
    int _nameNarrowWidth = 0;
    /// How far the icon and the name rise, and how small the icon gets, while the name takes two lines: the hex
    /// narrows towards its foot, and a second line there would stand out of it.
    int _twoLineRise = 0;
    float _twoLineIconScale = 1;
    float _alphaDisabled = 0.6f;
    std::string _criticalImageName = "icon_gather_critical";

private:
    void FollowDuration(const std::shared_ptr<GatheringData>& gathering);
    /// The narrow width for the name where it fits there, else the template's; a name on two lines lifts it and the
    /// icon.
    void FitName();
    void RaiseNameAndIcon(int rise);

    std::string _descriptionText;
    /// The name's width in the template.
    int _nameWidth = 0;
    /// What the name and the icon are raised by now.
    int _raised = 0;
    Ref<AnimationWidget> _positionTweener;
    std::string _shownTime;
    bool _warning = false;
    /// The running timer whose remaining time the time label counts down.
    std::shared_ptr<Logic::Timer::Timer> _syncedTimer;
};

} // namespace Tarvish
