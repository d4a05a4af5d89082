// The estate screen: a tab for each kind of estate the player may hold (personal island, town island, tribe), each
// showing the estate page of that kind, the tribe's base, and the warning and extension box of an estate about to
// run out. It keeps the licences the estate system last reported, and fetches them again when one of their times
// comes. It is made when first opened; a hook beside it answers the ring and gives the warning before then.
#pragma once

#include "engine/scene/Routine.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/map/estate/EstateTabWidget.h"

#include <functional>
#include <optional>

namespace Tarvish {

class Artifact;
class InteractionObject;
class EstatePage;
class RecommendRegionPage;
class SelectPersonalRegion;
class FavoriteIslandsPage;
class UITitle;

class EstateGroup : public UIBase {
    COMPONENT(EstateGroup, UIBase)

public:
    using Menu = EstateTabWidget::Menu;
    using OwnerType = Shared::Estate::OwnerType;

    std::string_view UriKey() const override { return "Estate"; }

    Menu SelectedMenu = Menu::Urban;

    /// Switches the tab when open; otherwise opens on it.
    void Open(Menu menu);
    using UIBase::Open;
    /// False for the base without a tribe, which says so.
    bool SelectMenu(Menu menu, bool moveToMain);
    void NotifyEstateLicenseChanged(OwnerType owner, const std::optional<Messages::EstateLicense>& license);
    void OnClanCargoWarpholeChange(const std::optional<Messages::ClanCargoWarphole>& warphole);
    void ShowRecommendedRegionPage();
    void ShowFavoriteIslandsPage();
    /// That role's island on the recommended-regions page, for the guide's pointer; null when none shows.
    Node* GetRecommendedRegionNodeTransform(Shared::Region::Role role) const;
    /// The declare button of the page shown, for the guide's pointer; null when the page has none.
    Node* GetDeclareEstateButtonTransform() const;
    /// Boards the tutorial's air balloon and, a few seconds later, departs in it.
    void AirBalloonLeaving(Artifact& structure);
    /// The balloon's ring entry: it departs for the personal island, or waits on the personal tab for one to be chosen.
    void BoardAirBalloon(InteractionObject* target);
    /// Online, once the player has landed: asks for the licences, and offers to extend one that is about to run out.
    static void CheckWarningEstate(const Owner& owner);
    const Messages::EstateLicenses& Licenses() const { return _licenses; }
    bool IsLoading() const { return _loading; }

    /// The box that extends a town or tribe estate by a week; confirming runs `onOk`.
    static void ShowExtendEstatePopup(const Messages::EstateLicense& license, std::function<void()> onOk);
    /// A week of upkeep at the licence's size.
    static std::int64_t WeekCost(const Messages::EstateLicense& license);
    /// The warning of a town or tribe estate about to run out; empty when there is none to give.
    static std::string WarningText(const Messages::EstateLicense& license, double now);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    bool TryOpen() override;
    bool TryClose() override;
    void AddUriMethods(UriMethods& methods) override;

private:
    void InitOnce();
    void OnEstateLicenses(const Messages::EstateLicenses& licenses);
    /// Without licences the pages show what the screen knew, and the player is told.
    void OnLicencesFailed();
    void HidePages(Node* except);
    void SelectMenuUri(const std::string& token);
    void RecommendRegion();
    void OnPersonalRegionSelected(const std::string& templateId);
    Routine DepartLater(Ref<Artifact> structure);
    void LandAirBalloon();

    Link<UITitle> _titleWidget;
    Link<EstateTabWidget> _tabWidget;
    Link<UIWidget> _mainContainer;
    Link<EstatePage> _estatePage;
    Link<Node> _basePage;
    Link<RecommendRegionPage> _recommendRegionPage;
    Link<SelectPersonalRegion> _selectPersonalRegion;
    /// The tutorial's balloon that waits for the personal island's choice.
    Ref<Artifact> _airBalloon;
    RoutineHandle _departing;
    Link<FavoriteIslandsPage> _favoriteIslandsPage;

    bool _loading = false;
    Messages::EstateLicenses _licenses;
    std::optional<Menu> _forceSelectMenu;
    float _nextUpdateAt = 0;
    bool _isInit = false;
};

} // namespace Tarvish
