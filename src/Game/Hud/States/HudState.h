#pragma once

#include "Game/Hud/HudScreen.h"

namespace Orvane::Hud::States {

/// The base of the HUD's states: it keeps the views that a state makes.
class HudState : public IHudState {
public:
    HudState(HudScreen& context, const HudServices& services) : _context(context), _services(services) {}

    Engine::Component* FindView(const std::type_info& type) const override;

protected:
    HudScreen& Context() const { return _context; }
    const HudServices& Services() const { return _services; }

    /// Instantiates a view under the HUD, above the earlier ones.
    template <class T>
    T& AddView(const Engine::Template<T>& source) {
        T& view = _context.Instantiate(source, {&_context.Object()});
        _views.emplace_back(view);
        return view;
    }

    /// Skips those that are gone already.
    void DestroyViews();

private:
    HudScreen& _context;
    HudServices _services;
    std::vector<Engine::Ref<Engine::Component>> _views;
};

}  // namespace Orvane::Hud::States
