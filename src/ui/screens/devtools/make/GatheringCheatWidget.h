// The collectible page of the item-making screen: every gatherable kind the server knows, its resources, and the
// gathering results granted at the chosen level, so many of each.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Collectible;
struct Generator;
struct Tool_Collectibles;
} // namespace Messages

class IntSelector;
class QGridScrollView;
class QScrollView;
class SelectableButton;
class UIInput;
class UILabel;

class GatheringCheatWidget : public Component {
    COMPONENT(GatheringCheatWidget, Component)

public:
    static constexpr int MaxLevel = 60;
    static constexpr const char* Counts[] = {"0", "1", "2", "3", "4", "5"};

    void Refresh(const std::string& filter);
    /// The server's answer for the kind chosen: its name over one row of each of its resources.
    void ShowCollectible(const Messages::Collectible& reply);
    void Gather();
    const OrderedMap<std::string, std::string>& Collectibles() const { return _collectibles; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnCollectibles(const Messages::Tool_Collectibles& list);
    void OnClickCollectible();

    Link<UIInput> _searchInput;
    Link<Node> _clearButton;
    Link<QGridScrollView> _collectibleScrollView;
    Link<QScrollView> _itemScrollView;
    Link<UILabel> _title;
    Link<IntSelector> _levelSelector;
    Link<SelectableButton> _gatheringButton;
    OrderedMap<std::string, std::string> _collectibles;
    std::vector<Messages::Generator> _currentCollectibleInfo;
    std::string _currentCollectibleId;
};

} // namespace Tarvish
