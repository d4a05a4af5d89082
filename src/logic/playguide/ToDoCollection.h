// One card of the on-screen to-do list: a title, an icon and the to-dos under it.
#pragma once

#include "engine/base/Callback.h"
#include "logic/playguide/ToDoBase.h"
#include "ui/framework/controls/buttons/PresetButton.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/TesselText.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Logic::PlayGuide {

class GuideEvent;

/// Entering the list fades the card in over a second; leaving holds it for a second, then fades it over another.
class ToDoCollection : public Owner {
public:
    /// What the card's detail shows in place of, or besides, its title and to-dos: a text and a button of its own.
    struct Detail {
        bool IsHeaderVisible = true;
        bool IsTodoListVisible = true;
        SyncString CommonText;
        TesselText::Alignment CommonTextAlignment = TesselText::Alignment::Automatic;
        /// No button without a caption.
        std::string ButtonText;
        Callback<> ButtonClicked;
        PresetButton::Style ButtonStyle = PresetButton::Style::Solid;
        /// `Emphasis` draws the eye to the button.
        PresetButton::Effect ButtonEffect = PresetButton::Effect::None;
        /// An overall bar, reached of total; none for no bar.
        std::optional<std::pair<int, int>> Progress;
    };

    virtual ~ToDoCollection() = default;

    std::string Title;
    std::string Icon;
    /// 0 lets the screen choose.
    int IconSize = 0;
    std::vector<std::shared_ptr<ToDoBase>> ToDoList;
    std::string SubIcon;
    /// The season of a quest's card; empty for none.
    std::string Season;
    /// The guide event that owns the card; none for other systems' cards.
    std::weak_ptr<PlayGuide::GuideEvent> GuideEvent;
    /// The card cannot be worked on here: it shows a message instead of its to-dos.
    bool IsDisabled = false;

    virtual bool IsMessageOnly() const { return ToDoList.empty(); }
    virtual void Update();
    virtual void OnAddItem();
    virtual void OnRemoveItem();
    virtual std::string GetMessage() const;
    /// The screen turns the sub icon continuously.
    bool IsSubIconRotational = false;

    /// What the card shows: by default its title and to-dos, or, while it is disabled, its message. None shows no card.
    virtual std::optional<Detail> GetDetail() const;
    /// The world and map markers under these keys belong to the card.
    virtual std::vector<std::string> GetNavigationKey() const { return {Key()}; }
    /// `SubIcon`, or else the small icon of the season `Season` names, or else none.
    virtual std::string GetSubIcon() const;
    virtual bool IsPlaySound() const { return true; }
    /// The list's order: 2 for warp-rush entries, 0 for faction missions, 1 for the rest.
    virtual int DisplayOrder() const { return 1; }
    /// Only these may be listed on a warp-rush island.
    virtual bool IsWarpRushCollection() const { return false; }

    /// Its own key, or else that of its first to-do.
    std::string Key() const;
    void SetKey(std::string key) { _key = std::move(key); }
    bool WillBeRemoved() const { return _removedTime > 0; }
    /// Listed, not leaving, and something left to do.
    bool IsReady() const;
    /// 0 to 1 while fading in; below 0 once it has faded out.
    float TweenRatio() const;
    bool HasHelp() const { return static_cast<bool>(_helpClicked); }
    ToDoBase* FindToDo(std::string_view key) const;
    bool Has(const ToDoBase& item) const;
    void SetClicked(Callback<> action) { _clicked = std::move(action); }
    void NotifyClicked() const { _clicked(); }
    void SetHelpClicked(Callback<> action) { _helpClicked = std::move(action); }
    void NotifyHelpClicked() const { _helpClicked(); }

private:
    Callback<> _clicked;
    Callback<> _helpClicked;
    double _addedTime = 0;
    double _removedTime = 0;
    std::string _key;
};

} // namespace Tarvish::Logic::PlayGuide
