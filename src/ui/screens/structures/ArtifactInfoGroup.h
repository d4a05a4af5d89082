// The panel at the left of the game that tells about the structure the player has chosen: its main page, the
// manage-rights page, the take-limit editor and the breakdown of its comfort or antibacterial power. It opens by
// itself when a structure becomes the target online, made then by a hook beside it, and sends the rights that the
// owner changed when it is left.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <string>

namespace Tarvish {

class Artifact;
class ArtifactInfoMainWidget;
class ArtifactInfoManageRights;
class ArtifactInventoryAccessWidget;
class ArtifactStatsInfo;
class InteractionMenuList;
class InteractionObject;
class UIWidget;

class ArtifactInfoGroup : public UIBase {
    COMPONENT(ArtifactInfoGroup, UIBase)

public:
    NESTED_ENUM(Phase, Main, ManageRights, InventoryAccess, StatsInfo);

    static constexpr float PhaseChangeSeconds = 0.3f;

    bool IsSoundOcclusion() const override { return false; }

    void Show(Artifact& artifact);
    void SetDirty() { _isDirty = true; }
    void RefreshLayout(bool keepScrollOffset);
    /// Lays the main page out again for rows that a change of the structure filled, the frame's top edge held where
    /// it stands so that what lies under the player's pointer stays there.
    void RefreshLayoutInPlace();
    void SetPhase(Phase phase, bool instant);

    Phase CurrentPhase() const { return _phase; }
    Artifact* ShownArtifact() const { return _artifact.Get(); }
    ArtifactInfoMainWidget& MainWidget() const { return *_artifactInfoMainWidget; }
    ArtifactInfoManageRights& ManageRights() const { return *_manageRights; }
    ArtifactInventoryAccessWidget& InventoryAccess() const { return *_inventoryAccess; }
    ArtifactStatsInfo& StatsInfo() const { return *_statsInfo; }

private:
    struct PhaseChange {
        bool On = false;
        Ref<UIWidget> Prev;
        Ref<UIWidget> Next;
        float Since = 0;
        float Until = 0;
        void Reset() { *this = {}; }
    };

    void OnStart() override;
    void OnUpdate() override;

    void OnPostTouched(InteractionMenuList& menus, const InteractionObject& target);
    void ArtifactInfoMainWidget_ArtifactStatsInfoClicked(int type);
    void OnTrackingInventoryUpdated();
    void OpenSucceed();
    void CloseSucceed();
    void Refresh();
    void SetManageRights();
    void ShowGridArea();
    void PhaseChangeImpl();
    void OnPhaseClosed(Phase old, Phase next);
    void CheckRightsChanged();
    UIWidget& PageOf(Phase phase) const;

    Link<UIWidget> _container;
    Link<ArtifactInfoMainWidget> _artifactInfoMainWidget;
    Link<ArtifactInfoManageRights> _manageRights;
    Link<ArtifactInventoryAccessWidget> _inventoryAccess;
    Link<ArtifactStatsInfo> _statsInfo;
    /// Follows the panel's height, plus its offset.
    Link<UIWidget> _panelBackground;
    int _panelBackgroundOffset = 0;

    Phase _phase = Phase::Main;
    PhaseChange _phaseChange;
    Ref<Artifact> _artifact;
    bool _isDirty = false;
};

} // namespace Tarvish
