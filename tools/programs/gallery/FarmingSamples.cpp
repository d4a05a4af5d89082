// What a field and a sprinkler offer in the interaction ring, and the question before a crop is grown at once.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "logic/interaction/InteractionSystem.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::Gallery {

namespace {

using Interaction = InteractionData::Interaction;

// The menu list belongs to the interaction system and outlives a sample, so it is emptied before
// the codes go in. The sprinkles count matters only when Sprinkle is among the codes; the field
// has none and passes 0.
void ShowRing(Node& screen, std::string_view name, std::initializer_list<Interaction> codes, int sprinkles) {
    GameManager::ClusterMode = ClusterMode::Online;
    InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    list.Reset();
    for (const Interaction code : codes) list.Add(code);
    if (const int index = list.IndexOf(Interaction::Sprinkle); index >= 0) {
        // The entry is a copy, so the new count and duration reach the list only through Set. A
        // negative index means the code is absent, and the step is skipped.
        InteractionMenuData entry = list[index];
        entry.Count = sprinkles;
        entry.Duration = 10;
        list.Set(index, entry);
    }
    // The name and entries are complete before Apply, which comes after the menu is shown; thirty
    // frames then pass 1.5 seconds.
    list.Name = L10N::T::_(name);
    screen.Get<InteractionGroup>()->InteractionMenu()->Show();
    list.Apply();
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
}

const bool field = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) {
        ShowRing(screen, "작은 밭",
                 {Interaction::Watering, Interaction::Fertilize, Interaction::GrowRapidly, Interaction::Uproot}, 0);
    },
    "field");

const bool sprinkler = AddSample(
    "ui/screens/interaction/InteractionGroup",
    [](Node& screen) { ShowRing(screen, "물뿌리개 탑", {Interaction::Sprinkle, Interaction::DestructArtifact}, 3); },
    "sprinkler");

const bool growAtOnce = AddSample(
    "ui/screens/messagebox/MessageBox",
    [](Node& screen) {
        GameManager::ClusterMode = ClusterMode::Online;
        // The price is 12 gems. The crop's name is translated first and then escaped, so that no
        // character in it is read as markup inside the emphasis tags. The callback ignores the
        // answer.
        screen.Get<MessageBox>()->ShowPayConfirm(
            12, Shared::Economy::Currency::Gem,
            L10N::T::_("<em>{0}</em>{0:-을} 즉시 성장시키시겠습니까?\n<alert>성공률에는 영향을 주지 않습니다.</alert>",
                       EscapeMarkup(L10N::T::_("옥수수"))),
            MessageBox::OnOkCancel{Forever(), [](bool) {}});
    },
    "grow_at_once");

} // namespace

} // namespace Tarvish::Gallery
