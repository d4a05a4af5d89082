// The cargo warphole: at a sending warphole the panel that puts the bag's items on their way to the receiver, at a
// receiving one the panel of what is on its way and what has arrived. It opens only from those structures' rings.
#pragma once

#include "core/maths/Point2.h"
#include "engine/reflect/Enum.h"
#include "ui/framework/screens/UIBase.h"

#include <string>

namespace Tarvish {

class Artifact;
class InWarpholeWidget;
class OutWarpholeWidget;
class UITitle;

namespace Messages {
struct CargoReceivers;
struct ReceivedItems;
} // namespace Messages

class CargoWarpholeGroup : public UIBase {
    COMPONENT(CargoWarpholeGroup, UIBase)

public:
    NESTED_ENUM(WarpholeType, Private, Clan);

    /// Only from a warphole's ring: this throws.
    bool Open() override;
    void OpenCargoReceiver(const std::string& id, Point2 tile);
    /// Opens the screen as the sending end of that warphole, of that kind.
    void OpenSender(const std::string& id, Point2 tile, WarpholeType type);
    static void StartOccupying(const Artifact& artifact);

    void OnPrivateCargoReceivers(const Messages::CargoReceivers& receivers);
    void OnClanCargoReceivers(const Messages::CargoReceivers& receivers);
    void OnReceivedItems(const Messages::ReceivedItems& items);

    const std::string& Id() const { return _id; }
    Point2 Tile() const { return _tile; }
    WarpholeType Kind() const { return _type; }
    InWarpholeWidget& In() const { return *_inWarpholeWidget; }
    OutWarpholeWidget& Out() const { return *_outWarpholeWidget; }

protected:
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnStart() override;
    void SetType(WarpholeType type);
    void SetTitle(const std::string& title);

    Link<UITitle> _titleWidget;
    Link<InWarpholeWidget> _inWarpholeWidget;
    Link<OutWarpholeWidget> _outWarpholeWidget;
    std::string _id;
    Point2 _tile;
    WarpholeType _type = WarpholeType::Private;
};

} // namespace Tarvish
