/*
 * Drives the creator as a list of pages that edit one shared appearance. An entry point binds the
 * pages on first use, fills the appearance, and passes OpenPages the list and the callback for the
 * last page's button. A page's Confirmed event leads through MoveToNext to SetPage or to that
 * callback, and TryClose walks back the other way. The appearance owns the preview figure: when it
 * is replaced, PreviewModelChanged renders the new one, and OnUpdate passes on changes to its
 * looks. The appearance must be filled before OpenPages, because opening makes the figure from it.
 */
#include "ui/screens/creator/EditPlayerDisplayGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/enums/Enums.h"
#include "core/text/L10N.h"
#include "engine/base/Random.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerCostumePage.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/screens/creator/EditPlayerNamePage.h"
#include "ui/screens/creator/EditPlayerPresetPage.h"
#include "ui/screens/creator/SelectPersonalRegion.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/tweens/TweenTransform.h"

namespace Tarvish {

DEFINE_COMPONENT(EditPlayerDisplayGroup, _title, _selectRegionPage, _presetPage, _costumePage, _namePage,
                 _textureViewer, _shadowDrawer, _playerPreviewPanelUIAnimation);

namespace {

using L10N::T::_;
using Shared::Player::Job;

constexpr float PreviewYaw = 180;
constexpr float PreviewCameraAngle = 35;
constexpr float PreviewScale = 0.75f;

// Starts from a complete random look, so what `given` does not cover already has a value. The
// portrait is matched last because it depends on the final hair and beard, which `given` may have
// replaced.
Messages::PlayerDisplay MakeFirstLook(bool isMale, Job job, const std::optional<Messages::PlayerDisplay>& given) {
    Messages::PlayerDisplay look;
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(isMale, job, look);
    EditPlayerDisplayProxy::FillRandomPortrait(isMale, look);
    // std::tie yields references, so assigning one tuple to the other copies these six fields into
    // `look`. An absent value is copied too: a given look without a beard takes the random beard
    // away.
    const auto kept = [](auto& of) {
        return std::tie(of.Hair, of.Beard, of.BodyColor, of.HeadColor, of.SkinColor, of.HairColor);
    };
    if (given) kept(look) = kept(*given);
    // The first portrait shows the figure's own hair.
    EditPlayerDisplayProxy::MatchPortraitToHair(isMale, look);
    return look;
}

} // namespace

// The body runs once, since _display stays set afterwards. A second pass would add the listeners
// again, and one confirmation would then move two pages on.
void EditPlayerDisplayGroup::Prepare() {
    if (_display) return;
    _display = std::make_shared<EditPlayerDisplayProxy>();
    for (IEditPlayerDisplayPage* page : PageViewers()) {
        page->Initialize(_display);
        page->Confirmed.Add(this, &EditPlayerDisplayGroup::MoveToNext);
    }
    _display->Preview.Changed.Add(this, [this](const Ref<PlayerBehavior>& player) { PreviewModelChanged(player); });
    PointerEvents::Get(_textureViewer->GetNode())->Dragged.Add(this, [this](Node*, Vector2 delta) {
        if (const auto& player = _display->Preview.Value()) TurnByDrag(*player->GetNode(), delta);
    });

    // The figure is made here because closing released it, and setting the gender makes one only
    // when the gender differs from last time.
    OnOpenSucceed.Add(this, [this] {
        for (IEditPlayerDisplayPage* page : PageViewers()) page->Hide(true);
        _display->MakePreview();
    });
    // An empty _page is how MoveToNext, BeginWaiting, TryClose and OnScreenResized know that no
    // page is showing.
    OnCloseSucceed.Add(this, [this] {
        _display->ReleasePreview();
        _page.reset();
    });
    _title->ShowCloseButton(!GameManager::IsPrologueMode);
}

void EditPlayerDisplayGroup::OpenCreateCharacter(std::optional<bool> isMale,
                                                 const std::optional<Messages::PlayerDisplay>& display,
                                                 std::optional<Job> job, CreateCharacter createCharacter) {
    Prepare();
    if (!isMale) isMale = Random::Value() > 0.5f;
    if (!job) job = Collections::Random(Enums<Job>::Greater(Job::Invalid));
    // Set clears the job and the clothes' models and copies the look's voice. So the job, whose
    // change brings the clothes, and the random voice have to come after it.
    _display->Set(*isMale, MakeFirstLook(*isMale, *job, display));
    _display->Job = job;
    _display->RandomVoice();

    _costumePage->CanEditCostumeColor = true;
    _costumePage->CanEditGender = false;
    // Runs when the last page is confirmed, so the name, region and appearance are read as they
    // stand then.
    const auto create = [this, createCharacter] {
        createCharacter(_namePage->Name(), _selectRegionPage->SelectedRegionid, *_display, BeginWaiting());
    };
    OpenPages({{State::Region, L10N::T::GetParticularString("creator", "지역"), false},
               {State::Preset, _("성별과 직업")},
               {State::Costume, _("캐릭터 생성")},
               {State::Name, _("이름")}},
              {this, create});
}

void EditPlayerDisplayGroup::OpenEditPlayerCostume(const ItemData* ticket) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!ticket || !player) return;
    // A ticket with both tags counts as one for the gender.
    const bool editGender = ticket->HasTag("gender_changes");
    if (!editGender && !ticket->HasTag("display_changes")) return;

    Prepare();
    DressAsLocalPlayer(*player);
    _costumePage->CanEditCostumeColor = false;
    _costumePage->CanEditGender = editGender;
    // Copies the id and the name, so the callback does not hold on to the ticket's pointer.
    const auto ask = [this, id = ticket->Id, name = ticket->Name, editGender] {
        AskToChangeDisplay(id, name, editGender);
    };
    OpenPages({{State::Costume, editGender ? _("성별과 외모 변경") : _("외모 변경")}}, {this, ask});
}

// Gives the player's own gender what the player wears and the other gender the table's defaults,
// so a switch of gender finds clothes for both. For a man with head H the heads are {H, none}. Set
// has to come first, because it empties these models.
void EditPlayerDisplayGroup::DressAsLocalPlayer(const PlayerBehavior& player) {
    using Table = PlayerCostumeTable;
    const Messages::PlayerDisplay& worn = player.Display;
    const bool isMale = player.IsMale();
    const std::string head = worn.Head.value_or("");
    _display->Set(isMale, worn);
    _display->SetDefaultHead(isMale ? head : "", isMale ? "" : head);
    _display->SetDefaultBody(isMale ? player.CurrentBodyCostume() : Table::DeaultMaleBody,
                             isMale ? Table::DeaultFemaleBody : player.CurrentBodyCostume());
    _display->SetNudeBody(isMale ? worn.DefaultInner : Table::DeaultInnerMaleBody,
                          isMale ? Table::DeaultInnerFemaleBody : worn.DefaultInner);
}

// The message is built before the question is shown, so it holds the appearance the player was
// asked about.
void EditPlayerDisplayGroup::AskToChangeDisplay(const std::string& ticketId, const std::string& ticketName,
                                                bool editGender) {
    Messages::ChangePlayerDisplay change = _display->MakeChangePlayerDisplay();
    change.ItemId = ticketId;
    // Declining leaves the page as it was. After a yes the page is busy until the answer comes; a
    // failure frees it for another try, and success closes the screen.
    const auto send = [this, change](bool confirmed) {
        if (!confirmed) return;
        const auto finish = [this, done = BeginWaiting()](bool succeeded) {
            done();
            if (succeeded) ForceClose();
        };
        InventorySystem::Instance()->ChangeDisplay(change, {this, finish});
    };

    // The name goes into text with markup, where its own special characters would otherwise be
    // read as tags.
    const std::string item = EscapeMarkup(ticketName);
    std::string question = _("<em>캐릭터의 외형</em>을 변경하시겠습니까?");
    std::string notes =
        _("[icon=icon_make_alert] 캐릭터의 외형 변경을 완료하면 인벤토리의 <em>{0}</em>{0:-이} 소모됩니다.", item);
    // The longer notes also say that all equipment is taken off and put in the bag, and that the
    // player reconnects.
    if (editGender) {
        question = _("<em>캐릭터의 성별과 외형</em>을 변경하시겠습니까?");
        notes = L10N::T::Format(
            "{0}\n{1}\n{2}",
            _("[icon=icon_make_alert] 캐릭터의 성별과 외형 변경을 완료하면 인벤토리의 <em>{0}</em>{0:-이} 소모됩니다.",
              item),
            _("[icon=icon_make_alert] 캐릭터의 성별을 변경하기 위해 장착한 장비를 모두 해제하고 재접속합니다."),
            _("[icon=icon_make_alert] 착용 중이었던 장비는 가방에서 확인하실 수 있습니다."));
    }
    UIManager::GetMessageBox()->Show(question, notes, MessageBox::OnOkCancel{this, send});
}

void EditPlayerDisplayGroup::OpenPages(std::vector<Page> pages, Callback<> onConfirmed) {
    _onConfirmed = std::move(onConfirmed);
    Base::Open();
    // Filling the appearance may already have made a figure, which would outlive a failed opening.
    if (!IsOpened()) return _display->ReleasePreview();
    _pages = std::move(pages);
    _page.reset();
    SetPage(0, true);
}

// In the order of State, because ViewerOf uses the state's number as the index: State::Costume is
// 2 and finds _costumePage. A new state needs its page at the same place here.
std::array<IEditPlayerDisplayPage*, 4> EditPlayerDisplayGroup::PageViewers() const {
    return {_selectRegionPage, _presetPage, _costumePage, _namePage};
}

void EditPlayerDisplayGroup::SetPage(int index, bool instant) {
    // Read before _page changes. Right after opening there is no previous page, so the new one
    // stands in for it and the preview panel has no distance to move.
    const Page& previous = _pages.at(_page.value_or(index));
    const Page& page = _pages.at(index);
    _page = index;
    HasBack = index > 0;
    _title->Object()->SetTitle(page.Title);
    _title->ShowBackButton(page.CanBack);

    IEditPlayerDisplayPage& shown = ViewerOf(page.State);
    for (IEditPlayerDisplayPage* viewer : PageViewers()) {
        if (viewer == &shown)
            viewer->Show(instant);
        else
            viewer->Hide(instant);
    }
    PlayTransformTweener(previous.State, page.State);
    // The page may still be busy from an earlier visit.
    shown.WaitForLoading(false);
    // With four pages, indices 0 to 2 say "next" and 3 says "confirm"; a single page says
    // "confirm" at once.
    shown.SetConfirmText(index + 1 < std::ssize(_pages) ? _("다음") : _("확인"));
}

void EditPlayerDisplayGroup::MoveToNext() {
    if (!_page) return;
    if (*_page + 1 < std::ssize(_pages))
        SetPage(*_page + 1, false);
    else
        _onConfirmed();
}

// The result frees the page that was made busy, even if another is showing by then. Without a page
// nothing becomes busy and the result is empty.
Callback<> EditPlayerDisplayGroup::BeginWaiting() {
    if (!_page) return {};
    IEditPlayerDisplayPage* page = &ViewerOf(_pages[*_page].State);
    page->WaitForLoading(true);
    return {page, [page] { page->WaitForLoading(false); }};
}

bool EditPlayerDisplayGroup::TryClose() {
    // An empty optional compares less than any number, so this is false without a page as well as
    // on the first. Going back returns false to keep the screen open.
    if (_page > 0) {
        SetPage(*_page - 1, false);
        return false;
    }
    return !GameManager::IsPrologueMode && Base::TryClose();
}

void EditPlayerDisplayGroup::OnUpdate() {
    if (IsOpened()) _display->UpdatePreview();
}

void EditPlayerDisplayGroup::OnScreenResized() {
    Base::OnScreenResized();
    // From a page to itself: this puts the panel at the page's model position again after the
    // layout has changed.
    if (_page) PlayTransformTweener(_pages[*_page].State, _pages[*_page].State);
}

void EditPlayerDisplayGroup::PreviewModelChanged(PlayerBehavior* player) {
    // The old render is released and both widgets let go of its texture before a new one is made.
    // Without a figure they stay blank.
    UIModelRenderBuilder::Release(std::exchange(_modelRender, nullptr));
    for (UITexture* widget : {_textureViewer.Get(), _shadowDrawer.Get()}) widget->SetMainTexture(nullptr);
    if (player) _modelRender = UIModelRenderBuilder::Make();
    // A render exists only if there is a player, so this check also covers the null player for the
    // lines below.
    if (!_modelRender) return;

    player->GetNode()->SetLocalRotation(FromEuler({0, PreviewYaw, 0}));
    _modelRender->UseFineTexture();
    _modelRender->SetModel(player->GetNode(), PreviewCameraAngle, PreviewScale);
    _modelRender->FillTexture(*_textureViewer);
    _modelRender->FillTexture(*_shadowDrawer);
}

// A page without a model position hides the preview panel. Coming from such a page, the panel has
// nowhere to start, so it begins and ends at the target.
void EditPlayerDisplayGroup::PlayTransformTweener(State from, State to) {
    TweenTransform& tween = *_playerPreviewPanelUIAnimation;
    Node* source = ViewerOf(from).GetModelPosition();
    Node* target = ViewerOf(to).GetModelPosition();
    tween.GetNode()->SetActive(target != nullptr);
    if (!target) return;

    tween.From = source ? source : target;
    tween.To = target;
    tween.PlayForward();
    tween.ResetToBeginning();
}

} // namespace Tarvish
