// The page of one kind of estate on the estate screen: the estate's information and menu when the player holds one,
// else the view that tells what it takes and offers to declare one.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/estates/Estate.h"

#include <optional>

namespace Tarvish {

class EmptyClanEstatePage;
class EmptyPersonalEstatePage;
class EmptyUrbanEstatePage;
class EmptyBaseEstatePage;
class EstateGroup;
class EstateInfoWidget;
class EstateMenuWidget;
class PioneerInfoWidget;
class SelectableButton;

class EstatePage : public Component {
    COMPONENT(EstatePage, Component)

public:
    using OwnerType = Shared::Estate::OwnerType;

    void Show(OwnerType type, const std::optional<Messages::EstateLicense>& license, int largestSize, bool moveToMain,
              const std::optional<Messages::EntityTile>& warpholeTile);
    void ShowMainPage();
    void Refresh(const std::optional<Messages::EstateLicense>& license, int largestSize,
                 const std::optional<Messages::EntityTile>& warpholeTile);
    /// The declare button of the kind's empty view; none for other kinds.
    SelectableButton* DelcareEstateButton() const;
    OwnerType OwnerKind() const { return _type; }

    static void ReturnToEstate(OwnerType type);
    static void ReturnToClanEstate();

    // The menu's actions; each does nothing without a licence.
    void EstateTimeLine();
    void EstateExpand();
    void EstateLicenses();
    void EstateRemove();
    void EstateExtend();
    void EstateClanInfo();
    void EstateBookmark();
    void PersonalRegionAdmission();

private:
    void OnAwake() override;
    void OpenGridToDeclare(OwnerType type);
    void FillMenu();
    /// The estate screen that shows the page.
    EstateGroup* Parent() const;

    Link<EmptyPersonalEstatePage> _emptyPersonalEstatePage;
    Link<EmptyUrbanEstatePage> _emptyUrbanEstatePage;
    Link<EmptyClanEstatePage> _emptyClanEstatePage;
    Link<EmptyBaseEstatePage> _emptyBaseEstatePage;
    Link<Node> _estatePage;
    Link<PioneerInfoWidget> _pioneerInfo;
    Link<EstateInfoWidget> _infoWidget;
    Link<EstateMenuWidget> _menuWidget;

    OwnerType _type = OwnerType::Invalid;
    std::optional<Messages::EstateLicense> _license;
    int _largestSize = 0;
};

} // namespace Tarvish
