#pragma once

#include "Game/Common/Text/TextPrintingView.h"
#include "Game/Hud/States/HudState.h"

namespace Orvane::Hud::States {

/// The base of the two states that show a text box. They print nothing: whoever switched the HUD does, and switches it
/// back when the text has ended.
class TextState : public HudState {
public:
    using HudState::HudState;

protected:
    /// Makes the box and teaches it the tags that only the HUD knows.
    template <class View>
    View& OpenTextBox(const Engine::Template<View>& source) {
        Context().PlayPopupSound();
        View& view = AddView(source);
        view.Initialize(Services().printingContainer, Services().settings, Services().languageFonts);
        view.SetReplaceTag(Common::NicknameTag, [&service = Services().nickname] { return service.GetNickname(); });
        view.SetActionTag(Common::ScreenFadeTag, [hud = Engine::Ref(Context())] { hud->FadeInOut(); });
        return view;
    }
};

}  // namespace Orvane::Hud::States
