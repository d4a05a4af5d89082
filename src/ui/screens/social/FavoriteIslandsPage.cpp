/*
 * Fills a grid with one cell per bookmarked owner, preceded by an adding cell while there is room.
 * The list itself lives in SocialSystem: Refresh rebuilds the grid from it, and Add and Delete
 * only send changes there, which show once SocialUpdated fires. Cells are reused between
 * refreshes, so each Set has to overwrite whatever the cell's earlier use left behind. The owner's
 * details arrive through a callback and are checked against the cell's current owner.
 */
#include "ui/screens/social/FavoriteIslandsPage.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "logic/estates/EstateSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/search/PlayerSearchGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(FavoriteIslandsNode, _add, _contents, _name, _freq, _level, _grade, _portrait, _delete);
DEFINE_COMPONENT(FavoriteIslandsPage, _count, _scrollView);

using L10N::T::_;

namespace {

constexpr int FreqSize = 24;

} // namespace

// ---- A cell ----

void FavoriteIslandsNode::Bind() {
    // The events are subscribed once per cell, however often it is reused. The handlers call
    // through _clicked and _deleted, so a later Set changes what a click does without adding a
    // second handler.
    if (std::exchange(_bound, true)) return;
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { _clicked(); });
    PointerEvents::Get(_delete.Get())->Clicked.Add(this, [this](Node*) { _deleted(); });
}

void FavoriteIslandsNode::Set(Callback<> onAdded) {
    Bind();
    // The empty id also turns away a late answer for the owner this cell showed before.
    _entityId.clear();
    _add->SetActive(true);
    _contents->SetActive(false);
    _clicked = std::move(onAdded);
    // Drops the earlier owner's action, which a reused cell would otherwise keep.
    _deleted = {};
}

void FavoriteIslandsNode::Set(const std::string& entityId, Callback<> onClicked, Callback<> onDeleted) {
    Bind();
    _entityId = entityId;
    _add->SetActive(false);
    _contents->SetActive(true);
    _clicked = std::move(onClicked);
    _deleted = std::move(onDeleted);
    // Blanked until the answer comes, so that a reused cell does not show the previous owner's
    // name and numbers beside the new one.
    for (UILabel* label : {_name.Get(), _freq.Get(), _level.Get(), _grade.Get()}) label->SetText(std::string());
    PlayerInfoManager::Instance()->RequestPlayerInfo(entityId,
                                                     {this, [this, entityId](const PlayerInfoManager::Info& info) {
                                                          // A reused cell that shows another owner now.
                                                          if (_entityId != entityId) return;
                                                          // A name is free text; escaped, its characters are
                                                          // shown as they are and not read as label markup.
                                                          _name->SetText(EscapeMarkup(info->Name));
                                                          // Padded to four digits: 42 reads #0042.
                                                          _freq->SetText(L10N::T::Format("#{0:0000}", info->Freq));
                                                          _level->SetText(LocalizeUtil::FormatLevel(info->Level));
                                                          _grade->SetText(std::to_string(info->PioneerGrade));
                                                          PortraitBuilder::Set(info->GetPortraitArgument(), *_portrait);
                                                      }});
}

// ---- The page ----

void FavoriteIslandsPage::Init() {
    if (!SocialSystem::HasInstance()) return;
    SocialSystem::Instance()->SocialUpdated.Add(this, [this] {
        // Updates are skipped while the page is hidden, because Show refreshes anyway.
        if (GetNode()->IsActive()) Refresh();
    });
}

void FavoriteIslandsPage::Show() {
    GetNode()->SetActive(true);
    Refresh();
}

void FavoriteIslandsPage::Refresh() {
    const auto& owners = SocialSystem::Instance()->Social().FavoriteRegionOwners;
    _count->SetText(L10N::T::Format("<em>{0}</em> / {1}", owners.size(), MaxCount));
    auto& cells = _scrollView->Nodes;
    cells.BeginLoad();
    // With 19 owners the adding cell comes first and 19 owners follow; with 20 there is no place
    // left and the grid holds owners only.
    if (MaxCount - static_cast<int>(owners.size()) > 0)
        cells.GetNext()->Get<FavoriteIslandsNode>()->Set({this, &FavoriteIslandsPage::Add});
    // The id is copied into both callbacks, since they run long after this loop and the list may
    // have changed by then.
    for (const std::string& owner : owners)
        cells.GetNext()->Get<FavoriteIslandsNode>()->Set(owner, {this, [this, owner] { Visit(owner); }},
                                                         {this, [this, owner] { Delete(owner); }});
    cells.EndLoad();
    _scrollView->ResetPosition();
}

void FavoriteIslandsPage::Add() {
    const auto& owners = SocialSystem::Instance()->Social().FavoriteRegionOwners;
    // Counted anew at the click and passed on as the number to pick: with 17 owners kept, the
    // search opens for 3. The owners already kept are handed over as well.
    const int places = MaxCount - static_cast<int>(owners.size());
    if (places <= 0) return;
    PlayerSearchGroup::OpenForMultiple(places, _("검색"), owners,
                                       {this,
                                        [](const std::vector<std::string>& picked) {
                                            // Closing the search with nobody picked sends nothing.
                                            if (!picked.empty())
                                                SocialSystem::Instance()->AddFavoriteRegionOwners(picked);
                                        }},
                                       L10N::T::GetParticularString("favourite", "등록"),
                                       PlayerInfoWidget::Visible::PioneerGrade);
}

void FavoriteIslandsPage::Visit(const std::string& entityId) {
    UIBase::CloseAllUI();
    EstateSystem::VisitEstate(Shared::Estate::OwnerType::PersonalPlayer, entityId, std::nullopt);
}

void FavoriteIslandsPage::Delete(const std::string& entityId) {
    const auto& info = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(entityId);
    UIManager::GetMessageBox()->Show(
        _("<em>{0}</em> 님의 섬을 즐겨찾기 목록에서 삭제합니다.", info->GetNameFreq(FreqSize)),
        MessageBox::OnOkCancel{this, [entityId](bool confirmed) {
                                   if (confirmed) SocialSystem::Instance()->RemoveFavoriteRegionOwners(entityId);
                               }});
}

} // namespace Tarvish
