// The first page of a tribe's member: emblem, name, level, members, home island and fund; a donation to the fund; and,
// for a role that may edit the tribe, renaming within the rename window, drawing the emblem, and the notice and
// introduction boards.
#pragma once

#include "core/maths/Point2.h"
#include "ui/screens/clan/ClanMenuPage.h"

#include <cstdint>
#include <memory>

namespace Tarvish {
class Selectable;
class SelectableButton;
class UILabel;
} // namespace Tarvish

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::UI {

class ClanBulletinBoard;
class ClanEmblem;

class ClanInfoPage : public ClanMenuPage {
    COMPONENT(ClanInfoPage, ClanMenuPage)

public:
    static constexpr std::int64_t MostDonation = 99999999;

    bool Back() override;
    bool HasEditPermission() const { return _hasEditPermission; }
    /// The fund in T-stones, as the server tells it.
    void ShowFund(std::int64_t amount);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ShowInformation();
    void ShowRegion();
    void OpenClanEstate();
    void ShowEmblem(Point2 cell);
    void Donate();
    void Rename();
    void EditEmblem();
    void SendNotice();
    void SendIntro();
    bool IsRenameable() const;

    Link<Node> _emblemEditButton;
    Link<ClanEmblem> _emblem;
    Link<Node> _emblemEditableMark;
    Link<UILabel> _emblemWarningLabel;
    Link<UILabel> _lvLabel;
    Link<UILabel> _nameLabel;
    Link<UILabel> _nameWarningLabel;
    Link<UILabel> _numberLabel;
    Link<UILabel> _regionLabel;
    Link<UILabel> _textClanFund;
    Link<Selectable> _clanRenamingButton;
    Link<SelectableButton> _donateButton;
    Link<ClanBulletinBoard> _noticeBulletinBoard;
    Link<ClanBulletinBoard> _introBulletinBoard;
    std::vector<Ref<Node>> _editableMarks;
    std::shared_ptr<Logic::Clan::Clan> _clan;
    bool _hasEditPermission = false;
    bool _isEditableEmblem = false;
    /// The tribe has an estate, so the home island opens it.
    bool _canClickRegionLabel = false;
};

} // namespace Tarvish::UI
