/*
 * Fills the pages shown while the player has no estate of a kind: personal island, town island,
 * tribe land, tribe base. In each page OnAwake wires the button once, while Refresh reads the
 * player's present state, picks the texts and decides what the button offers. The personal, town
 * and tribe pages don't declare anything themselves: they raise DeclareButtonClicked and leave the
 * rest to whoever listens. The personal and tribe pages keep a flag from the last Refresh that the
 * click handler obeys, so Refresh has to run whenever the player's region or tribe changes.
 */
#include "ui/screens/map/estate/EmptyEstatePages.h"

#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/creator/SelectPersonalRegion.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"

namespace Tarvish {

DEFINE_COMPONENT(EmptyPersonalEstatePage, _contextButton, _hasPersonalRegion, _selectPersonalRegion, _picker);
DEFINE_COMPONENT(EmptyUrbanEstatePage, _commentLabel, _declareButton);
DEFINE_COMPONENT(EmptyClanEstatePage, _commentLabel, _warningLabel, _contextButton);
DEFINE_COMPONENT(EmptyBaseEstatePage, _commentLabel, _warningLabel, _contextButton);

namespace {

using L10N::T::_;
using Role = Shared::Region::Role;

constexpr float ViewSpacing = 18;
constexpr float NoticeSeconds = 3;

// Role::Invalid stands for "no region loaded"; it equals neither Personal nor Urban, so the pages
// below then treat the player as being elsewhere.
Shared::Region::Role CurrentRole() {
    return GameManager::Region ? GameManager::Region->Role() : Role::Invalid;
}

/// Icon, comment and button, downwards from the view's origin and centred.
void Stack(std::initializer_list<Component*> parts) {
    // Places the parts in the order given, so the caller's list decides the layout; a part left
    // out of the list is not moved.
    std::vector<Node*> nodes;
    for (Component* part : parts) nodes.push_back(part->GetNode());
    UIUtility::WidgetsReposition(nodes, Vector2(0, -1), Vector2(0, 0), ViewSpacing);
}

bool HasClan() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->HasClan();
}

bool IsClanOwner() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->IsClanOwner();
}

/// The level of the player's tribe as last fetched; 0 without a tribe or before it has come.
int ClanLevel() {
    // The 0 matters to the callers: it lies below ClanEstateLevel, so a member of a grown tribe is
    // shown the "level too low" view until the tribe's data has come and Refresh runs again.
    if (!ClanSystem::HasInstance()) return 0;
    const auto& clan = ClanSystem::Instance()->PlayerClan();
    return clan ? clan->Level : 0;
}

} // namespace

// ---- The personal island ----

void EmptyPersonalEstatePage::OnAwake() {
    // One button serves two purposes. On the player's own island it declares; elsewhere it closes
    // the UI and travels there. Which of the two applies was settled by the last answered Refresh,
    // the same one that set the button's text.
    _contextButton->Clicked.Add(this, [this] {
        if (_onPersonalIsland) return DeclareButtonClicked.Raise();
        UIBase::CloseAllUI();
        EstateSystem::ReturnToEstate(Shared::Estate::OwnerType::PersonalPlayer);
    });
}

// Hides both views, then asks for the personal region and shows one of them when the answer comes.
// Until then, and after a refusal, neither is visible. The loading ring is detached in both
// callbacks; a new way out of this request must do so too, or the ring stays on the page.
void EmptyPersonalEstatePage::Refresh() {
    _hasPersonalRegion->SetActive(false);
    _selectPersonalRegion->SetActive(false);
    PopupGroup* popups = UIManager::Popup();
    if (popups) popups->LoadingRing()->AttachToWidget(GetNode());
    EstateSystem::GetPersonalRegionInfo(
        {this,
         [this](const Messages::PersonalRegionInfo& info) {
             // The popup group is looked up again instead of reusing the pointer from the start of
             // Refresh, since the answer arrives later and the group may be gone by then.
             if (PopupGroup* holder = UIManager::Popup()) holder->LoadingRing()->DetachFromWidget(GetNode());
             if (!info.PersonalRegion) {
                 _selectPersonalRegion->SetActive(true);
                 // The creator's own picker of the island's terrain; the estate screen hears its choice.
                 if (!std::exchange(_pickerReady, true)) {
                     _picker->Initialize(nullptr);
                     _picker->SetConfirmText(_("선택"));
                 }
                 _picker->Show(true);
                 return;
             }
             _hasPersonalRegion->SetActive(true);
             // Being on some personal island is not enough: the region's id must match too, or a
             // visitor to another player's island would be offered to declare there.
             _onPersonalIsland = CurrentRole() == Role::Personal && GameManager::Region &&
                                 GameManager::Region->Id == info.PersonalRegion->Region.Id;
             _contextButton->SetText(_onPersonalIsland ? _("사유지 선언") : _("개인섬 이동"));
         }},
        // Refused or not answered in time: the page stops loading; the player has been told why.
        {this, [this] {
             if (PopupGroup* holder = UIManager::Popup()) holder->LoadingRing()->DetachFromWidget(GetNode());
         }});
}

// ---- A town island ----

void EmptyUrbanEstatePage::OnAwake() {
    // Keeps clicks coming while the button is disabled, so that the handler can tell the player
    // why declaring is impossible here instead of staying silent.
    _declareButton->CanClickWhenDisabled = true;
    _declareButton->Clicked.Add(this, [this] {
        if (_declareButton->IsDisabled())
            return UIManager::SystemMsg(_("도시섬 사유지는 도시섬에서만 선언할 수 있습니다."), NoticeSeconds);
        DeclareButtonClicked.Raise();
    });
}

void EmptyUrbanEstatePage::Refresh() {
    // Without the statistics the level counts as 0, which gives the locked view.
    const int level = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : 0;
    const bool reached = level >= DeclareLevel;
    if (reached) {
        _commentLabel->SetText(
            _("[size=30][ffffffcc]이제 도시섬에 사유지 선언이 가능합니다![-][/size]<br>8</br>"
              "[size=22][ffffff64]도시섬에서 부족원이나 다른 개척자와 함께할 수 있습니다.[-][/size]"));
        // Level and place are handled differently. At level 29 the button is hidden; at 30 on a
        // rural island it is visible but disabled and a click explains; at 30 on a town island it
        // declares.
        _declareButton->SetDisabled(CurrentRole() != Role::Urban);
    } else {
        _commentLabel->SetText(_("[size=30][ffffffcc][icon=icon_item_lock] {0} 부터 가능합니다[-][/size]<br>8</br>"
                                 "[size=22][ffffff64]도시섬에서 부족원이나 다른 개척자와 함께할 수 있습니다.[-][/size]",
                                 LocalizeUtil::FormatLevel(DeclareLevel)));
    }
    _declareButton->GetNode()->SetActive(reached);
    Stack({_commentLabel.Get(), _declareButton.Get()});
}

// ---- The tribe ----

void EmptyClanEstatePage::OnAwake() {
    // _declares comes from the last Refresh, but the menu to open is worked out afresh at the
    // click, from the tribe and level of that moment.
    _contextButton->Clicked.Add(this, [this] {
        if (_declares) return DeclareButtonClicked.Raise();
        auto* clans = UIManager::FindScript<UI::ClanGroup>();
        if (!clans) return;
        // Without a tribe the player looks for one; a young tribe looks at its level; a member asks the managers.
        clans->Open(!HasClan()                      ? UI::ClanMenus::ClanList
                    : ClanLevel() < ClanEstateLevel ? UI::ClanMenus::Level
                                                    : UI::ClanMenus::Members);
    });
}

// Walks from the most basic obstacle to none: no tribe, level too low, owner, other member. The
// order counts: an owner at level 4 still gets the level view, and at level 5 the declare button.
void EmptyClanEstatePage::Refresh() {
    // Cleared first and set again in the owner's branch alone, so a player who has lost the
    // ownership can't go on declaring from an earlier Refresh.
    _declares = false;
    const std::string lowLevel = LocalizeUtil::FormatLevel(ClanEstateLevel);
    if (!HasClan()) {
        _commentLabel->SetText(
            _("[size=30][ffffffcc][icon=icon_item_lock] 부족에 가입하면 이용 가능합니다![-][/size]"
              "<br>8</br>[size=22]<weak>부족에 가입하고 부족 영토와 거점을 이용하세요.</weak>[/size]"));
        _contextButton->SetText(_("부족 찾기"));
        _warningLabel->SetText(_("[icon=icon_make_alert] {0} 이상 부족이 부족 영토를 가질 수 있습니다.", lowLevel));
    } else if (ClanLevel() < ClanEstateLevel) {
        _commentLabel->SetText(
            _("[size=30][ffffffcc][icon=icon_item_lock] 부족 {0} 이상부터 가능합니다.[-][/size]"
              "<br>8</br>[size=22]<weak>부족 레벨을 올리면 부족 영토 선언이 가능합니다.</weak>[/size]",
              lowLevel));
        _contextButton->SetText(_("부족 레벨 보기"));
        _warningLabel->SetText(_("[icon=icon_make_alert] 사유지는 한 곳에만 선언할 수 있습니다."));
    } else if (IsClanOwner()) {
        _commentLabel->SetText(_("[size=30][ffffffcc]부족 영토를 선언해 보세요.[-][/size]<br>8</br>[size=22]<weak>"
                                 "마음에 드는 도시섬에서 부족 영토 선언 버튼을 누르면\n부족만의 영토가 생깁니다!"
                                 "</weak>[/size]"));
        _contextButton->SetText(_("부족 영토 선언"));
        _warningLabel->SetText(_("[icon=icon_make_alert] 부족 관리자가 부족 영토를 선언할 수 있습니다."));
        _declares = true;
    } else {
        _commentLabel->SetText(_("[size=30][ffffffcc]부족 영토가 없습니다.[-][/size]<br>8</br>[size=22]<weak>아직 부족 "
                                 "영토가 없습니다. 부족 관리자에게 문의 하세요</weak>[/size]"));
        _contextButton->SetText(_("부족 관리자 보기"));
        _warningLabel->SetText(_("[icon=icon_make_alert] 부족 관리자가 부족 영토를 선언할 수 있습니다."));
    }
    // The style depends on ownership alone, so an owner whose tribe is still too low gets the
    // solid button as well, leading to the level menu.
    _contextButton->SetStyle(IsClanOwner() ? PresetButton::Style::Solid : PresetButton::Style::Border);
    Stack({_commentLabel.Get(), _contextButton.Get(), _warningLabel.Get()});
}

// ---- The tribe's base ----

void EmptyBaseEstatePage::OnAwake() {
    // This page has nothing to declare and no event; its button leads to the tribe's level menu.
    _contextButton->Clicked.Add(this, [] {
        if (auto* clans = UIManager::FindScript<UI::ClanGroup>()) clans->Open(UI::ClanMenus::Level);
    });
}

// Uses the same threshold as tribe land, ClanEstateLevel. Once it is reached, what is lacking is
// the land itself, so the text speaks of that and the level button disappears. A player without a
// tribe falls into the level view.
void EmptyBaseEstatePage::Refresh() {
    const bool grown = HasClan() && ClanLevel() >= EmptyClanEstatePage::ClanEstateLevel;
    _contextButton->GetNode()->SetActive(!grown);
    if (grown) {
        _commentLabel->SetText(_("[size=30][ffffffcc]부족 영토가 없습니다.[-][/size]<br>8</br>[size=22]<weak>아직 부족 "
                                 "영토가 없습니다. 부족 관리자에게 문의 하세요</weak>[/size]"));
        _warningLabel->SetText(_("[icon=icon_make_alert] 부족 관리자가 부족 영토를 선언할 수 있습니다."));
        // The hidden button is left out of the stack, so the warning follows directly below the
        // comment.
        return Stack({_commentLabel.Get(), _warningLabel.Get()});
    }
    _commentLabel->SetText(
        _("[size=30][ffffffcc][icon=icon_item_lock] 부족 {0} 이상부터 가능합니다.[-][/size]<br>8</br>"
          "[size=22]<weak>부족 레벨을 올리면 거점 점령이 가능합니다.</weak>[/size]",
          LocalizeUtil::FormatLevel(EmptyClanEstatePage::ClanEstateLevel)));
    _contextButton->SetText(_("부족 레벨 보기"));
    _warningLabel->SetText(
        _("[icon=icon_make_alert] 거점은 {0} 무법섬에 있습니다.", LocalizeUtil::FormatLevel(BaseLevel)));
    Stack({_commentLabel.Get(), _contextButton.Get(), _warningLabel.Get()});
}

} // namespace Tarvish
