#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Common/Text/TextPrintingView.h"

namespace Orvane::Hud::Views {

/// The dialogue box: a typewriter that offers answers as buttons.
class TextPrintingWithOptionsView : public Common::TextPrintingView {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Runs on every click of an answer.
    void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }

    /// Replaces the buttons by hidden ones. The callback gets the chosen one's index once that has pulsed.
    void SetOptions(const std::vector<std::string>& options, std::function<void(int)> onOptionSelected);
    /// Pops the buttons up one after another, once for each set; on a hidden box, once it is shown.
    void ShowOptions();
    void ClearOptions();

    const std::vector<Engine::Ref<Engine::Button>>& OptionButtons() const { return _optionButtons; }

private:
    Engine::Routine PopUpRoutine();
    void OnOptionClicked(int index);
    void ReportOption(int index) const;

    Engine::Ref<Engine::SceneObject> _optionsPanel;
    Engine::Template<Engine::Button> _optionButtonTemplate;

    std::function<void()> _clickAction;
    std::function<void(int)> _onOptionSelected;
    std::vector<Engine::Ref<Engine::Button>> _optionButtons;
    Engine::Subscriptions _clicks;
    Engine::RoutineHandle _popUpRoutine;
    bool _optionsVisible = false;
    bool _poppedUp = false;
};

}  // namespace Orvane::Hud::Views
