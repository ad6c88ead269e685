/*
 * Turns one frame's pointer hits into hover, press, drag and release calls. Route settles the
 * hovers first, then lets new presses claim controls, and then follows the held ones with the same
 * hits. A control's _pointerId says which pointer holds it, and _held lists the controls to follow
 * until that id is gone.
 */
#include "Engine/Ui/PointerRouter.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

Control* ControlUnder(const PointerRouter::Hit& hit) {
    return hit.object ? hit.object->GetComponentInParent<Control>() : nullptr;
}

}  // namespace

void PointerRouter::Route(const std::vector<Hit>& hits) {
    UpdateHovers(hits);
    for (const Hit& hit : hits) {
        if (hit.pointer.pressed) {
            Press(hit);
        }
    }
    for (const Ref<Control>& control : _held) {
        if (control && control->_pointerId) {
            Follow(*control, hits);
        }
    }
    std::erase_if(_held, [](const Ref<Control>& control) { return !control || !control->_pointerId; });
}

void PointerRouter::ReleaseAll() {
    for (const Ref<Control>& control : _held) {
        if (control && control->_pointerId) {
            control->Release(false);
        }
    }
}

void PointerRouter::UpdateHovers(const std::vector<Hit>& hits) {
    std::vector<Hover> hovers;
    for (const Hit& hit : hits) {
        // The mouse hovers with no button down, while another pointer hovers only as long as it is
        // held.
        if (hit.pointer.id != Pointer::MouseId && !hit.pointer.held) {
            continue;
        }
        // Ancestors count as hovered too, so moving from a parent onto its child sends the parent
        // no exit.
        for (const SceneObject* object = hit.object.Get(); object; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                const Hover hover{component.get(), dynamic_cast<IPointerHoverHandler*>(component.get())};
                if (hover.handler && component->IsActiveAndEnabled() && !Contains(hovers, hover)) {
                    hovers.push_back(hover);
                }
            }
        }
    }
    const std::vector<Hover> before = std::exchange(_hovers, std::move(hovers));
    for (const Hover& hover : before) {
        if (hover.component && hover.component->IsActiveAndEnabled() && !Contains(_hovers, hover)) {
            hover.handler->OnPointerExit();
        }
    }
    for (const Hover& hover : _hovers) {
        if (!Contains(before, hover)) {
            hover.handler->OnPointerEnter();
        }
    }
}

void PointerRouter::Press(const Hit& hit) {
    Control* control = ControlUnder(hit);
    if (control && !control->_pointerId && control->TakesInput()) {
        control->_pointerId = hit.pointer.id;
        // ReleaseAll leaves its entries in _held, so a control may still be listed when it is
        // pressed again, and a second entry would have it followed twice.
        if (!Contains(_held, Ref(control))) {
            _held.emplace_back(control);
        }
        control->OnPress(hit.pointer.position);
    }
}

void PointerRouter::Follow(Control& control, const std::vector<Hit>& hits) {
    const auto hit = std::ranges::find_if(hits, [&](const Hit& own) { return own.pointer.id == control._pointerId; });
    if (hit == hits.end() || !control.TakesInput()) {
        control.Release(false);
        return;
    }
    // The frame of the release still drags, so that the control has the last position before it is
    // let go.
    if (hit->pointer.held || hit->pointer.released) {
        control.OnDrag(hit->pointer.position);
    }
    if (!hit->pointer.held) {
        // True only when the pointer was released over this control or something within it. A hold
        // that ends without a release passes false.
        control.Release(hit->pointer.released && ControlUnder(*hit) == &control);
    }
}

}  // namespace Orvane::Engine
