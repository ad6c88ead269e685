/*
 * Adds answer buttons to a text box and carries the chosen one's index back to the caller.
 * SetOptions builds the buttons inactive, ShowOptions starts the routine that pops up the panel
 * and then the buttons, and a click locks them all and pulses the chosen one before reporting it.
 * _optionsVisible records that showing was asked for and _poppedUp that the routine got to its
 * end; together they let OnEnable start an interrupted pop-up again.
 */
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Hud::Views {

using namespace Engine;

namespace {

// Seconds.
constexpr float PanelPopDuration = 0.5f;
constexpr float ButtonPopDuration = 0.3f;
constexpr float ButtonPopInterval = 0.1f;
constexpr float PulseDuration = 0.2f;

constexpr float PulseScale = 1.2f;

// Returns the handle so that the caller can wait for the tween, as for the panel, or let it run
// on, as for the buttons.
TweenHandle PopUp(SceneObject& object, float duration) {
    object.SetActive(true);
    return Common::BindToLocalScale(Tween(Zero, One, duration).WithEase(Ease::OutBack), object);
}

}  // namespace

void TextPrintingWithOptionsView::Describe(Fields& fields) {
    TextPrintingView::Describe(fields);
    fields.Required("optionsPanel", _optionsPanel);
    fields.Required("optionButtonTemplate", _optionButtonTemplate);
}

void TextPrintingWithOptionsView::OnEnable() {
    // Hiding the box cut its pop-up off, or kept it from starting.
    if (_optionsVisible && !_poppedUp && !_popUpRoutine.IsRunning()) {
        _popUpRoutine = StartRoutine(PopUpRoutine());
    }
}

void TextPrintingWithOptionsView::OnDestroy() {
    TextPrintingView::OnDestroy();
    ClearOptions();
}

void TextPrintingWithOptionsView::SetOptions(const std::vector<std::string>& options,
                                             std::function<void(int)> onOptionSelected) {
    _onOptionSelected = std::move(onOptionSelected);
    ClearOptions();
    for (const std::string& option : options) {
        // The size before the button is added is its position in the list, so the first option
        // reports 0.
        const int index = static_cast<int>(_optionButtons.size());
        Button& button = Instantiate(_optionButtonTemplate, {_optionsPanel.Get()});
        Ref(button.Object().GetComponentInChildren<Text>())->SetText(option);
        _clicks += button.Clicked.Subscribe([this, index] { OnOptionClicked(index); });
        button.Object().SetActive(false);
        _optionButtons.emplace_back(button);
        InitializeLabels(button.Object());
    }
}

void TextPrintingWithOptionsView::ShowOptions() {
    // The exchange lets only the first call through; ClearOptions resets the flag for the next
    // set.
    if (!_optionButtons.empty() && !std::exchange(_optionsVisible, true)) {
        _popUpRoutine = StartRoutine(PopUpRoutine());
    }
}

void TextPrintingWithOptionsView::ClearOptions() {
    // The list is emptied before the loop, and references that no longer hold a button are
    // skipped.
    for (const Ref<Button>& button : std::exchange(_optionButtons, {})) {
        if (button) {
            button->Object().Destroy();
        }
    }
    _clicks.Reset();
    _optionsVisible = false;
    _poppedUp = false;
    _popUpRoutine.Stop();
}

Routine TextPrintingWithOptionsView::PopUpRoutine() {
    co_await PopUp(*_optionsPanel, PanelPopDuration);
    for (const Ref<Button>& button : _optionButtons) {
        // Not awaited, so the pop-ups overlap: the third button starts 0.2 s after the first,
        // which still has 0.1 s to grow.
        PopUp(button->Object(), ButtonPopDuration);
        co_await Seconds(ButtonPopInterval);
    }
    _poppedUp = true;
}

void TextPrintingWithOptionsView::OnOptionClicked(int index) {
    if (KeepsLastMessage()) {
        ClearLastText();
    }
    // Locks every button, so no second answer can be clicked during the pulse.
    for (const Ref<Button>& button : _optionButtons) {
        button->SetInteractable(false);
    }
    // Two yoyo loops take the scale from 1 to 1.2 and back, and only then is the index reported.
    Common::BindToLocalScale(Tween(One, One * PulseScale, PulseDuration)
                                 .WithEase(Ease::OutQuad)
                                 .WithLoops(2, LoopType::Yoyo)
                                 .OnComplete([view = Ref(this), index] { view->ReportOption(index); }),
                             _optionButtons.at(static_cast<std::size_t>(index))->Object());
    if (_clickAction) {
        _clickAction();
    }
}

void TextPrintingWithOptionsView::ReportOption(int index) const {
    // A copy, since the answer may set the next options.
    if (const auto report = _onOptionSelected) {
        report(index);
    }
}

}  // namespace Orvane::Hud::Views
