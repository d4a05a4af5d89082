// One row of a warp-rush ranking: the place, the portrait, the name and the stones; the player's own row is marked.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "logic/warprush/RankingInfo.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISpriteLabel;
class UITexture;

class WarpRushRankingItem : public SelectableWidget {
    COMPONENT(WarpRushRankingItem, SelectableWidget)

public:
    /// Another player's row.
    void Set(int rank, const Logic::WarpRush::Record& record);
    void SetMyRecord(int rank, const std::string& scoreText, bool visibleSeparator);
    static std::string GetRankText(int rank);

    /// Drawn now, or in a later frame when this one has drawn enough.
    void SetPortrait(const PortraitArgument& argument);

    static constexpr int PortraitsPerFrame = 2;
    /// The portraits that all rows have drawn in this frame.
    static int PortraitsDrawnThisFrame();
    std::string EntityId;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void DrawPendingPortrait();
    void OnRowClicked();

    Link<UITexture> _portraitTexture;
    Link<UISpriteLabel> _rankingLabel;
    Link<UILabel> _nameLabel;
    Link<UISpriteLabel> _resourceLabel;
    Link<Node> _portraitBorder;
    Link<Node> _selector;
    Link<Node> _separator;
    std::optional<PortraitArgument> _pendingPortrait;
    static inline int _drawnFrame = -1;
    static inline int _drawnInFrame = 0;
};

} // namespace Tarvish
