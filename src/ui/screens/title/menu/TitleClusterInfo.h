// One row of the title's list of servers.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <string>

namespace Tarvish {

class UILabel;

namespace Logic::Clusters {
class Clusters;
}

class TitleClusterInfo : public SelectableWidget {
    COMPONENT(TitleClusterInfo, SelectableWidget)

public:
    void Init(const std::string& clusterKey, const Logic::Clusters::Clusters& clusters);
    /// A negative count is one that has not come yet.
    void SetPlayerInfo(int characterCount);
    const std::string& ClusterKey() const { return _clusterKey; }

private:
    Link<UILabel> _clusterName;
    Link<UILabel> _characterInfo;
    Link<UILabel> _statusDescription;
    Link<UILabel> _recommended;
    std::string _clusterKey;
};

} // namespace Tarvish
