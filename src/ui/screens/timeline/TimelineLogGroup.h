// The history screen: the timeline of a player (with a tab for what was paid and earned), of a placed structure,
// or of an estate (with the switch for the estate's notifications).
#pragma once

#include "logic/timeline/TimelineLog.h"
#include "net/messages/social/Timeline.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class Artifact;
class IconTabList;
class RectLayoutComponent;
class SelectableWidget;
class TimelineLogContainer;
class UITitle;

namespace Messages {
struct EstateLicense;
}

class TimelineLogGroup : public UIBase {
    COMPONENT(TimelineLogGroup, UIBase)

public:
    NESTED_ENUM(PlayerTab, All, Money);
    using TimelineType = Logic::Timeline::TimelineType;

    /// The local player's own timeline.
    bool Open() override;
    bool OpenForPlayer(const std::string& entityId);
    bool OpenForArtifact(const Artifact* artifact);
    bool OpenForEstate(const Messages::EstateLicense& license);

    TimelineLogContainer& Container() const { return *_container; }
    const std::string& LastEntityId() const { return _lastEntityId; }
    TimelineType LastType() const { return _lastType; }
    const std::optional<Messages::TimelineOption>& Option() const { return _option; }

protected:
    void OnAwake() override;

private:
    bool Show();
    bool SetPlayer(const std::string& entityId);
    bool SetArtifact(const Artifact* artifact);
    bool SetEstate(const Messages::EstateLicense& license);
    void SetTitle(const std::string& title);
    void ShowTimeline(const std::string& entityId, TimelineType type);
    void ShowTabs(bool shown);
    void ShowPushButton(bool shown);
    void UpdateLayout();
    void TogglePush();
    void SelectTab(int index);

    Link<UITitle> _titleWidget;
    Link<SelectableWidget> _timelinePushButton;
    Link<TimelineLogContainer> _container;
    Link<IconTabList> _iconTabList;
    Link<RectLayoutComponent> _layout;
    std::optional<Messages::TimelineOption> _option;
    std::string _lastEntityId;
    TimelineType _lastType = TimelineType::Entity;
};

} // namespace Tarvish
