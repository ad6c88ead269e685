/*
 * Drives a component's callbacks: SetEnabled and Retire change a flag and call Refresh, which
 * compares the state with what was last reported.
 */
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() { GetWorld()._doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!CanStartRoutines()) {
        return {};
    }
    // Set before the start, since the first step runs at once and may deactivate the object.
    _hasRoutines = true;
    return GetWorld()._routines.Start(this, std::move(routine));
}

void Component::Refresh() {
    const auto isPresent = [this] { return _object->IsActive() && !_retired; };
    // Being disabled does not count here, so routines outlive it.
    if (!isPresent() && std::exchange(_hasRoutines, false)) {
        GetWorld()._routines.StopAllOf(this);
    }
    if (_object->_held) {
        return;
    }
    if (isPresent() && !std::exchange(_awake, true)) {
        Awake();
    }
    // Asked again, since Awake may have switched its own object off.
    if (const bool live = isPresent() && _enabled; live != _live) {
        // Stored before the callbacks, so that a nested Refresh does not repeat them.
        _live = live;
        if (!live) {
            OnDisable();
            return;
        }
        if (!_started) {
            GetWorld()._unstarted.emplace_back(this);
        }
        OnEnable();
    }
}

void Component::Retire() {
    if (std::exchange(_retired, true)) {
        return;
    }
    // With _retired set, this calls OnDisable if live, before OnDestroy.
    Refresh();
    if (_awake) {
        OnDestroy();
    }
}

}  // namespace Orvane::Engine
