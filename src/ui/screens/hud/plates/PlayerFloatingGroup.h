// The plates over every player's head, the local player's among them, kept and placed once a frame.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <vector>

namespace Tarvish {

class PlayerBehavior;
class PlayerFloatingControl;

class PlayerFloatingGroup : public UIBase {
    COMPONENT(PlayerFloatingGroup, UIBase)

public:
    /// From then on the local player's plate never shows.
    void HideLocalPlayer() { _hideLocalPlayer = true; }
    /// The colour that tells another player's relation to the local player.
    static Color GetPlayerColor(const PlayerBehavior& player, Color defaultColor);
    /// The first of the local player's effects that has a floating icon; empty for none.
    static std::string GetFloatingStatusIcon();

    const std::vector<Ref<PlayerFloatingControl>>& Controls() const { return _controls; }
    /// Where the names shown in the last frame stand, in this screen's units: the names of what is near keep clear.
    const std::vector<Rect>& PlacedNames() const { return _placed; }
    /// Whether a name shown in the last frame lies over the area, in this screen's units, and its player stands nearer
    /// the camera than that depth: what hangs over a thing behind the player gives way to the name.
    bool NearerNameOver(const Rect& area, float depth) const;

protected:
    void OnStart() override;

private:
    void OnLateUpdate() override;
    void KeepPlatesApart();
    /// Where the interaction ring is drawn while it is open, in this screen's units.
    std::optional<Rect> RingOnScreen() const;
    /// Where the emoticon bubbles that show are drawn, in this screen's units.
    std::vector<Rect> EmoticonsOnScreen() const;
    PlayerFloatingControl* GetControl(PlayerBehavior* player, bool make);
    void MakeControl(PlayerBehavior* player);
    void RemoveControl(PlayerBehavior* player);
    void RefreshLabelColor(PlayerFloatingControl* control);

    Link<Node> _floatingUIBase;
    Color _clanTextColor = Colors::White;
    std::vector<Ref<PlayerFloatingControl>> _controls;
    bool _hideLocalPlayer = false;
    std::vector<Rect> _placed;
    /// How far from the camera each placed name's player stands, in the order of _placed.
    std::vector<float> _placedDepths;
};

} // namespace Tarvish
