/*
 * Fills one selectable server row in two steps: Init writes what the cluster data already holds,
 * and SetPlayerInfo writes the character count, which may come later. Init does not touch the
 * count label, so a row filled anew needs a call to SetPlayerInfo as well.
 */
#include "ui/screens/title/menu/TitleClusterInfo.h"

#include "core/text/LocalizeSystem.h"
#include "core/text/ManualTranslator.h"
#include "engine/base/Strings.h"
#include "offline/clusters/Clusters.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleClusterInfo, _clusterName, _characterInfo, _statusDescription, _recommended);

void TitleClusterInfo::Init(const std::string& clusterKey, const Logic::Clusters::Clusters& clusters) {
    const auto& cluster = clusters.GetCluster(clusterKey);
    _clusterKey = clusterKey;
    _clusterName->SetText(cluster.GetName(LocalizeSystem::Locale()));
    _statusDescription->SetText(cluster.GetMaintenanceText(LocalizeSystem::Locale(), false));
    _recommended->SetText(L10N::ManualTranslator::Recommended());
    UIExtension::Show(_statusDescription, cluster.IsInMaintenance());
    UIExtension::Show(_recommended, cluster.IsRecommendable);
}

void TitleClusterInfo::SetPlayerInfo(int characterCount) {
    constexpr float LoadingAlpha = 0.6f;
    // Counts and markers share one int: 0 is a real count, shown at full alpha. -2 gives the
    // unreachable text and any other negative value the loading text, both at 0.6.
    const bool isKnown = characterCount >= 0;
    if (isKnown)
        _characterInfo->SetText(Concat(UIExtension::ToEncodedIcon("icon_mainhud_social"), " ", characterCount));
    else
        _characterInfo->SetText(characterCount == Unreachable ? L10N::ManualTranslator::Unreachable()
                                                              : L10N::ManualTranslator::Loading());
    _characterInfo->SetColor(Colors::White.WithAlpha(isKnown ? 1 : LoadingAlpha));
}

} // namespace Tarvish
