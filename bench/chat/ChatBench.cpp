// The chat on a landed island, with the real main scene and the real local server: what one new line costs the PC
// window's all-channel view over 200 channel lines and 20 rooms of 200, what thirty visitors' bubbles cost a frame,
// sixteen visitors' plates and bubbles drawn for a few frames to be counted under callgrind, and how much of the heap
// is left holding chat after 100,000 lines have arrived.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/social/Chat.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

namespace Tarvish::Testing {
namespace {

using Shared::Chat::ChannelType;

constexpr double FrameSeconds = 0.05;

/// Made before the session, and gone after it.
struct InSandbox {
    Sandbox Box;
};

/// The fixture of the screens' tests, driven by hand, in a sandbox of its own.
class ChatStage : private InSandbox, public IslandSession {
public:
    /// A crowd needs an island that listens on every address, since a device lets few in from any one.
    explicit ChatStage(bool forCrowd = false) {
        SetUp();
        if (forCrowd && AddOwnAddress(CrowdAddress(0))) {
            Island.reset();
            Island.emplace(ClusterMode::Editable, "0.0.0.0");
        }
        Land();
        for (int tries = 0; tries < 30 && UIManager::IsLoadingCurtain(); ++tries) Frames(10);
    }
    ~ChatStage() override {
        TearDown();
        Scene::Clear();
    }
    void TestBody() override {}
    using IslandSession::Island;
    using IslandSession::Look;

    static std::string CrowdAddress(int index) { return Concat("10.9.0.", 1 + index); }

    /// So many visitors logged in, each as another device would be, once every one's figure stands on the island.
    std::vector<IslandClient> Crowd(std::size_t count, benchmark::State& state) {
        std::vector<IslandClient> visitors;
        // A device lets only a few players in from one address: the crowd comes from several.
        constexpr std::size_t PerAddress = 4;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string address = CrowdAddress(static_cast<int>(i / PerAddress));
            if (i % PerAddress == 0 && !AddOwnAddress(address))
                state.SkipWithError("no address of its own to come from");
            const auto visitor = MakeVisitor(Concat("Visitor", i));
            IslandClient& client = visitors.emplace_back(*Island, address);
            client.LogIn(Island->OpenSession(&visitor, address));
        }
        for (int frame = 0; frame < 600 && PlayerManager::Instance()->GetPlayers().size() < count; ++frame) Frames(1);
        Frames(20);
        return visitors;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame::Step(FrameSeconds);
    }
};

Messages::Message_ Line(const std::string& speaker, int index, double time) {
    return {.EntityId = speaker,
            .Time = time,
            .Body = Messages::RadioTalk{Concat("Line ", index, " about the tide, the reef and the rope")},
            .Speaker = Messages::RadioId{speaker, 42}};
}

/// Milliseconds of main thread a frame, over so many frames, with `each` run before every frame.
template <class Each>
double MillisecondsAFrame(int frames, Each each) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        each(frame);
        Frame::Step(FrameSeconds);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

void AllChannelLine(benchmark::State& state) {
    constexpr int Frames = 200;
    ChatStage stage;
    SocialSystem& social = *SocialSystem::Instance();
    const double now = Connections::Frontend().GetPredictedServerTime();
    for (int i = 0; i < SocialSystem::MaxChatLogCount; ++i)
        Connections::Frontend().Handle(Messages::SayInExclusiveChannel{.Message = Line("mira", i, now - 1000 + i),
                                                                       .ChannelType = ChannelType::Region});
    for (int room = 0; room < 20; ++room) {
        Messages::Conversation record{.Id = Concat("room", room), .EntityIds = {"me", Concat("friend", room)}};
        for (int i = 0; i < 200; ++i) record.Messages.push_back(Line(Concat("friend", room), i, now - 2000 + i));
        Connections::Zevorazoro().Handle(record);
    }
    auto& window = *UIManager::FindScript<ChattingGroup_PC>();
    window.Open(Logic::Social::ChatFilterType::All, {});
    ChatStage::Frames(5);
    for (auto _ : state) {
        const double quiet = MillisecondsAFrame(Frames, [](int) {});
        const double talking = MillisecondsAFrame(Frames, [&](int frame) {
            Connections::Frontend().Handle(Messages::SayInExclusiveChannel{
                .Message = Line(frame % 2 ? "mira" : "sam", frame, now + frame), .ChannelType = ChannelType::Region});
        });
        state.counters["chat_all_channel_line_ms"] = std::max(0.0, talking - quiet);
        state.counters["chat_all_channel_lines"] = static_cast<double>(social.ChattingList().size());
    }
}
BENCHMARK(AllChannelLine)->Iterations(1)->Unit(benchmark::kMillisecond);

void VisitorBubbles(benchmark::State& state) {
    constexpr int Visitors = 30;
    constexpr int Frames = 60;
    ChatStage stage(true);
    std::vector<IslandClient> visitors = stage.Crowd(Visitors, state);
    for (auto _ : state) {
        // Quiet first, while nobody speaks; then everyone says a line, and the bubbles stand for their five seconds.
        const double quiet = MillisecondsAFrame(Frames, [](int) {});
        for (IslandClient& visitor : visitors)
            visitor.Send(Messages::SayInExclusiveChannel{.Message = {.Body = Messages::RadioTalk{"Over here!"}},
                                                         .ChannelType = ChannelType::Region});
        ChatStage::Frames(4);
        const auto& bubbles = UIManager::FindScript<ChatBubbleGroup>()->ActiveBubbles();
        state.counters["chat_bubbles"] = static_cast<double>(bubbles.size());
        const auto players = PlayerManager::Instance()->GetPlayers();
        state.counters["chat_visitors_present"] = static_cast<double>(players.size());
        state.counters["chat_visitors_seen"] = static_cast<double>(
            std::ranges::count_if(players, [](const PlayerBehavior* player) { return player->GetVisible(); }));
        const double speaking = MillisecondsAFrame(Frames, [](int) {});
        state.counters["chat_bubbles_frame_ms"] = std::max(0.0, speaking - quiet);
    }
}
BENCHMARK(VisitorBubbles)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One frame, apart, so that its instructions can be counted where times swing too much to tell small changes apart:
/// under `LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='*MeasuredBubbleFrame*'`, with the rasteriser on
/// this thread, the count over the calls is the whole frame's.
void DrawnFrame() {
    Graphics::SetEnabled(true);
    Frame::Step(FrameSeconds);
    Graphics::SetEnabled(false);
}

[[gnu::noinline]] void MeasuredBubbleFrame() {
    DrawnFrame();
    asm volatile("");
}

/// A screen of sixteen visitors' name plates and speech bubbles, drawn for a few frames while every bubble stands.
void BubblesDrawn(benchmark::State& state) {
    ChatStage stage(true);
    std::vector<IslandClient> visitors = stage.Crowd(16, state);
    for (IslandClient& visitor : visitors)
        visitor.Send(Messages::SayInExclusiveChannel{.Message = {.Body = Messages::RadioTalk{"Over here!"}},
                                                     .ChannelType = ChannelType::Region});
    ChatStage::Frames(4);
    // The first frames drawn link the programs and upload the pictures, which under callgrind swung the count by a
    // quarter from run to run.
    for (int frame = 0; frame < 10; ++frame) DrawnFrame();
    for (auto _ : state) MeasuredBubbleFrame();
    // To compare a change to the drawing with the picture before it.
    stage.Look("bubbles_drawn");
    state.counters["chat_bubbles"] =
        static_cast<double>(UIManager::FindScript<ChatBubbleGroup>()->ActiveBubbles().size());
    const auto players = PlayerManager::Instance()->GetPlayers();
    state.counters["chat_visitors_seen"] = static_cast<double>(
        std::ranges::count_if(players, [](const PlayerBehavior* player) { return player->GetVisible(); }));
}
BENCHMARK(BubblesDrawn)->Iterations(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

std::size_t HeapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void ReceivedLines(benchmark::State& state) {
    constexpr int Lines = 100'000;
    constexpr int LinesAFrame = 1000;
    ChatStage stage;
    Connections::Zevorazoro().Handle(Messages::Conversation{.Id = "room", .EntityIds = {"me", "sam"}});
    // The island settles first; then as many frames without chat tell what the game itself takes meanwhile.
    ChatStage::Frames(100);
    const std::size_t settled = HeapInUse();
    ChatStage::Frames(Lines / LinesAFrame + 4);
    const std::size_t quiet = HeapInUse();
    for (auto _ : state) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        for (int i = 0; i < Lines; ++i) {
            const std::string speaker = Concat("speaker", i % 7);
            if (i % 2)
                Connections::Frontend().Handle(Messages::SayInExclusiveChannel{.Message = Line(speaker, i, now + i),
                                                                               .ChannelType = ChannelType::Region});
            else
                Connections::Zevorazoro().Handle(
                    Messages::SayInConversation{.Message = Line(speaker, i, now + i), .ConversationId = "room"});
            if (i % LinesAFrame == 0) Frame::Step(FrameSeconds);
        }
        ChatStage::Frames(4);
        const auto grown = [](std::size_t from, std::size_t to) {
            return to > from ? static_cast<double>(to - from) : 0.0;
        };
        const double chat = grown(quiet, HeapInUse()) - grown(settled, quiet);
        state.counters["chat_after_100k_lines_mb"] = std::max(0.0, chat) / (1024.0 * 1024.0);
        state.counters["chat_kept_lines"] =
            static_cast<double>(SocialSystem::Instance()->ChattingList().size() +
                                SocialSystem::Instance()->GetConversation("room")->Messages().size());
    }
}
BENCHMARK(ReceivedLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvish::Testing
