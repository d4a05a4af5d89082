// The encyclopedia's farming tab: every crop of the player's farming encyclopedia, those that need attention first,
// and how complete the collection is.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/progression/Encyclopedia.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <optional>
#include <string>

namespace Tarvish {

class Node;
class NodesScrollView;
class UILabel;

class EncyclopediaFarmingPage : public Component, public IUIInitializable {
    COMPONENT(EncyclopediaFarmingPage, Component)

public:
    void Init() override;
    void Show();

private:
    void OnCropClicked(const std::string& key);
    void OnFarmingDataUpdated(const std::string& key, const std::optional<Messages::FarmingEncyclopediaData>& previous,
                              const Messages::FarmingEncyclopediaData& data);

    Link<UILabel> _titleLabel;
    Link<UILabel> _progressLabel;
    Link<NodesScrollView> _scrollView;
    /// Says what the page will hold, while the player has grown no crop yet.
    Link<Node> _noCrops;
    bool _initialized = false;
};

} // namespace Tarvish
