// The main page of the structure information screen: a header with the structure's name, level, durability, grade
// marks and manage button over a list of what its state holds, its tags, who may use it and its interior.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "logic/interaction/InteractionMenuData.h"
#include "net/messages/structures/ArtifactState.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/text/SyncString.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class ArtifactInfoContextInteriorMood;
class ArtifactInfoContextInteriorSet;
class ArtifactInfoRights;
class ItemContextBase;
class ItemGradeViewer;
class KeyValueLabel;
class QWidgetScrollView;
class SelectableButton;
class TagsViewerWidget;
class UILabel;
class UIWidget;

class ArtifactInfoMainWidget : public Component {
    COMPONENT(ArtifactInfoMainWidget, Component)

public:
    NESTED_ENUM(StatsType, Comfort, Antibacterial);
    using Interaction = Shared::System::Interaction;

    static constexpr int MaxHeight = 500;
    /// On a screen held upright the panel stands above the middle of the screen, where the chosen structure's ring is
    /// drawn: taller, it would cover the ring's top entry.
    static constexpr int PortraitMaxHeight = 320;

    Event<> ManageButtonClicked;
    /// The content's height changed; true keeps the list where it is.
    Event<bool> LayoutUpdated;
    /// The rows were filled again as the structure's state changed under the open panel.
    Event<> Refilled;
    Event<StatsType> ArtifactStatsInfoClicked;

    /// The menus that the target offers, by code.
    OrderedMap<Interaction, InteractionMenuData> Interactions;
    std::optional<Messages::ArtifactAccess> Access;

    void SetArtifact(Artifact* artifact);
    Artifact* ShownArtifact() const { return _artifact.Get(); }
    void Refresh();
    int UpdateHeight(bool keepScrollOffset);
    void UpdateLayout(bool keepScrollOffset);
    void UpdateScrollOffset();
    /// Whether the player has moved the list from its start, folding the head over it.
    bool IsScrolled() const;
    UIWidget& Widget() const { return *_widget; }
    ArtifactInfoRights& Rights() const { return *_rightsWidget; }
    ArtifactInfoContextInteriorMood& InteriorMood() const { return *_interiorMood; }
    ArtifactInfoContextInteriorSet& InteriorSet() const { return *_interiorSet; }

    // The rows that the sections fill, in order.
    KeyValueLabel* GetRawInfoLabel(Callback<> onClick = {});
    KeyValueLabel* GetInfoLabel(Callback<> onClick = {});
    void AddSeparator();
    void AddSpace(int size);
    UILabel* AddTextLabel(SyncString text, Point2 padding);

    /// The subtitle's durability text and the seconds until it changes, 0 when it never does.
    static std::pair<std::string, float> DurabilityText(const Artifact& artifact, double now);
    /// The texts of the rows that a refresh shows, key and value, in order; for checks of what the page says.
    std::vector<std::pair<std::string, std::string>> ShownRows() const;
    const std::string& TitleText() const;
    const std::string& SubtitleText() const;

private:
    void FadeSubtitle();
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnArtifactStateChanged(Artifact* artifact);
    void OnClickInfoLabel(Node* row);

    // The sections, in the order in which a refresh fills them.
    void FillWarehouse();
    void FillEffector();
    void FillOccupiedWarning();
    void FillPostprocess();
    void FillFarming();
    void FillHome();
    void FillCrack();
    void FillSprinklable();
    void FillInventory();
    void FillCage();
    void FillCatapult();
    void FillLandowner();
    void FillDefensive();
    void FillWarpAccelerator();
    void FillTags();
    void FillStats();
    void FillArtifactRights();
    void FillInteriorMood();
    void FillInteriorSet();
    void FillTitle();
    /// A click on an interior section's header folds it or opens it.
    void Interior_OnExpandChanged(ItemContextBase* section);

    void GroupStart();
    void AddCageInfo(int used, int capacity);
    void FillPlayerNames(KeyValueLabel& row, const std::vector<std::string>& ids);
    SyncString GetSubTitle() const;

    Link<UIWidget> _widget;
    Link<QWidgetScrollView> _scrollView;
    Link<UIWidget> _headWidget;
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UIWidget> _subtitleWidget;
    Link<UILabel> _subTitleLabel;
    Link<ItemGradeViewer> _gradeViewer;
    Link<SelectableButton> _manageButton;
    Link<ArtifactInfoRights> _rightsWidget;
    /// The tag list's row, and the list in it.
    Link<UIWidget> _tagsWidget;
    Link<TagsViewerWidget> _tagsViewer;
    Link<ArtifactInfoContextInteriorMood> _interiorMood;
    Link<ArtifactInfoContextInteriorSet> _interiorSet;
    ListObjectPool<KeyValueLabel> _textLabels;
    ListObjectPool<UILabel> _labels;
    ListObjectPool<UIWidget> _separators;
    ListObjectPool<UIWidget> _spaces;

    std::vector<Callback<>> _onClickTextLabels;
    bool _isFillData = false;
    /// Counts the refreshes: names that come in after the next one belong to rows that now say something else.
    unsigned _fillCount = 0;
    float _detailViewOffset = 0;
    int _titleHeight = 0;
    Ref<Artifact> _artifact;
};

} // namespace Tarvish
