/*
 * Spends a budget of game seconds on bursts of random input, spread over the story by random gaps.
 * The caller asks regularly whether a burst is due; if so, it runs to its end within that call and
 * the next one is scheduled. The choices made here come from the session's dice.
 */
#include "playtest/Monkey.h"

#include "Engine/Ui/Button.h"

namespace Orvane::Playtest {

using namespace Engine;

namespace {

constexpr float MeanBurst = 2.0f;
/// About how many game seconds the story takes; the bursts are spread over it.
constexpr float StoryLength = 1400.0f;

}  // namespace

// With 100 seconds to spend, the mean gap is 1400 * 2 / 100 = 28 seconds, which gives about 50
// bursts of 2 seconds. The gap has to be set before the first burst is scheduled from it.
Monkey::Monkey(Session& session, Hands& hands, float seconds)
    : _session(session),
      _hands(hands),
      _secondsLeft(seconds),
      _meanGap(StoryLength * MeanBurst / std::max(seconds, 1.0f)) {
    ScheduleBurst();
}

double Monkey::InterruptIfDue() {
    const double start = _session.Now();
    // The last action of a burst may run past its length, so the budget can fall below zero.
    if (_secondsLeft <= 0.0 || start < _nextBurst) {
        return 0.0;
    }
    const double length = std::min<double>(_session.Dice().Range(0.0f, 2.0f * MeanBurst), _secondsLeft);
    while (_session.Now() < start + length) {
        DoAnything();
    }
    // Lets go of keys and touches that random actions left held, before the time is taken, so that
    // its frame is charged to the burst too.
    _hands.Rest();
    _secondsLeft -= _session.Now() - start;
    ScheduleBurst();
    return _session.Now() - start;
}

void Monkey::ScheduleBurst() { _nextBurst = _session.Now() + _session.Dice().Range(0.0f, 2.0f * _meanGap); }

void Monkey::DoAnything() {
    Random& dice = _session.Dice();
    // The upper end is left out, as the index in ClickAnyButton also needs. So a tap, and likewise
    // a button click, comes up 2 times in 10 and the other actions once.
    switch (dice.Range(0, 10)) {
        case 0:
            _hands.Press(Key::Escape);
            break;
        case 1:
            _hands.Press(Key::C);
            break;
        case 2:
            _hands.SetKey(static_cast<Key>(dice.Range(0, static_cast<int>(EnumNames(Key{}).size()))),
                          dice.Value() < 0.7f);
            break;
        case 3:
            _hands.Push({dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)});
            _hands.SetKey(Key::LeftShift, dice.Value() < 0.5f);
            _hands.Press(Key::Space);
            break;
        case 4:
            _hands.Turn({dice.Range(-120.0f, 120.0f), dice.Range(-30.0f, 30.0f)});
            break;
        case 5:
        case 6:
            _hands.Tap(AnyPixel());
            break;
        case 7: {
            const Vec2 from = AnyPixel();
            const Vec2 to = AnyPixel();
            _hands.Drag(from, to, dice.Range(0.0f, 0.4f));
            break;
        }
        default:
            ClickAnyButton();
    }
    _session.Wait(dice.Value() < 0.4f ? 0.0f : dice.Range(0.0f, 0.5f));
}

void Monkey::ClickAnyButton() {
    auto buttons = _session.GetWorld().FindAll<Button>();
    // Filtering first means that the draw is among buttons that can be pressed at this moment;
    // with none left nothing is drawn.
    std::erase_if(buttons, [this](const auto& button) { return !_hands.CanClick(button.Get()); });
    if (!buttons.empty()) {
        _hands.Click(buttons[_session.Dice().Range(0, static_cast<int>(buttons.size()))].Get());
    }
}

Vec2 Monkey::AnyPixel() { return _session.ScreenSize() * Vec2{_session.Dice().Value(), _session.Dice().Value()}; }

}  // namespace Orvane::Playtest
