// The page on which a player picks the terrain of their own island, once.
#pragma once

#include "ui/screens/creator/IEditPlayerDisplayPage.h"

#include <vector>

namespace Tarvish {

class NodesScrollView;
class Texture;

/// A node of the list has the children "Texture", "Name" and "Description".
class SelectPersonalRegion : public IEditPlayerDisplayPage {
    COMPONENT(SelectPersonalRegion, IEditPlayerDisplayPage)

public:
    /// Raised before Confirmed.
    Event<const std::string&> Selected;
    /// The id of a region template; at first a random one.
    std::string SelectedRegionid;

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnConfirm() override;

    void FillNode(Node& node, int index) const;
    void SelectNode(int index);

    Link<NodesScrollView> _scrollView;
    /// In the order of the table's ids.
    std::vector<std::shared_ptr<Texture>> _regionTextures;

    std::vector<std::string> _regionIds;
};

} // namespace Tarvish
