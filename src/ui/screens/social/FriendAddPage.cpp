/*
 * Switches the page between three lists, of which ShowOnly keeps one active, and turns the two
 * input fields into a search. OnSubmit decides between a search, a prompt for the missing name and
 * the received view. Each view also sets its entry on the parent's close stack, so that closing a
 * search or the sent list leads back to the received one. Social data come through the parent's
 * update and are kept in _social, since a list hidden at that moment is filled only when it is
 * shown.
 */
#include "ui/screens/social/FriendAddPage.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "ui/screens/social/FriendRequestLists.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"

namespace Tarvish {

DEFINE_COMPONENT(FriendAddPage, _searchInput, _freqInput, _searchClearButton, _freqClearButton, _beRequestedList,
                 _waitAcceptList, _searchList);

namespace {

constexpr auto SearchKey = "search";
constexpr auto WaitAcceptKey = "wait_accept";

} // namespace

void FriendAddPage::OnAwake() {
    _parent = GetNode()->GetInParents<SocialGroup>();
    _searchInput->SetDefaultText(L10N::T::_("친구 추가 할 캐릭터명 입력"));
    _freqInput->SetDefaultText(L10N::T::_("# 주파수"));
    _searchInput->OnSubmit.Add(this, &FriendAddPage::OnSubmit);
    _freqInput->OnSubmit.Add(this, &FriendAddPage::OnSubmit);
    _searchInput->OnChange.Add(this, &FriendAddPage::OnNameChanged);
    _freqInput->OnChange.Add(this, &FriendAddPage::OnFreqChanged);
    PointerEvents::Get(_searchClearButton.Get())->Clicked.Add(this, [this](Node*) { ShowReceived(); });
    // The flag is down here, so the change handler submits again and the search is repeated
    // without the frequency.
    PointerEvents::Get(_freqClearButton.Get())->Clicked.Add(this, [this](Node*) { _freqInput->SetValue(""); });
    _searchClearButton->SetActive(false);
    _freqClearButton->SetActive(false);
    _beRequestedList->WaitAcceptListClicked.Add(this, &FriendAddPage::ShowSent);
    if (_parent) _parent->AddOnUpdated(this, [this](const Messages::Social& social) { Refresh(social); });
}

void FriendAddPage::OnEnable() {
    Component::OnEnable();
    ShowReceived();
}

void FriendAddPage::ClearFields() {
    // Without the flag, emptying the name field would call ShowReceived, which calls this method
    // again.
    _settingFields = true;
    _searchInput->SetValue("");
    _freqInput->SetValue("");
    _settingFields = false;
}

void FriendAddPage::ShowOnly(Component& list) {
    for (Component* each :
         std::initializer_list<Component*>{_beRequestedList.Get(), _waitAcceptList.Get(), _searchList.Get()})
        each->GetNode()->SetActive(each == &list);
}

void FriendAddPage::ShowReceived() {
    ClearFields();
    if (_parent) {
        // The received view is the one the others return to, so it leaves neither of their entries
        // on the stack.
        _parent->RemoveCloseStack(SearchKey);
        _parent->RemoveCloseStack(WaitAcceptKey);
    }
    ShowOnly(*_beRequestedList);
    // Has to follow ShowOnly, because Refresh fills only the lists that are active.
    Refresh(_social);
}

void FriendAddPage::ShowSent() {
    ClearFields();
    if (_parent) {
        _parent->RemoveCloseStack(SearchKey);
        _parent->AddCloseStack(WaitAcceptKey, [this] { ShowReceived(); });
    }
    ShowOnly(*_waitAcceptList);
    Refresh(_social);
}

void FriendAddPage::ShowSearch(const std::string& key, const std::string& freq) {
    _settingFields = true;
    _searchInput->SetValue(key);
    _freqInput->SetValue(freq);
    _settingFields = false;
    ShowOnly(*_searchList);
    _searchList->Search(key, freq);
    if (_parent) {
        _parent->RemoveCloseStack(WaitAcceptKey);
        _parent->AddCloseStack(SearchKey, [this] { ShowReceived(); });
    }
    Refresh(_social);
}

void FriendAddPage::Refresh(const Messages::Social& social) {
    _social = social;
    if (_beRequestedList->GetNode()->IsActiveSelf()) _beRequestedList->Set(social);
    if (_waitAcceptList->GetNode()->IsActiveSelf()) _waitAcceptList->Set(_social);
}

void FriendAddPage::AskForName(const std::string& freq) {
    _settingFields = true;
    _searchInput->SetValue("");
    _freqInput->SetValue(freq);
    _settingFields = false;
    // Set outright: the name was just emptied, and OnSubmit comes here only with a frequency that
    // is not empty.
    _searchClearButton->SetActive(false);
    _freqClearButton->SetActive(true);
    ShowOnly(*_searchList);
    _searchList->AskForName();
    if (_parent) {
        _parent->RemoveCloseStack(WaitAcceptKey);
        _parent->AddCloseStack(SearchKey, [this] { ShowReceived(); });
    }
}

void FriendAddPage::OnSubmit() {
    const std::string name = _searchInput->GetValue();
    const std::string freq = _freqInput->GetValue();
    const auto parts = Strings::Split(name, Separator);
    // A frequency without a name, in its own field or after the separator, stays where the player can see it.
    const std::string& frequency = parts.size() < 2 ? freq : parts[1];
    // For "#0042" the first part is empty and 0042 goes to AskForName; an empty name field with
    // 0042 in the frequency field ends there too.
    if ((name.empty() || (parts.size() >= 2 && parts[0].empty())) && !frequency.empty()) return AskForName(frequency);
    if (name.empty()) return ShowReceived();
    if (parts.size() < 2) return ShowSearch(name, freq);
    // A separator in the name field overrides the frequency field: "name#0042" is spread over both
    // fields as "name" and "0042". Parts after a second separator are ignored.
    ShowSearch(parts[0], parts[1]);
    // Run with the flag down, these set the clear buttons and treat an empty part as a field the
    // player emptied. If the frequency part is empty, OnFreqChanged submits once more and the
    // search runs on the name alone.
    OnNameChanged();
    OnFreqChanged();
}

void FriendAddPage::OnNameChanged() {
    const bool empty = _searchInput->GetValue().empty();
    _searchClearButton->SetActive(!empty);
    if (empty && !_settingFields) ShowReceived();
}

void FriendAddPage::OnFreqChanged() {
    const bool empty = _freqInput->GetValue().empty();
    _freqClearButton->SetActive(!empty);
    // Submitting again keeps a name that is still there and searches by it alone; with no name
    // left it ends in the received view.
    if (empty && !_settingFields) OnSubmit();
}

} // namespace Tarvish
