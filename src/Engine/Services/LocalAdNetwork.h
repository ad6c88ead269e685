#pragma once

#include "Engine/Services/Device.h"
#include "Engine/Services/PlaceholderAdCard.h"

#include <array>

namespace Orvane::Engine {

/// Every ad is the same placeholder card. It loads and shows only while the device has a network.
class LocalAdNetwork : public AdNetwork {
public:
    LocalAdNetwork(World& world, const Device& device, Template<PlaceholderAdCard> cardTemplate)
        : _world(world), _device(device), _cardTemplate(std::move(cardTemplate)) {}

    void Initialize() override { _isStarted = true; }
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return !_card && StockOf(format) == Stock::Loaded; }
    void Show(AdFormat format, Listener listener) override;

    /// Completes what was asked for in earlier frames.
    void Update();

private:
    enum class Stock { None, Loading, Retrying, Loaded };

    static constexpr double LoadInterval = 0.5;  ///< Real seconds between attempts.

    Stock& StockOf(AdFormat format) { return _stock.at(static_cast<std::size_t>(format)); }
    Stock StockOf(AdFormat format) const { return _stock.at(static_cast<std::size_t>(format)); }
    bool IsOffline() const { return _device.Network() == Reachability::NotReachable; }
    void TryToLoad(AdFormat format);
    void Close(AdFormat format, const Listener& listener);

    World& _world;
    const Device& _device;
    Template<PlaceholderAdCard> _cardTemplate;

    bool _isStarted = false;
    bool _isInitialized = false;
    std::array<Stock, 3> _stock{};  ///< By format.
    double _nextLoadTime = 0.0;
    Ref<PlaceholderAdCard> _card;
    Subscription _closeClicked;
};

}  // namespace Orvane::Engine
