// The title's list of servers.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

// Declares the server list's component, which keeps the selection as a key rather than a row
// index, so the receiver of the callback needs to know nothing about the rows.
class QScrollView;
class SelectableButton;
class UILabel;

namespace Logic::Clusters {
class Clusters;
}

class TitleClusterSelection : public Component {
    COMPONENT(TitleClusterSelection, Component)

public:
    using OnConfirm = Callback<void(const std::string& clusterKey)>;

    void ShowClusters(Logic::Clusters::Clusters& clusters, OnConfirm confirm, const std::string& currentKey);
    /// An index that is no row changes nothing.
    void SelectCluster(int index);
    // ShowClusters has to come first, since it supplies the callback. The key is empty until a row
    // has been selected.
    void ConfirmCluster() { _confirmCluster(_selectedClusterKey); }

private:
    void OnAwake() override;

    Link<QScrollView> _clusterListScroll;
    Link<SelectableButton> _okButton;
    Link<UILabel> _titleLabel;
    std::string _selectedClusterKey;
    OnConfirm _confirmCluster;
};

} // namespace Tarvish
