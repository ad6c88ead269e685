/*
 * Keeps an index into a list of frequencies and passes each accepted step on to a view, which is
 * held by reference and must outlive the presenter.
 */
#include "Game/Common/FixedRadioPresenter.h"

#include "Game/Hud/Views/FixedRadioView.h"

namespace Orvane::Common {

FixedRadioPresenter::FixedRadioPresenter(std::vector<float> frequencies, Hud::Views::FixedRadioView& radioView)
    : _frequencies(std::move(frequencies)), _radioView(radioView) {
    UpdateButtons();
}

void FixedRadioPresenter::Step(int direction) {
    // With three frequencies, a step on from index 2 asks for 3 and is dropped.
    if (IsValid(_currentFrequenciesIndex + direction)) {
        _currentFrequenciesIndex += direction;
        _radioView.ShowValue(_frequencies[_currentFrequenciesIndex]);
    }
    UpdateButtons();
}

void FixedRadioPresenter::UpdateButtons() const {
    _radioView.SetActivePreviousButton(IsValid(_currentFrequenciesIndex - 1));
    _radioView.SetActiveNextButton(IsValid(_currentFrequenciesIndex + 1));
}

}  // namespace Orvane::Common
