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
    /// The count of characters has not come yet.
    static constexpr int NotYet = -1;
    /// The server did not answer, or not with an account.
    static constexpr int Unreachable = -2;
    /// How many characters the player has there, or NotYet or Unreachable.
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
