/*
 * Builds the queue card's text and keeps it current in two ways. The text is a delegate that reads
 * the latest queue report and the predicted server time whenever it is evaluated, and it sets the
 * period after which it wants to be evaluated again. Between those times, each new queue report
 * marks the card as updated while it is in the to-do list.
 */
#include "logic/warprush/EntryTodoCollection.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"

#include <cmath>

namespace Tarvish::Logic::WarpRush {

using L10N::T::_;
using L10N::T::Format;

EntryTodoCollection::EntryTodoCollection() {
    // The waiting line turns while the player waits in it.
    IsSubIconRotational = true;
    Icon = "todo_icon_npc_Brian";
    SetKey(WarpRushSystem::GetEntryCollectionKey());
}

std::optional<PlayGuide::ToDoCollection::Detail> EntryTodoCollection::GetDetail() const {
    return Detail{
        .IsHeaderVisible = false,
        .IsTodoListVisible = false,
        .CommonText = Message(),
        .ButtonText = _("취소"),
        .ButtonClicked = {WarpRushSystem::Instance(), [] { WarpRushSystem::Instance()->DequeueWarpRushEntry(); }},
        .ButtonStyle = PresetButton::Style::Border};
}

void EntryTodoCollection::OnAddItem() {
    ToDoCollection::OnAddItem();
    WarpRushSystem::Instance()->EntreeInfoUpdated.Add(this, [this](const Messages::S02EntreeInfo&) {
        auto list = PlayGuide::ToDoListSystem::Instance();
        // Another card may stand under the same key, so only the one that is really this object is
        // marked.
        if (const auto self = list->FindCollection(Key()); self.get() == this) list->SetUpdated(self, true);
    });
}

void EntryTodoCollection::OnRemoveItem() {
    ToDoCollection::OnRemoveItem();
    if (WarpRushSystem::HasInstance()) WarpRushSystem::Instance()->EntreeInfoUpdated.RemoveAll(this);
}

// Evaluates the text once and discards the period, as a plain string cannot refresh itself.
std::string EntryTodoCollection::GetMessage() const {
    float period = 0;
    return Message().Get(period);
}

SyncString EntryTodoCollection::Message() const {
    // Captures nothing from the card, so the delegate does not depend on the card's lifetime.
    return SyncString(SyncString::UpdateDelegate{WarpRushSystem::Instance(), [](std::string& text, float& period) {
                                                     const auto& info = WarpRushSystem::Instance()->EntreeInfo();
                                                     text = MessageText(
                                                         info.QueueCount, info.DepartureAt,
                                                         Connections::Frontend().GetPredictedServerTime(), period);
                                                 }});
}

std::string EntryTodoCollection::MessageText(int queueCount, double departureAt, double now, float& period) {
    const std::string registered = _("난투섬 입장을 위한\n대기열에 등록했습니다.");
    const std::string waiting =
        _("대기 인원 <em>{0}</em>[FFFFFF7F]/{1}[-]", queueCount, OptionSystem::GetWarpRushEntryCount());
    const double left = departureAt - now;
    std::string time = " - ";
    period = 0;
    // Below the minimum queue the time stays a dash and the period 0.
    if (queueCount >= OptionSystem::GetS02WaitingQueueMin()) {
        time = TimedeltaFormatter::Format(left, 2, "sec");
        // Read right after Format, as it takes no argument to say which time is meant. The lower
        // bound of 1 keeps fmod from dividing by zero.
        const int unit = std::max(TimedeltaFormatter::CurrentMinUnit(), 1);
        if (left > 0) {
            // Aims at the next change of the smallest unit shown: with a unit of 60, 130 seconds
            // left give 10, and exactly 120 give 0, which becomes 60.
            period = static_cast<float>(std::fmod(left, unit));
            if (period <= 0) period = static_cast<float>(unit);
        }
    }
    return Format("\n[d4cebe][size=20]{0}[/size][-]<br>9</br>[c][size=24]{1}[/size][/c]<br>5</br>[ffffff7f]{2}[-]",
                  registered, waiting, Format("{0} {1}", _("남은 시간"), time));
}

} // namespace Tarvish::Logic::WarpRush
