/*
 * Imitates an ad network with a placeholder card. Each format has a stock that Load moves from
 * None to Loading, Update moves on to Loaded, or to Retrying while offline, and Show empties
 * again. Show also puts up the card, whose close click leads to Close and the listener's final
 * calls.
 */
#include "Engine/Services/LocalAdNetwork.h"

namespace Orvane::Engine {
namespace {

constexpr const char* NoNetwork = "No ad: there is no network";

}  // namespace

void LocalAdNetwork::Load(AdFormat format) {
    if (StockOf(format) == Stock::None) {
        StockOf(format) = Stock::Loading;
    }
}

void LocalAdNetwork::Update() {
    if (_isStarted && !std::exchange(_isInitialized, true)) {
        Initialized.Raise();
        return;
    }
    const double now = _world.Time().Now(TimeBase::Real);
    if (!_isInitialized || _card || now < _nextLoadTime) {
        return;
    }
    // An attempt at 10.0 seconds allows the next at 10.5. None is made while a card is up.
    _nextLoadTime = now + LoadInterval;
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        TryToLoad(format);
    }
}

void LocalAdNetwork::TryToLoad(AdFormat format) {
    Stock& stock = StockOf(format);
    if (stock == Stock::None || stock == Stock::Loaded) {
        return;
    }
    if (!IsOffline()) {
        stock = Stock::Loaded;
        // Only the step from Loading to Retrying reports a failure; later offline attempts find
        // Retrying and stay silent until a load succeeds.
        Loaded.Raise(format);
    } else if (std::exchange(stock, Stock::Retrying) == Stock::Loading) {
        FailedToLoad.Raise(format, NoNetwork);
    }
}

void LocalAdNetwork::Show(AdFormat format, Listener listener) {
    if (IsOffline() || !IsReady(format)) {
        listener.failed(IsOffline() ? NoNetwork : "No ad is ready");
        return;
    }
    StockOf(format) = Stock::None;

    _card = _world.Instantiate(_cardTemplate);
    _world.KeepAcrossLoads(_card->Object());
    // The card's labels follow the game's language, which only the game's own components know how to do.
    for (const auto& component : _card->Object().GetComponentsInChildren<Component>(Inactive::Include)) {
        component->Inject(_world.Scope());
    }
    _card->Play(format);
    _closeClicked = _card->CloseClicked().Subscribe([this, format, listener] { Close(format, listener); });
    listener.shown();
}

void LocalAdNetwork::Close(AdFormat format, const Listener& listener) {
    // Emptied before the callbacks, so that IsReady no longer counts this card as on the screen.
    const Ref<PlaceholderAdCard> card = std::exchange(_card, nullptr);
    // Destroy waits for the end of the frame, so this hides the card at once, while IsWatched can
    // still be read below.
    card->Object().SetActive(false);
    card->Object().Destroy();
    if (format == AdFormat::Rewarded && card->IsWatched()) {
        listener.rewarded();
    }
    listener.closed();
    Closed.Raise();
}

}  // namespace Orvane::Engine
