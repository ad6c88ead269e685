#pragma once

#include <vector>

namespace Orvane::Hud::Views {
class FixedRadioView;
}

namespace Orvane::Common {

/// Steps through the radio's frequencies, and hides a button that would lead off the end.
class FixedRadioPresenter {
public:
    FixedRadioPresenter(std::vector<float> frequencies, Hud::Views::FixedRadioView& radioView);

    int CurrentFrequenciesIndex() const { return _currentFrequenciesIndex; }
    void PreviousValue() { Step(-1); }
    void NextValue() { Step(1); }

private:
    bool IsValid(int index) const { return index >= 0 && index < std::ssize(_frequencies); }
    void Step(int direction);
    void UpdateButtons() const;

    std::vector<float> _frequencies;
    Hud::Views::FixedRadioView& _radioView;
    int _currentFrequenciesIndex = 0;
};

}  // namespace Orvane::Common
