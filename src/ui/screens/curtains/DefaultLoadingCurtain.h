// The curtain of arriving on an island: names it, offers something to read, and lifts at a touch once the land is in.
#pragma once

#include "data/progress/Memos.h"
#include "ui/screens/curtains/LoadingCurtainBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/text/UILabel.h"

#include <optional>
#include <utility>

namespace Tarvish {

class InputSystem;

class DefaultLoadingCurtain : public LoadingCurtainBase {
    COMPONENT(DefaultLoadingCurtain, LoadingCurtainBase)

public:
    /// A steadier archipelago is not remarked on.
    static constexpr int MinimumUnstableFactor = 2;
    /// How long the finished curtain waits for a touch, in seconds.
    static constexpr double CurtainWaitingTime = 10;

    struct RegionInfo {
        Link<UIWidget> Parent;
        Link<Node> Icon;
        Link<UILabel> Lv;
        Link<UILabel> Region;
        Link<UIWidget> SubtitlesWidget;
        ListObjectPool<UILabel> Nodes;
        FIELDS(Parent, Icon, Lv, Region, SubtitlesWidget, Nodes)
    };

    struct GameTipInfo {
        Link<UIWidget> Parent;
        Link<UILabel> Contents;
        FIELDS(Parent, Contents)
    };

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine CoShowRoutine();
    /// False while the island's template is not known.
    bool TryUpdateRegionInfo();
    /// Gives the island's box the width of its emblem and its longest line, within the screen.
    void FitRegionInfo();
    /// The memo that it shows, if any.
    std::optional<std::pair<Yaml::MemoType, int>> UpdateMemoText();
    void ShowWaiting(bool isLoading);
    /// Keeps the keys from the game under the card while it is up.
    void HoldKeys();

    RegionInfo _regionInfo;
    GameTipInfo _gameTipInfo;
    Link<UIWidget> _bg;
    Link<UILabel> _continueLabel;
    Link<Node> _loadingIcon;

    bool _isRegionLoaded = false;
    bool _isTap = false;
    /// The land is in and the card waits for the key that lifts it: only then are the keys the card's.
    bool _isCardUp = false;
    Ref<InputSystem> _keysHeldOn;
};

} // namespace Tarvish
