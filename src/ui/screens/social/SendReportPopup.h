// Reports a player, a tribe, a drawing or a structure's name to the operators: a reason from a fixed list first,
// then the player's own words. Disconnection reports and suggestions go straight to the words.
#pragma once

#include "logic/reports/SendReportSystem.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>

namespace Tarvish {

namespace Logic::Clan {
class Clan;
}

class Artifact;
class PlayerInfo;
class QWidgetScrollView;
class SelectableButton;
class UIInput;
class UILabel;

/// One reason of the list; a tap chooses it.
class SendReportReasonWidget : public Component {
    COMPONENT(SendReportReasonWidget, Component)

public:
    using Category = SendReportSystem::PlayerReportCategory;

    Event<Category, const std::string&> ReasonClicked;
    void Set(Category category, const std::string& text);

private:
    Link<Selectable> _button;
    Link<UILabel> _text;
    Category _category = Category::None;
    bool _bound = false;
};

class SendReportPopup : public TooltipBase {
    COMPONENT(SendReportPopup, TooltipBase)

public:
    NESTED_ENUM(Step, None, SelectReason, InputReport, Sending);
    using ReportType = SendReportSystem::ReportType;
    using Category = SendReportSystem::PlayerReportCategory;

    void SetForPlayer(const PlayerInfo& player);
    void SetForClan(const Logic::Clan::Clan& clan);
    void SetForScribbles(const std::string& playerName, const Artifact& artifact);
    void SetForArtifactName(const std::string& playerName, const Artifact& artifact, bool clanWarehouse);
    void SetForServerStatus();
    void SetForSuggestion();
    bool DragLock() const override { return true; }
    Step CurrentStep() const { return _currentStep; }

protected:
    void OnAwake() override;
    void FillData() override;

private:
    void Set(std::string title, std::string targetName, ReportType type, std::string entityId);
    bool IsDirect() const { return _reportType == ReportType::ServerStatus || _reportType == ReportType::Suggestion; }
    void SetCurrentStep(Step step);
    void RefreshTextArea();
    void Send();
    void Finish(const std::string& message);

    Link<UILabel> _textTitle;
    Link<Node> _reportTarget;
    Link<UILabel> _textTargetName;
    Link<Node> _serverInfo;
    Link<UILabel> _serverInfoLabel;
    Link<Node> _selectReason;
    Link<QWidgetScrollView> _reasonScrollVIew;
    Link<UILabel> _labelSelectReason;
    ListObjectPool<SendReportReasonWidget> _reasonWidgets;
    Link<Node> _inputPane;
    Link<UILabel> _labelInquiry;
    Link<Selectable> _backButton;
    Link<UILabel> _textReason;
    Link<UILabel> _textCharCount;
    Link<UIInput> _inputText;
    /// The label that shows the typed words, and the view that it grows in.
    Link<UILabel> _textForInput;
    Link<QWidgetScrollView> _inputSrollView;
    Link<SelectableButton> _buttonSend;
    Link<SelectableButton> _buttonCancel;

    Step _currentStep = Step::None;
    std::string _title;
    std::string _entityid;
    std::string _targetName;
    ReportType _reportType = ReportType::Players;
    Category _category = Category::None;
    /// The typed words' height when the view was last laid out.
    int _heightTextForInput = 0;
};

} // namespace Tarvish
