// What is drawn over the world keeps clear of the HUD drawn over it: a visitor's name never stands half under the
// minimap, the player's card, a button at the foot or the chat window, and a visitor's bubble moves off the chat
// window rather than be read through it, and a system message wraps rather than run under the minimap or a panel
// beside it; on both interfaces.
#include "actors/character/ChatableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "net/messages/social/Chat.h"
#include "render/camera/MainCamera.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/equipment/EquipQuickSlotWidget.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/map/MinimapGroupBase.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

std::string Text(const Box2& box) {
    return Concat(box.Min.x, ",", box.Min.y, " to ", box.Max.x, ",", box.Max.y);
}

/// Where a node is drawn, in the units of the interface's root.
Box2 BoxOf(const Node& node) {
    const UIRoot* root = UIManager::GetUIRoot();
    return node.Get<UIRect>()->BoxIn(root ? root->GetNode() : nullptr);
}

Box2 ToBox(const Rect& rect) {
    return {rect.Min(), rect.Max()};
}

template <class Screen>
Node* InScreen(std::string_view path) {
    const auto* screen = UIManager::FindScript<Screen>();
    return screen ? screen->GetNode()->Find(path) : nullptr;
}

/// A panel of the HUD.
struct HudPart {
    std::string_view What;
    Node* (*Find)();
    bool OnPC = true, OnPhone = true;
};

const HudPart Parts[] = {
    {"minimap", [] { return InScreen<MinimapGroupBase>("Frame"); }},
    {"card", [] { return InScreen<PlayerHudGroupBase>("Hud"); }},
    {"last_menu_button", [] { return InScreen<MenuListGroupBase>("QuickArea/Quick/Repeat"); }, true, false},
    {"chat_button", [] { return InScreen<BottomLeftMenuGroupBase>("Chat"); }, false, true},
    {"quick_slots", [] { return InScreen<EquipQuickSlotWidget>("Quick/Toggle"); }},
};

enum class Held { PC, Phone, Upright };

std::string_view HeldName(Held held) {
    return held == Held::PC ? "PC" : held == Held::Phone ? "Phone" : "Upright";
}

/// The interface (the PC's, the phone's or the phone's held upright) and the language.
class ClearOfTheHud : public IslandSession, public testing::WithParamInterface<std::tuple<Held, std::string_view>> {
protected:
    void SetUp() override {
        if (!IsPC()) Platform::Install(std::make_unique<Platform_Android>());
        if (std::get<0>(GetParam()) == Held::Upright) ScreenSize = {720, 1280};
        IslandSession::SetUp();
        LocalizeSystem::SetLocale(std::string(std::get<1>(GetParam())));
        LandPastTheCurtain();
        _visitor.emplace(Island->EnterAsVisitor("Bartholomew the Second"));
        Pass(1);
        _visitor->Take();
    }
    void TearDown() override {
        _visitor.reset();
        IslandSession::TearDown();
        Platform::Install(nullptr);
    }

    static bool IsPC() { return std::get<0>(GetParam()) == Held::PC; }
    static std::string Shot(std::string_view name) {
        return Concat(name, "_", HeldName(std::get<0>(GetParam())), "_", std::get<1>(GetParam()));
    }

    PlayerBehavior& Visitor() {
        for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
            if (player->EntityId == _visitor->EntityId) return *player;
        throw std::runtime_error("no visitor");
    }

    /// Where the visitor's name would stand, with nothing in its way, and where its body is, for a place it may stand.
    struct Projected {
        Vector2 Name, Body;
    };

    /// A place near the player where the visitor's name, or its body, would meet that box; none when there is none.
    std::optional<Vector3> SpotWhere(const std::function<bool(const Projected&)>& suits) {
        const Vector3 start = Me().GetNode()->Position();
        const Vector3 was = Visitor().GetNode()->Position();
        std::optional<Vector3> found;
        for (float x = -3000; x <= 3000 && !found; x += 20) {
            for (float z = -2000; z <= 3000 && !found; z += 20) {
                const Vector3 there = start + Vector3(x, 0, z);
                Visitor().GetNode()->SetPosition(there);
                const Vector3 point = Visitor().FloatingUIPosition() + Vector3(0, 190, 0);
                const Projected projected{Vector2(MainCamera::WorldToTesselPos(point)),
                                          Vector2(MainCamera::WorldToTesselPos(there + Vector3(0, 100, 0)))};
                if (suits(projected)) found = there;
            }
        }
        Visitor().GetNode()->SetPosition(was);
        return found;
    }

    void StandVisitorAt(Vector3 position) {
        Visitor().GetNode()->SetPosition(position);
        Pass(0.1);
        Look();
        Pass(0.1);
    }

    PlayerFloatingControl* PlateOf(const PlayerBehavior& player) {
        for (PlayerFloatingControl* plate : Scene::FindAll<PlayerFloatingControl>())
            if (plate->Target.Get() == &player) return plate;
        return nullptr;
    }

    /// The visitor says the line in the region, and after that long its bubble shows: null if none does.
    const ChatBubble* Say(const char* line, double seconds) {
        _visitor->Send(Messages::SayInExclusiveChannel{
            .Message = {.EntityId = _visitor->EntityId, .Body = Messages::RadioTalk{line}},
            .ChannelType = Shared::Chat::ChannelType::Region});
        Pass(seconds);
        const ChatBubble* bubble = nullptr;
        for (const ChatBubble* each : UIManager::FindScript<ChatBubbleGroup>()->ActiveBubbles())
            if (each->Id() == _visitor->EntityId && each->GetNode()->IsActive()) bubble = each;
        return bubble;
    }

    static bool Shows(const PlayerFloatingControl& plate) {
        const auto* widget = plate.GetNode()->Get<UIWidget>();
        return plate.GetNode()->IsActive() && (!widget || widget->GetAlpha() > 0.01f);
    }

    std::optional<IslandClient> _visitor;
};

TEST_P(ClearOfTheHud, AVisitorsNameNeverStandsUnderAPanel) {
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>(); menu && IsPC()) {
        // The bag was opened last, so the button that opens it again shows at the foot.
        menu->SetLastOpenUI("icon_menu_bag", menu);
        Pass(0.3);
    }
    for (const HudPart& part : Parts) {
        if (!(IsPC() ? part.OnPC : part.OnPhone)) continue;
        SCOPED_TRACE(part.What);
        Node* node = part.Find();
        ASSERT_TRUE(node && node->IsActive());
        const Box2 panel = BoxOf(*node);
        const Box2 inner{panel.Min + 6.0f, panel.Max - 6.0f};
        const auto spot = SpotWhere([&](const Projected& at) { return inner.Contains(at.Name); });
        ASSERT_TRUE(spot) << "no place where the name meets the " << part.What << " at " << Text(panel);
        StandVisitorAt(*spot);
        Look(Shot(Concat("name_under_", part.What)));
        const PlayerFloatingControl* plate = PlateOf(Visitor());
        ASSERT_NE(plate, nullptr);
        if (Shows(*plate)) {
            EXPECT_FALSE(ToBox(plate->Words()).Overlaps(panel))
                << "the name at " << Text(ToBox(plate->Words())) << " under the " << part.What << " at " << Text(panel);
        }
        // Walked clear, the name is back.
        StandVisitorAt(Me().GetNode()->Position() + Vector3(300, 0, 0));
        EXPECT_TRUE(Shows(*plate)) << "the name back once clear of the " << part.What;
    }
}

TEST_P(ClearOfTheHud, AVisitorsBubbleStandsOffTheChatWindow) {
    Node* window = nullptr;
    if (IsPC()) {
        // Enter opens the whole window with its tabs and input.
        Strike(KeyCode::Return);
        Pass(0.3);
        ASSERT_EQ(UIManager::FindScript<ChattingGroup_PC>()->Visibility, ChattingGroup_PC::ChatVisibility::Full);
        window = UIManager::FindScript<ChattingGroup_PC>()->GetNode()->Find("Window/BgFull");
    } else {
        // The phone's window over the world is the one line that shows the newest line at the foot.
        window = InScreen<BottomLeftMenuGroupBase>("LineChat");
    }
    ASSERT_NE(window, nullptr);
    std::optional<Box2> panel;
    const auto spot = SpotWhere([&](const Projected& at) {
        if (!panel && window->IsActive()) panel = BoxOf(*window);
        const Box2 box = panel.value_or(BoxOf(*window));
        // The speaker stands under the window's upper half, its bubble above it would stand across the window.
        return at.Body.x > box.Min.x + 60 && at.Body.x < box.Max.x - 60 && at.Body.y < box.Max.y - 10 &&
               at.Body.y > box.Center().y - 30 && at.Body.y > 60 - static_cast<float>(UIManager::SafeHeight()) / 2;
    });
    ASSERT_TRUE(spot) << "no place under the chat window";
    StandVisitorAt(*spot);
    _visitor->Send(Messages::SayInExclusiveChannel{
        .Message = {.EntityId = _visitor->EntityId, .Body = Messages::RadioTalk{"Here I am, under your window!"}},
        .ChannelType = Shared::Chat::ChannelType::Region});
    Pass(0.6);
    const auto* group = UIManager::FindScript<ChatBubbleGroup>();
    const ChatBubble* bubble = nullptr;
    for (const ChatBubble* each : group->ActiveBubbles())
        if (each->Id() == _visitor->EntityId && each->GetNode()->IsActive()) bubble = each;
    ASSERT_NE(bubble, nullptr) << "the visitor's bubble";
    ASSERT_TRUE(window->Get<UIWidget>()->IsVisible()) << "the chat window shown";
    Look(Shot("bubble_off_the_chat"));
    const Box2 box = BoxOf(*bubble->GetNode()->Find("Box"));
    EXPECT_FALSE(box.Overlaps(BoxOf(*window)))
        << "the bubble at " << Text(box) << " under the window at " << Text(BoxOf(*window));
    EXPECT_LE(box.Max.y, static_cast<float>(UIManager::SafeHeight()) / 2) << "the bubble inside the screen";
}

// A speaker just under a button, or under the screen's foot, has its bubble over the head, where the button would be
// drawn over the words.
TEST_P(ClearOfTheHud, AVisitorsBubbleStandsOffTheButtonOverTheSpeaker) {
    Node* toggle = InScreen<EquipQuickSlotWidget>("Quick/Toggle");
    ASSERT_TRUE(toggle && toggle->IsActive());
    const Box2 button = BoxOf(*toggle);
    const auto spot = SpotWhere([&](const Projected& at) {
        return std::abs(at.Body.x - button.Center().x) < 20 && at.Body.y < button.Min.y &&
               at.Body.y > button.Min.y - 80;
    });
    ASSERT_TRUE(spot) << "no place under the quick slots at " << Text(button);
    StandVisitorAt(*spot);
    const ChatBubble* bubble = Say("Which of these is mine?", 0.6);
    ASSERT_NE(bubble, nullptr) << "the visitor's bubble";
    Look(Shot("bubble_off_the_quick_slots"));
    const Box2 box = BoxOf(*bubble->GetNode()->Find("Box"));
    EXPECT_FALSE(box.Overlaps(button)) << "the bubble at " << Text(box) << " over the quick slots at " << Text(button);
}

TEST_P(ClearOfTheHud, NamesOfWhatStandsTogetherStandOneAboveTheOther) {
    IslandClient second = Island->EnterAsVisitor("Friday");
    Pass(1);
    // Nearer the player than anything else, so that on the PC the nearest name shows its key among them.
    const Vector3 spot = Me().GetNode()->Position() + Vector3(160, 0, 60);
    PlayerBehavior* friday = nullptr;
    for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
        if (player->EntityId == second.EntityId) friday = player;
    ASSERT_NE(friday, nullptr);
    friday->GetNode()->SetPosition(spot);
    StandVisitorAt(spot);
    InteractionHelperList& near = UIManager::FindScript<InteractionHelperGroupBase>()->HelperList();
    near.Show();
    Pass(1.5);
    Look(Shot("names_together"));

    // Every name drawn: the players' plates and the names of what is near.
    std::vector<std::pair<std::string, Box2>> drawn;
    for (PlayerFloatingControl* plate : Scene::FindAll<PlayerFloatingControl>())
        if (Shows(*plate)) drawn.emplace_back(plate->Target->PlayerName, ToBox(plate->Words()));
    std::vector<const Node*> labelled;
    for (InteractionHelperLabel* label : near.Helpers) {
        if (label->GetAlpha() < 0.5f || !label->Plate()) continue;
        const auto* character = label->Target->Get<PlayerBehavior>();
        const UIRoot* root = UIManager::GetUIRoot();
        drawn.emplace_back(Concat("the name near of ", character ? character->PlayerName : label->Target->Name),
                           label->DrawnBox(root ? root->GetNode() : nullptr));
        labelled.push_back(label->Target.Get());
    }
    // A click beside a name, off its plate, goes to what is drawn there.
    for (InteractionHelperLabel* label : near.Helpers) {
        const auto* collider = label->GetNode()->Get<UICollider>();
        if (!collider || !label->Plate()) continue;
        const Box2 area = collider->Area(), plate = label->Plate()->BoxIn(label->GetNode());
        EXPECT_TRUE(glm::all(glm::epsilonEqual(area.Min, plate.Min, 0.5f)) &&
                    glm::all(glm::epsilonEqual(area.Max, plate.Max, 0.5f)))
            << label->Target->Name << " is clicked over " << Text(area) << ", drawn over " << Text(plate);
    }
    for (const PlayerBehavior* visitor : {&Visitor(), friday})
        EXPECT_NE(std::ranges::find(labelled, visitor->GetNode()), labelled.end())
            << visitor->PlayerName << " named among what is near";
    for (std::size_t a = 0; a < drawn.size(); ++a)
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_FALSE(drawn[a].second.Overlaps(drawn[b].second))
                << drawn[a].first << " at " << Text(drawn[a].second) << " over " << drawn[b].first << " at "
                << Text(drawn[b].second);

    // A bubble is read first: a name of what is near under it fades while it shows.
    const ChatBubble* bubble = Say("Over here, over the names!", 0.5);
    ASSERT_NE(bubble, nullptr);
    const Box2 said = BoxOf(*bubble->Box()->GetNode());
    std::optional<Vector3> under;
    for (float x = -1500; x <= 1500 && !under; x += 10)
        for (float z = -1500; z <= 1500 && !under; z += 10)
            if (said.Contains(Vector2(MainCamera::WorldToTesselPos(spot + Vector3(x, 0, z))) + Vector2(0, 4)))
                under = spot + Vector3(x, 0, z);
    ASSERT_TRUE(under) << "no place under the bubble at " << Text(said);
    friday->GetNode()->SetPosition(*under);
    Pass(1);
    Look(Shot("name_under_bubble"));
    for (InteractionHelperLabel* label : near.Helpers)
        if (label->Target.Get() == friday->GetNode() && label->Plate())
            EXPECT_FALSE(label->GetAlpha() > 0.5f && BoxOf(*label->Plate()->GetNode()).Overlaps(said))
                << "Friday's name at " << Text(BoxOf(*label->Plate()->GetNode())) << " under the bubble at "
                << Text(said);
    near.Hide();
}

TEST_P(ClearOfTheHud, TwoSpeakersSideBySideHaveTheirBubblesApart) {
    IslandClient second = Island->EnterAsVisitor("Friday");
    Pass(1);
    const Vector3 spot = Me().GetNode()->Position() + Vector3(250, 0, 100);
    for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers())
        if (player->EntityId == second.EntityId) player->GetNode()->SetPosition(spot + Vector3(40, 0, 0));
    StandVisitorAt(spot);
    for (const auto& [client, line] : {std::pair{&*_visitor, "I got here first, so my words stand where they like."},
                                       std::pair{&second, "And mine go beside them!"}}) {
        client->Send(Messages::SayInExclusiveChannel{
            .Message = {.EntityId = client->EntityId, .Body = Messages::RadioTalk{line}},
            .ChannelType = Shared::Chat::ChannelType::Region});
        Pass(0.3);
    }
    Pass(0.3);
    Look(Shot("bubbles_side_by_side"));
    std::vector<Box2> boxes;
    for (const ChatBubble* bubble : UIManager::FindScript<ChatBubbleGroup>()->ActiveBubbles())
        if (bubble->GetNode()->IsActive()) boxes.push_back(BoxOf(*bubble->Box()->GetNode()));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0].Overlaps(boxes[1])) << Text(boxes[0]) << " and " << Text(boxes[1]);
}

TEST_P(ClearOfTheHud, SystemMessagesWrapBesideThePanelsRatherThanRunUnderThem) {
    // A tap on one of the island's own animals says this, the longest a player meets at once; the second stands
    // under it, lower beside the panels.
    UIManager::SystemMsg(L10N::T::_("야생 동물은 온라인 서버에서만 길들이거나 사냥할 수 있습니다."), 4);
    UIManager::SystemMsg(L10N::T::_("이제 지도 보기에서 '귀환 지점으로'를 누르면 이곳으로 돌아옵니다."), 4);
    Pass(1);
    Look(Shot("messages_by_the_minimap"));
    Node* column = InScreen<AlarmGroup>("Upper/Messages");
    ASSERT_NE(column, nullptr);
    std::vector<Box2> boxes;
    for (const AlarmMessageWidget* box : column->GetAllInChildren<AlarmMessageWidget>())
        if (box->GetNode()->IsActive()) boxes.push_back(BoxOf(*box->GetNode()->Find("Back")));
    ASSERT_EQ(boxes.size(), 2u);
    const Box2 minimap = BoxOf(*InScreen<MinimapGroupBase>("Frame"));
    const float middle = BoxOf(*column).Center().x;
    for (const Box2& box : boxes) {
        EXPECT_GE(box.Size().x, 400) << "a message at its least width or more at " << Text(box);
        EXPECT_FALSE(box.Overlaps(minimap))
            << "a message at " << Text(box) << " under the minimap at " << Text(minimap);
        // Nor under any other panel beside the column.
        for (const Box2& panel : ScreenAreaManager::Instance()->Covered())
            if (panel.Min.x > middle || panel.Max.x < middle)
                EXPECT_FALSE(box.Overlaps(panel))
                    << "a message at " << Text(box) << " under a panel at " << Text(panel);
    }
    // A name over the world is not read through a message.
    const auto spot = SpotWhere([&](const Projected& at) { return boxes[1].Contains(at.Name); });
    ASSERT_TRUE(spot) << "no place where the name meets the message at " << Text(boxes[1]);
    StandVisitorAt(*spot);
    Look(Shot("name_under_message"));
    const PlayerFloatingControl* plate = PlateOf(Visitor());
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(Shows(*plate) && ToBox(plate->Words()).Overlaps(boxes[1]))
        << "the visitor's name at " << Text(ToBox(plate->Words())) << " under a message at " << Text(boxes[1]);
}

INSTANTIATE_TEST_SUITE_P(, ClearOfTheHud,
                         testing::Combine(testing::Values(Held::PC, Held::Phone, Held::Upright),
                                          testing::Values(std::string_view("en_US"), "ko_KR")),
                         [](const auto& info) {
                             return Concat(HeldName(std::get<0>(info.param)), "_", std::get<1>(info.param));
                         });

} // namespace
} // namespace Tarvish::Testing
