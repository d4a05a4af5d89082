// The play guide's screens: K talking, a quiz, a chapter's title card and the to-do column.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/notices/WebEventSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/QuizData.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/session/Options.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/playguide/ToDoListGroup.h"

namespace Tarvish::Gallery {

namespace {

using Logic::PlayGuide::ToDoListSystem;

// The search includes inactive nodes, so the dialogue is found even while it is hidden. A single
// step of three seconds then carries the line forward before the picture.
void Talk(Node& screen) {
    auto& dialogue = *Ref(screen.GetInChildren<DialogueGroupBase>(Inactive::Include));
    dialogue.Add({.Portrait = "portrait_k",
                  .Name = {L10N::T::_("K")},
                  .Message = {L10N::T::_("정신이 드나? 파도에 떠밀려 이 섬에 닿은 모양이군.")}});
    Frame::Step(3);
}

// Unlike Talk, the line is marked as remote and brings a chapter title with it.
void TalkOverTheRadio(Node& screen) {
    auto& dialogue = *Ref(screen.GetInChildren<DialogueGroupBase>(Inactive::Include));
    dialogue.Add({.Remote = true,
                  .Portrait = "portrait_liu",
                  .Name = {L10N::T::_("K")},
                  .Message = {L10N::T::_("시계를 보면 지금이 몇 시인지 알 수 있네. 저녁이 올 때까지 섬을 둘러보게.")},
                  .ChapterTitle = L10N::T::_("2장. 섬의 하루")});
    Frame::Step(3);
}

/// K's question at nightfall, before any answer.
void Quiz(Node& screen) {
    // The dialogue is given a pointer to the quiz and may read it after this function returns, so
    // the quiz is static; a local one would leave that pointer dangling. Its lists are assigned
    // anew on each call.
    static Logic::PlayGuide::QuizData quiz;
    quiz.Choices = {"바다로 헤엄쳐 나간다", "쉴 곳을 찾아 쉰다", "숲 속 깊이 들어간다"};
    // The solution repeats the second choice word for word, so the two texts must be changed
    // together.
    quiz.Solutions = {"쉴 곳을 찾아 쉰다"};
    auto& dialogue = *Ref(screen.GetInChildren<DialogueGroupBase>(Inactive::Include));
    dialogue.Add({.Portrait = "portrait_k",
                  .Name = {L10N::T::_("K")},
                  .Message = {L10N::T::_("밤이 오면 어떻게 해야 할까?")},
                  .Type = DialogueGroupBase::ContextType::Quiz,
                  .Quiz = &quiz});
    Frame::Step(3);
}

/// The chapter screen stays between pictures: its card plays out, or the next picture's card would wait behind it.
void LetCardsEnd(Node& screen) {
    const auto& chapters = *Ref(screen.GetInChildren<ChapterGroup>(Inactive::Include));
    // Steps until the card has ended, but at most 600 times 0.1, or 60 seconds, so a card that
    // never finished could not hang the gallery.
    for (int frame = 0; frame < 600 && chapters.IsPlaying(); ++frame) Frame::Step(0.1);
}

// The picture is taken 1.5 seconds after the card starts; LetCardsEnd is registered as this
// sample's Tidy to play out the rest.
void ShowChapter(Node& screen) {
    auto& chapters = *Ref(screen.GetInChildren<ChapterGroup>(Inactive::Include));
    chapters.Show(L10N::T::_("1장. 파도가 남긴 것"), L10N::T::_("낯선 해변에서 눈을 뜨다"), 0);
    Frame::Step(1.5);
}

/// The card of the archipelago's last mission: a title alone.
void ShowMissionEnd(Node& screen) {
    Ref(screen.GetInChildren<ChapterGroup>(Inactive::Include))->Show(L10N::T::_("개척 임무 완료"), {}, 1);
    Frame::Step(1.5);
}

/// A story quest that opens a chapter: the chapter's name over what the quest asks.
void ShowQuestChapter(Node& screen) {
    // The chapter is named below only by its key, so the data that holds its texts is loaded
    // first.
    Yaml::Util::Loader::Load();
    Ref(screen.GetInChildren<ChapterGroup>(Inactive::Include))->OnChapterStarted("build_house");
    Frame::Step(1.5);
}

// The items are taken by value, which lets the loop move each text out of its pair without
// touching anything of the caller's.
std::shared_ptr<Logic::PlayGuide::ToDoCollection> Card(std::string title, std::string icon,
                                                       std::vector<std::pair<std::string, bool>> items) {
    auto card = std::make_shared<Logic::PlayGuide::ToDoCollection>();
    card->Title = std::move(title);
    card->Icon = std::move(icon);
    for (auto& [text, done] : items) {
        auto item = std::make_shared<Logic::PlayGuide::ManualToDo>();
        // The key is copied before the text is moved into LocalText; in the other order it would
        // be taken from a moved-from string. As the key is the text itself, two to-dos with the
        // same text in a card would share a key.
        item->Key = text;
        item->LocalText = std::move(text);
        item->IsCompleted = done;
        card->ToDoList.push_back(std::move(item));
    }
    return card;
}

// Adds its two cards to whatever the list already holds, without clearing it as LongCard and
// ManyCards do. The notice, web event and folded samples build on this column.
void FillColumn(Node& screen) {
    ToDoListSystem& list = *ToDoListSystem::Instance();
    list.Add(
        Card(L10N::T::_("섬의 하루"), "todo_icon_npc_TheFirm",
             {{L10N::T::_("저녁이 될 때까지 섬을 둘러보세요"), true}, {L10N::T::_("쉴 곳에서 쉬어 보세요"), false}}),
        true);
    list.Add(Card(L10N::T::_("섬의 노래"), "todo_icon_npc_Lama", {{L10N::T::_("악보를 열어 보세요"), false}}), true);
    Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include))->ShowVertical(true);
    Frame::Step(1.5);
}

// The notice is set before the column is filled and shown, so it is already known when the column
// opens.
void ColumnWithNotice(Node& screen) {
    NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
    FillColumn(screen);
}

/// A returner's column: the new notice, and no card yet.
void NoticeAlone(Node& screen) {
    // The list is shared by the samples, so cards left by an earlier one are removed to leave the
    // notice alone.
    ToDoListSystem::Instance()->RemoveAll();
    NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
    Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include))->ShowVertical(true);
    Frame::Step(1.5);
}

/// The island's web event beside a new notice: two buttons at the head of the column, with the cards under them.
void ColumnWithWebEvent(Node& screen) {
    // The event page comes from the sample, not from a gateway asked as the option turns on.
    const ClusterMode mode = std::exchange(GameManager::ClusterMode, ClusterMode::Offline);
    // The option is turned on while the mode is Offline, and the old mode returns directly
    // afterwards, so the rest of the sample runs in the mode it found.
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::WebEventEnabeldKey), .Value = true});
    GameManager::ClusterMode = mode;
    // The event is supplied by hand once the option is on. The sample's Tidy passes nullopt here,
    // so that later columns do not keep the event's button.
    WebEventSystem::Instance()->UpdateEvents(WebEventSystem::Events{{"harvest", "https://events.example/harvest"}});
    ColumnWithNotice(screen);
}

/// A card of more to-dos than the screen leaves room for: its list is cut, and scrolls.
void LongCard(Node& screen) {
    // The size is read before each text is added, so the first three of the ten to-dos (sizes 0, 1
    // and 2) are marked done and the other seven stay open.
    std::vector<std::pair<std::string, bool>> items;
    for (const char* text : {"저녁이 될 때까지 섬을 둘러보세요", "쉴 곳에서 쉬어 보세요", "악보를 열어 보세요",
                             "주변을 걸어 보세요", "개를 따라가세요", "기술을 살펴보세요", "바닷가로 가세요",
                             "건축물을 하나 지어 보세요", "나무를 하나 치워 보세요", "워프 유적을 열어 보세요"})
        items.emplace_back(L10N::T::_(text), items.size() < 3);
    ToDoListSystem::Instance()->RemoveAll();
    // An empty notice replaces one that an earlier sample may have set, such as the link of
    // ColumnWithNotice.
    NoticeSystem::Instance()->UpdateNotice({});
    ToDoListSystem::Instance()->Add(Card(L10N::T::_("섬의 하루"), "todo_icon_npc_TheFirm", std::move(items)), false);
    Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include))->ShowVertical(true);
    Frame::Step(1.5);
}

/// A card whose title takes two lines: its to-dos start below the second.
void LongTitle(Node& screen) {
    // Cards and notice are both cleared, so that the long title stands in a column with nothing
    // else in it.
    ToDoListSystem::Instance()->RemoveAll();
    NoticeSystem::Instance()->UpdateNotice({});
    ToDoListSystem::Instance()->Add(
        Card(L10N::T::_("마지막 안정섬으로 항해하기"), "todo_icon_npc_TheFirm",
             {{L10N::T::_("쉴 곳에서 쉬어 보세요"), true}, {L10N::T::_("악보를 열어 보세요"), false}}),
        false);
    Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include))->ShowVertical(true);
    Frame::Step(1.5);
}

/// More cards than the column has room for: the icons scroll in it, and the last of them stays in sight once chosen.
void ManyCards(Node& screen) {
    ToDoListSystem& list = *ToDoListSystem::Instance();
    list.RemoveAll();
    NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
    const char* icons[] = {"todo_icon_npc_TheFirm", "todo_icon_npc_Lama"};
    for (int index = 0; index < 14; ++index) {
        // Titles count from 1 and keys from 0: index 0 gives a title ending in 1, the key "day_0"
        // and the first icon, while index 13 ends in 14 and takes the second.
        auto card = Card(Concat(L10N::T::_("섬의 하루"), " ", index + 1), icons[index % 2],
                         {{L10N::T::_("쉴 곳에서 쉬어 보세요"), false}});
        // Every card holds the same to-do, so each gets a key of its own, and gets it before it is
        // added to the list.
        card->SetKey(Concat("day_", index));
        list.Add(card, true);
    }
    auto& column = *Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include));
    column.ShowVertical(true);
    Frame::Step(0.5);
    // The choice waits until the column has been shown and has had half a second. With the list
    // cleared above and 14 cards added, the index is 13, the last card.
    column.SelectNode(list.CollectionCount() - 1, false);
    Frame::Step(1.5);
}

// The column is first filled and shown unfolded, then folded, and one more second passes for the
// change.
void FoldColumn(Node& screen) {
    FillColumn(screen);
    Ref(screen.GetInChildren<ToDoListGroupBase>(Inactive::Include))->ShowVertical(false);
    Frame::Step(1);
}

// Registration follows this order and stops at the first call that returns false. Samples that
// leave something running or set, the chapter cards and the web event, also name a Tidy to undo
// it.
const bool registered =
    AddSample("ui/screens/dialogue/DialogueGroup", Talk) &&
    AddSample("ui/screens/dialogue/DialogueGroup", TalkOverTheRadio, "radio") &&
    AddSample("ui/screens/dialogue/DialogueGroup", Quiz, "quiz") &&
    AddSample({.Template = "ui/screens/chapter/ChapterGroup", .Fill = ShowChapter, .Tidy = LetCardsEnd}) &&
    AddSample({.Template = "ui/screens/chapter/ChapterGroup",
               .Variant = "quest",
               .Fill = ShowQuestChapter,
               .Tidy = LetCardsEnd}) &&
    AddSample({.Template = "ui/screens/chapter/ChapterGroup",
               .Variant = "mission",
               .Fill = ShowMissionEnd,
               .Tidy = LetCardsEnd}) &&
    AddSample("ui/screens/playguide/ToDoListGroup", FillColumn) &&
    AddSmallSample("ui/screens/playguide/ToDoListGroup", FoldColumn, "folded",
                   "folded, the column is only the tab that unfolds it") &&
    AddSample("ui/screens/playguide/ToDoListGroup", ColumnWithNotice, "notice") &&
    AddSample({.Template = "ui/screens/playguide/ToDoListGroup",
               .Variant = "web_event",
               .Fill = ColumnWithWebEvent,
               .Tidy = [](Node&) { WebEventSystem::Instance()->UpdateEvents(std::nullopt); }}) &&
    AddSmallSample("ui/screens/playguide/ToDoListGroup", NoticeAlone, "notice_alone",
                   "the column holds only the notice's icon") &&
    AddSample("ui/screens/playguide/ToDoListGroup", LongCard, "long_card") &&
    AddSample("ui/screens/playguide/ToDoListGroup", LongTitle, "long_title") &&
    AddSample("ui/screens/playguide/ToDoListGroup", ManyCards, "many_cards") &&
    AllowBlank("ui/screens/playguide/NavigateGroup",
               "its markers point at places of the world, from where the player stands") &&
    AllowBlank("ui/screens/playguide/PlayGuideHelperGroup",
               "its hand points at another screen's control, as a guide event names it");

} // namespace

} // namespace Tarvish::Gallery
