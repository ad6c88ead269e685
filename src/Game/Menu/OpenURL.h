#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Menu {

/// Makes a button a link, and reports its use.
class OpenURL : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { _platform = &container.Resolve<Platforms::IPlatform>(); }
    void Awake() override { _clicked = _button->Clicked.Subscribe(this, &OpenURL::OpenAnyURL); }

    void OpenAnyURL() const;

private:
    Engine::Ref<Engine::Button> _button;
    std::string _url;
    std::string _metricaName;  ///< Of the analytics event.

    Platforms::IPlatform* _platform = nullptr;
    Engine::Subscription _clicked;
};

}  // namespace Orvane::Menu
