/*
 * Turns marked-up text into a queue of lines and prints them one after another from a routine.
 * PrintText cancels what is running, fills the queue and starts the sequence routine, which takes
 * one line at a time and waits while the single-line routine shows, holds and clears it. The end
 * callback is moved out of its field before it is called, so it runs at most once and can itself
 * print again.
 */
#include "Game/Common/Text/TextPrintingView.h"

#include "Engine/Core/Log.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Common {

using namespace Engine;

namespace {

// The action is taken by value, so that the routine's frame owns it for the length of the wait.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void TextPrintingView::Describe(Fields& fields) {
    fields.Required("tmpText", _tmpText);
    fields.Optional("formatTags", _tags.formatTags);
    fields.Optional("messageDuration", _messageDuration, 0.0f);
    _animation.Describe(fields);
}

void TextPrintingView::Initialize(TextPrintingContainer& container, Settings::SettingsModel& settingsModel,
                                  const Settings::LanguageFontsStorage& fontsStorage) {
    _registration = container.Register(*this);
    _settingsModel = &settingsModel;
    _fontsStorage = &fontsStorage;
}

void TextPrintingView::Awake() { _tmpText->SetEnabled(false); }

void TextPrintingView::OnDisable() {
    // Hidden, the text can go no further, and whoever waits for its end would wait for good. Merely disabled, the
    // view prints on.
    if (_endCallback && !Object().IsActive() && !Object().IsDestroyed()) {
        // Taken out first, because cancelling empties the field and the callback would be lost.
        const EndCallback end = std::exchange(_endCallback, {});
        CancelCurrentPrinting();
        end();
    }
}

void TextPrintingView::OnDestroy() {
    CancelCurrentPrinting();
    _registration.Reset();
}

// A known tag keeps its place in the list, since replacements run in list order. A new one goes to
// the end.
void TextPrintingView::SetReplaceTag(const std::string& tag, std::function<std::string()> replaceFunc) {
    auto& tags = _tags.replaceTags;
    const auto known = std::ranges::find_if(tags, [&tag](const auto& entry) { return entry.first == tag; });
    (known != tags.end() ? *known : tags.emplace_back()) = {tag, std::move(replaceFunc)};
}

void TextPrintingView::SetActionTag(const std::string& tag, std::function<void()> action) {
    _tags.actionTags[tag] = std::move(action);
}

void TextPrintingView::PrintText(std::string_view text, bool dontClearLastMessage, EndCallback endCallback,
                                 LineCallback endOneTextLineCallback) {
    _tmpText->SetEnabled(true);
    _dontClearLastMessage = dontClearLastMessage;
    // Cancelling empties both the queue and the end callback, so it has to come before either is
    // filled for the new text.
    CancelCurrentPrinting();
    _endCallback = std::move(endCallback);
    std::ranges::move(ParseMarkup(text, _tags), std::back_inserter(_messageQueue));
    if (!_messageQueue.empty() && !CanStartRoutines()) {
        // Nothing would print it, and whoever waits for its end would wait until the scene goes.
        Log::Warning("The text view {} is inactive, so its text ends unprinted", Object().Path());
        _messageQueue.clear();
    }

    if (!_messageQueue.empty()) {
        StartRoutine(PrintingSequenceRoutine(std::move(endOneTextLineCallback)));
    } else if (const EndCallback end = std::exchange(_endCallback, {})) {
        end();
    }
}

float TextPrintingView::ClearLastText() {
    _animation.PlayOut(*_tmpText);
    return _animation.OutDuration(*_tmpText);
}

void TextPrintingView::InitializeLabels(const SceneObject& root) const {
    Settings::InitializeLabels(root, *_settingsModel, *_fontsStorage);
}

void TextPrintingView::CancelCurrentPrinting() {
    _currentPrintRoutine.Stop();
    _animation.Cancel();
    StopActions();
    _messageQueue.clear();
    _endCallback = {};
}

void TextPrintingView::StopActions() {
    for (RoutineHandle& routine : std::exchange(_actionRoutines, {})) {
        routine.Stop();
    }
}

Routine TextPrintingView::PrintingSequenceRoutine(LineCallback lineCallback) {
    // The first callbacks run before StartRoutine returns, and may already want to cancel this text.
    _currentPrintRoutine = co_await OwnHandle();
    // The line callback runs once more than there are lines: for two lines it gets 0, 1 and 2, the
    // last with the queue already empty.
    for (int line = 0;; ++line) {
        if (lineCallback) {
            lineCallback(line);
            // The callback may have printed another text, and going on would take lines from that
            // text's queue.
            co_await EndIfStopped();
        }
        if (_messageQueue.empty()) {
            break;
        }
        MessageItem message = std::move(_messageQueue.front());
        _messageQueue.pop_front();
        co_await PrintSingleMessageRoutine(std::move(message));
    }
    if (const EndCallback end = std::exchange(_endCallback, {})) {
        end();
    }
}

Routine TextPrintingView::PrintSingleMessageRoutine(MessageItem message) {
    const FormatTagDefinition speaker = message.formatTag.value_or(FormatTagDefinition{});
    // Actions of the line before that are still waiting are dropped, not run early.
    StopActions();
    _tmpText->SetColor(speaker.color);
    _tmpText->SetText(message.text);
    for (const auto& [position, action] : message.actions) {
        // With a delay of 0.05 seconds per character, an action at position 20 runs after 1
        // second.
        _actionRoutines.push_back(
            StartRoutine(CallAfter(_animation.CharDelay() * static_cast<float>(position), action)));
    }

    const float inTime = _animation.InDuration(*_tmpText);
    MessagePrinted.Raise({message.text, speaker.tagName, inTime});
    co_await EndIfStopped();
    _animation.PlayIn(*_tmpText);
    co_await Seconds(inTime);
    co_await Seconds(_messageDuration);

    // With three lines and the last one kept, the first two are still cleared, because the queue
    // is not empty after them.
    if (!_dontClearLastMessage || !_messageQueue.empty()) {
        co_await Seconds(ClearLastText());
    }
}

}  // namespace Orvane::Common
