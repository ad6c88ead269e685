#pragma once

#include "Game/Common/Text/CharacterAnimation.h"
#include "Game/Common/Text/TextMarkup.h"
#include "Game/Common/Text/TextPrintingContainer.h"
#include "Game/Settings/LanguageFontsStorage.h"
#include "Game/Settings/SettingsModel.h"

#include <deque>

namespace Orvane::Common {

/// The typewriter: shows a text in the story's markup line by line, on scaled time.
class TextPrintingView : public Engine::Component {
public:
    using EndCallback = std::function<void()>;
    using LineCallback = std::function<void(int line)>;

    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &TextPrintingView::Initialize); }
    void Initialize(TextPrintingContainer& container, Settings::SettingsModel& settingsModel,
                    const Settings::LanguageFontsStorage& fontsStorage);
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetReplaceTag(const std::string& tag, std::function<std::string()> replaceFunc);
    void SetActionTag(const std::string& tag, std::function<void()> action);

    /// Replaces whatever is printing, whose callbacks then never run. The line callback gets k just before line k,
    /// and the number of lines after the last. An empty text ends inside the call, without a line callback; so does
    /// any text on an inactive view, with a warning. A text whose view is hidden ends there, with its end callback
    /// but no further line callback; one whose view is destroyed is dropped with it.
    /// A callback may print again or destroy the view.
    void PrintText(std::string_view text, bool dontClearLastMessage = false, EndCallback endCallback = {},
                   LineCallback endOneTextLineCallback = {});

    Engine::Text& TmpText() const { return *_tmpText; }

    /// At the start of each line.
    Engine::Event<const PrintingMessage&> MessagePrinted;

protected:
    bool KeepsLastMessage() const { return _dontClearLastMessage; }
    /// Scatters what is shown, and gives the seconds that this takes.
    float ClearLastText();
    /// Gives the labels of something made for this view the language and its font.
    void InitializeLabels(const Engine::SceneObject& root) const;

private:
    void CancelCurrentPrinting();
    void StopActions();
    Engine::Routine PrintingSequenceRoutine(LineCallback lineCallback);
    Engine::Routine PrintSingleMessageRoutine(MessageItem message);

    Engine::Ref<Engine::Text> _tmpText;
    MarkupTags _tags;
    float _messageDuration = 3.0f;  ///< Seconds that a line stays once it has appeared.
    CharacterAnimation _animation;

    Settings::SettingsModel* _settingsModel = nullptr;
    const Settings::LanguageFontsStorage* _fontsStorage = nullptr;
    Engine::Subscription _registration;

    std::deque<MessageItem> _messageQueue;
    bool _dontClearLastMessage = false;
    EndCallback _endCallback;  ///< Of the text that is printing.
    Engine::RoutineHandle _currentPrintRoutine;
    std::vector<Engine::RoutineHandle> _actionRoutines;
};

}  // namespace Orvane::Common
