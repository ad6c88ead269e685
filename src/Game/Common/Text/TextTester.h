#pragma once

#include "Game/Common/Text/TextPrintingView.h"

namespace Orvane::Common {

/// Prints a text as the scene starts, for trying out markup and timing.
class TextTester : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("printingView", _printingView);
        fields.Required("text", _text);
    }

    void Start() override { _printingView->PrintText(_text); }

private:
    Engine::Ref<TextPrintingView> _printingView;
    std::string _text;
};

}  // namespace Orvane::Common
