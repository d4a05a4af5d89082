// The mission screen, "임무": opened at a faction's radio station, it asks the server which missions the factions
// offer and shows one node for each, with the action bar of the one selected. A mission's to-do card opens it with
// just the details of that mission.
#pragma once

#include "core/maths/Point2.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/missions/MissionInfoPopup.h"

#include <string>

namespace Tarvish {

class FactionsMissionWidget;
class InteractionObject;
class Node;
class UILabel;
class UITitle;

class MissionGroup : public UIBase {
    COMPONENT(MissionGroup, UIBase)

public:
    /// What the ring does, whether the screen is made or not.
    void OnAcceptMission(InteractionObject* target);
    void OnCancelAllMissions(InteractionObject* target);
    /// The radio station that opened the screen; kept after it closes.
    const std::string& EntityId() const { return _entityId; }
    Point2 Tile() const { return _tile; }

    /// Only through the two below: this throws.
    bool Open() override;
    void Open(const std::string& entityId, Point2 tile);
    /// With its content hidden, and the mission's popup over it.
    static void Open(const MissionInfoPopup::Data& mission, bool isAcceptable, bool isCancel);
    void ShowMissionInfo(const MissionInfoPopup::Data& mission, bool isAcceptable, bool isCancel);
    Node* GetStartButtonTransform() const;
    FactionsMissionWidget& Content() const { return *_factionsMission; }

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnStart() override;
    void OnPopupClosed();

    Link<UITitle> _titleWidget;
    Link<FactionsMissionWidget> _factionsMission;
    Link<UILabel> _failedLabel;
    std::string _entityId;
    Point2 _tile;
};

} // namespace Tarvish
