/*
 * Shows the player's own tribe and lets members with the edit permission change it. Refresh is the
 * centre: it takes the current tribe from the clan system, draws what is known at once, and
 * requests emblem, fund and estate, whose replies fill in the rest. It runs on enable and on the
 * system's update event, and also books a refresh for the moment the next edit window closes.
 * Replies may come after the tribe has changed, so those that depend on it compare the id or check
 * that a tribe is still there.
 */
#include "ui/screens/clan/ClanInfoPage.h"

#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanBulletinBoard.h"
#include "ui/screens/clan/ClanEmblem.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pixelart/DrawPixelGroup.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanInfoPage, _emblemEditButton, _emblem, _emblemEditableMark, _emblemWarningLabel, _lvLabel,
                 _nameLabel, _nameWarningLabel, _numberLabel, _regionLabel, _textClanFund, _clanRenamingButton,
                 _donateButton, _noticeBulletinBoard, _introBulletinBoard, _editableMarks);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

constexpr int EmblemSide = EmblemAtlas::EmblemSize;
constexpr const char* EmblemColours = "color_board_L05.raw";

// The edit windows are given in server time, so they are compared with the predicted server clock
// and not with the device's.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// A cost table without T-stones counts as 0.
std::int64_t TStoneOf(const Messages::Costs& costs) {
    const auto found = costs._Costs.find(Currency::TStone);
    return found == costs._Costs.end() ? 0 : found->second;
}

} // namespace

void ClanInfoPage::OnAwake() {
    // The emblem and the region label react to clicks only if their nodes carry a Selectable;
    // without one the page still works, just without that action.
    if (auto* emblemButton = _emblemEditButton->Get<Selectable>())
        emblemButton->Clicked.Add(this, &ClanInfoPage::EditEmblem);
    _clanRenamingButton->Clicked.Add(this, &ClanInfoPage::Rename);
    _donateButton->Clicked.Add(this, &ClanInfoPage::Donate);
    if (auto* region = _regionLabel->GetNode()->Get<Selectable>())
        region->Clicked.Add(this, &ClanInfoPage::OpenClanEstate);
    // The boards own the text and the edit mode; the page supplies the hint, the length limit and
    // the function that sends the text.
    _noticeBulletinBoard->Init(
        _("공지사항을 입력하세요."), Logic::Clan::Clan::MaxClanNoticeLength, [this] { SendNotice(); }, true);
    _introBulletinBoard->Init(
        _("부족 소개글을 입력하세요."), Logic::Clan::Clan::MaxClanIntroLength, [this] { SendIntro(); }, false);
}

void ClanInfoPage::OnEnable() {
    ClanMenuPage::OnEnable();
    ClanSystem::Instance()->ClanInfoUpdated.Add(this, &ClanInfoPage::Refresh);
    // Emblem, edit mark and fund come from replies, so they are blanked before Refresh asks for
    // them. Otherwise the values of the last visit would stand until the replies arrive.
    _emblem->Show("");
    _isEditableEmblem = false;
    _emblemEditableMark->SetActive(false);
    _textClanFund->SetAlpha(0);
    Refresh();
}

void ClanInfoPage::OnDisable() {
    // The page can be disabled after the clan system is gone, so the instance is asked for first.
    if (ClanSystem::HasInstance()) ClanSystem::Instance()->ClanInfoUpdated.Remove(this, &ClanInfoPage::Refresh);
    ClanMenuPage::OnDisable();
}

// Without a tribe the answer is false. The end itself is outside the window: at exactly
// RenameableUntil renaming is no longer possible.
bool ClanInfoPage::IsRenameable() const {
    return _clan && _clan->RenameableUntil > Now();
}

void ClanInfoPage::Refresh() {
    _clan = ClanSystem::Instance()->PlayerClan();
    // Without a tribe there is nothing to draw, and the code below reads _clan freely, so the page
    // switches itself off and stops here.
    if (!_clan) return GetNode()->SetActive(false);
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (local && local->Clan.ClanId == _clan->Id)
        if (const Messages::MemberRole* role = _clan->FindRole(local->Clan.RoleId))
            _hasEditPermission = Logic::Clan::HasPermission(*role, Shared::Clan::Permissions::EditClanInfo);
    // The display changes when a rename or emblem window closes, also while the page is not shown.
    const double now = Now();
    std::optional<double> next;
    // Picks the nearest end that still lies ahead. At 1000, with renaming until 1300 and the
    // emblem until 1100, the refresh is booked for 1100; that refresh then finds only 1300. Once
    // both have passed, next stays empty.
    for (const double until : {_clan->RenameableUntil, _clan->EmblemChangeableUntil})
        if (until > now && (!next || until < *next)) next = until;
    ClanSystem::Instance()->RefreshPlayerClanAt(next);
    ShowInformation();
    _introBulletinBoard->SetText(_clan->Intro);
    _noticeBulletinBoard->SetText(_clan->Notice);
    _introBulletinBoard->SetEditable(_hasEditPermission);
    _noticeBulletinBoard->SetEditable(_hasEditPermission);
    // The id is copied so that the reply can be matched with the tribe it was asked for. A reply
    // for a former tribe is dropped instead of drawing its emblem state here.
    const std::string id = _clan->Id;
    ClanSystem::GetEmblem(id, {this, [this, id](Point2 cell) {
                                   if (_clan && _clan->Id == id) ShowEmblem(cell);
                               }});
    // A fund that cannot be read shows 0 rather than nothing.
    ClanSystem::GetClanFund({this, [this](const Messages::Costs& costs) { ShowFund(TStoneOf(costs)); }},
                            {this, [this] { ShowFund(0); }});
}

// Expects _clan to be set; Refresh makes sure of it. Everything here is drawn from the tribe at
// hand, except the link to the estate, which waits for a reply.
void ClanInfoPage::ShowInformation() {
    _lvLabel->SetText(L10N::T::Format("[AAA297][icon=icon_align_lv:1.2][-] {0}", _clan->Level));
    _numberLabel->SetText(L10N::T::Format("[AAA297][icon=icon_person_big][-] [FFD85B]{0}[-] [FFFFFF7F]/[-] {1}",
                                          _clan->MemberCount(), _clan->Capacity));
    const bool renameable = IsRenameable();
    const std::string name = EscapeMarkup(_clan->Name);
    _nameLabel->SetText(renameable ? L10N::T::Format("[ffd85b]<em>{0}</em>[-] [FFFFFF96][icon=icon_chat_edit][-]", name)
                                   : L10N::T::Format("[ffd85b]<em>{0}</em>[-]", name));
    // Every member sees how long the name stays open to change; only those who may edit it get the button.
    _nameWarningLabel->GetNode()->SetActive(renameable);
    // The windows count down while the page is shown; the page is refreshed when one closes.
    if (renameable)
        _nameWarningLabel->SetText(
            SyncString::RemainTime(_clan->RenameableUntil, {}, "[icon=icon_make_alert]\n{0} 동안 수정 가능", 2, "sec"));
    // The flag is cleared and the label drawn plain before the request, so the region cannot be
    // clicked until the reply confirms an estate. The reply sets the flag and draws the label
    // again with its arrow.
    _canClickRegionLabel = false;
    ShowRegion();
    const std::string id = _clan->Id;
    EstateSystem::GetEstateLicenses({this, [this, id](const Messages::EstateLicenses& licenses) {
                                         if (!_clan || _clan->Id != id || !licenses.ClanEstate) return;
                                         _canClickRegionLabel = true;
                                         ShowRegion();
                                     }});
    for (const Ref<Node>& mark : _editableMarks)
        if (mark) mark->SetActive(_hasEditPermission);
}

// Called twice per refresh when the tribe has an estate: first without the arrow, then with it.
// Needs _clan.
void ClanInfoPage::ShowRegion() {
    const std::string region =
        L10N::T::Format("[AAA297][icon=icon_social_location][-] {0}", EscapeMarkup(_clan->Mainland));
    _regionLabel->SetText(_canClickRegionLabel ? L10N::T::Format("{0} [icon=img_market_arrowright]", region) : region);
}

void ClanInfoPage::OpenClanEstate() {
    // The label keeps its click handler at all times, so the flag decides here whether a click
    // does something.
    if (!_canClickRegionLabel) return;
    if (auto* estates = UIManager::FindScript<EstateGroup>()) estates->Open(EstateGroup::Menu::Clan);
}

// A negative coordinate means that the tribe has no emblem yet. Then it may be drawn at any time
// and no countdown is needed. With an emblem at cell (3, 2), editing and the warning depend on the
// change window: both on while it is open, both off afterwards. The edit permission is applied on
// top of either case.
void ClanInfoPage::ShowEmblem(Point2 cell) {
    const bool none = cell.x < 0 || cell.y < 0;
    bool editable = none, warn = false;
    if (!none) {
        _emblem->Show(_clan->Id);
        editable = warn = _clan->EmblemChangeableUntil > Now();
    }
    // Stored because EditEmblem trusts this flag alone when the button is clicked.
    _isEditableEmblem = editable && _hasEditPermission;
    _emblemEditableMark->SetActive(_isEditableEmblem);
    _emblemWarningLabel->GetNode()->SetActive(warn && _hasEditPermission);
    if (warn)
        _emblemWarningLabel->SetText(SyncString::RemainTime(_clan->EmblemChangeableUntil, {},
                                                            "[icon=icon_make_alert]\n{0} 동안 수정 가능", 1, "sec"));
}

void ClanInfoPage::ShowFund(std::int64_t amount) {
    // Undoes the alpha of 0 from OnEnable, so the fund appears together with its first value.
    _textClanFund->SetAlpha(1);
    _textClanFund->SetText(CurrencyText::CurrencyFormat(amount, "tstone_icon_clan", 1.5f));
}

// The number popup starts at 0 and is given MostDonation as its limit. The request leaves from the
// popup's callback, not from the click.
void ClanInfoPage::Donate() {
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<NumberInputPopup>() : nullptr;
    if (!popup) return;
    popup->Show(0, Currency::TStone, _("기부할 금액 입력"),
                {this,
                 [this](std::int64_t amount) {
                     // Zero is the popup's starting value, so confirming it untouched ends quietly
                     // without a request.
                     if (amount <= 0) return;
                     // Compares with the wallet before sending: with 500 T-stones, 500 goes out
                     // and 501 gets the message instead.
                     if (WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::TStone) < amount)
                         return UIManager::SystemMsg(_("돈이 없습니다."), ClanSystem::MessageSeconds);
                     Messages::DonateToClanFund record;
                     record.Costs.insert_or_assign(Currency::TStone, amount);
                     // The label takes the fund from the reply rather than adding the amount
                     // itself, so donations by other members made in the meantime are not lost
                     // from the display.
                     Connections::Frontend().Send(record).On<Messages::Costs>(
                         this, [this](const Messages::Costs& fund) { ShowFund(TStoneOf(fund)); });
                 }},
                MostDonation);
}

void ClanInfoPage::Rename() {
    // Checked again on the click, because the window may have closed since the page was last
    // drawn.
    if (!_clan || !IsRenameable() || !_hasEditPermission) return;
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<TextInputPopup>() : nullptr;
    if (!popup) return;
    // Worked out once as the popup opens; this text does not count down as the label on the page
    // does.
    const std::string remaining = TimedeltaFormatter::Format(_clan->RenameableUntil - Now(), 2, "sec");
    const std::string comment =
        _("부족의 이름을 입력해주세요") +
        L10N::T::Format("\n[size=10] \n[/size][size=22]<alert>[icon=icon_make_alert] {0}</alert>[/size]",
                        _("{0} 이내에 변경하지 않으면, 이대로 고정됩니다.", remaining));
    // A copy, because a refresh may replace _clan while the popup is open.
    const std::string current = _clan->Name;
    popup->Show({this,
                 [current](const std::string& name) {
                     // A blank or unchanged name closes the matter without a question or a
                     // request.
                     if (Strings::Trim(name).empty() || name == current) return;
                     if (MessageBox* box = UIManager::GetMessageBox())
                         box->Show(_("부족 이름을 <em>{0}</em>{0:-으로} 변경하시겠습니까?", EscapeMarkup(name)),
                                   MessageBox::OnOkCancel{Forever(), [name](bool confirmed) {
                                                              if (confirmed) ClanSystem::RenameClan(name);
                                                          }});
                 }},
                comment, current);
}

// Prepares the drawing screen, loads the present emblem into it if there is one, and opens it. The
// finished drawing comes back through the callback given to Set.
void ClanInfoPage::EditEmblem() {
    if (!_isEditableEmblem) return;
    auto* editor = UIManager::FindScript<DrawPixelGroup>();
    if (!editor) return;
    editor->Set(EmblemSide, EmblemSide, DrawPixelGroup::EmblemKey, 1, EmblemColours, _("부족 문양 편집"),
                _("정말 그리기를 종료하시겠습니까?\n완성하지 않은 부족 문양은 임시 저장됩니다."),
                {this, [this](const DrawPixelGroup::Frames& frames, DrawPixelGroup::Confirm confirm) {
                     MessageBox* box = UIManager::GetMessageBox();
                     // The editor waits for confirm to be called, so a missing box or an empty
                     // drawing is answered with false instead of being left open.
                     if (!box || frames.empty()) return confirm(false);
                     // Holds the first frame by shared pointer, so the picture outlives the frames
                     // argument until the player answers.
                     const std::shared_ptr<Texture> picture = frames.front();
                     box->Show(L10N::T::Format("[size=32]{0}[/size]\n[size=25]<alert>[icon=icon_make_alert]{1}</alert>",
                                               _("완성하시겠습니까?"), _("부족 문양은 한번 정하면 바꿀 수 없습니다.")),
                               MessageBox::OnOkCancel{this, [this, picture, confirm](bool confirmed) {
                                                          // The editor is told of either answer, and before
                                                          // the upload starts. On a refusal it stays open with
                                                          // the drawing.
                                                          confirm(confirmed);
                                                          if (!confirmed) return;
                                                          const std::string png = picture->Pixels().EncodePng();
                                                          ClanSystem::SetClanEmblem(Bytes(png.begin(), png.end()),
                                                                                    {this, [this] {
                                                                                         // The player may have left the tribe while the
                                                                                         // upload was under way, so the tribe is checked
                                                                                         // before its emblem is drawn again.
                                                                                         if (_clan)
                                                                                             _emblem->Show(_clan->Id,
                                                                                                           true);
                                                                                     }});
                                                          // The editor is looked up afresh rather than
                                                          // captured, as the answer can come long after
                                                          // EditEmblem has returned.
                                                          if (auto* screen = UIManager::FindScript<DrawPixelGroup>())
                                                              screen->Close();
                                                      }});
                 }});
    editor->SetWarningText(
        L10N::T::Format("<alert>[icon=icon_make_alert]{0}</alert>", _("부족 문양은 한번 정하면 바꿀 수 없습니다.")));
    const std::string id = _clan->Id;
    // An existing emblem is cut from the atlas by its cell and becomes the starting picture. With
    // a negative cell there is none, and the editor keeps what Set prepared.
    ClanSystem::GetEmblem(id, {this, [](Point2 cell) {
                                   EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
                                   auto* screen = UIManager::FindScript<DrawPixelGroup>();
                                   if (atlas && screen && cell.x >= 0 && cell.y >= 0)
                                       screen->SetTexture(*atlas->Texture(), atlas->GetUvRect(cell));
                               }});
    editor->Open();
}

// The permission is checked again at sending time. The board leaves edit mode only when the reply
// reports success, so a failed request keeps the player's text open for another try.
void ClanInfoPage::SendNotice() {
    if (!_hasEditPermission) return;
    ClanSystem::SetClanNotice(_noticeBulletinBoard->Text(), {this, [this](bool success) {
                                                                 if (success) _noticeBulletinBoard->SetEditMode(false);
                                                             }});
}

// Works as SendNotice does, for the introduction board.
void ClanInfoPage::SendIntro() {
    if (!_hasEditPermission) return;
    ClanSystem::SetClanIntro(_introBulletinBoard->Text(), {this, [this](bool success) {
                                                               if (success) _introBulletinBoard->SetEditMode(false);
                                                           }});
}

// ClanGroup::TryClose asks this before closing. A board being edited decides first, the
// introduction before the notice; with neither being edited the screen may close.
bool ClanInfoPage::Back() {
    if (_introBulletinBoard->IsEditing()) return _introBulletinBoard->Back();
    if (_noticeBulletinBoard->IsEditing()) return _noticeBulletinBoard->Back();
    return true;
}

} // namespace Tarvish::UI
