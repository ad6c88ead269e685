#pragma once

#include <string>

namespace Orvane::Engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// What the operating system knows about the device and its user.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsPhone() const = 0;
    /// A lower-case ISO 639 code, such as "en".
    virtual std::string SystemLanguage() const = 0;
    /// What the user's own number format puts between the whole part and the fraction, such as '.' or ','.
    virtual char DecimalSeparator() const = 0;
    /// Comes from outside: it may be empty, very long or not UTF-8.
    virtual std::string UserName() const = 0;
    virtual Reachability Network() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    /// Hands the address to the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Orvane::Engine
