/*
 * Answers questions about the machine from SDL, the C library and the network interfaces, unless
 * an override supplies the answer. Language, user name and network are looked up anew on each
 * call, so SetNetwork takes effect at the next query. Lookups that find nothing end in a fallback
 * value.
 */
#include "Engine/Services/LocalDevice.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <locale>

namespace Orvane::Engine {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come before
        // sa_family is read. A machine with only loopback running counts as offline.
        if ((entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0 && entry->ifa_addr &&
            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::filesystem::path LocalDevice::UserDataFolder() {
    const SdlOwned<char> path(SDL_GetPrefPath(nullptr, "orvane"), &SDL_free);
    if (!path) {
        Log::Warning("There is no user data folder ({}); saving into ./orvane-data", SDL_GetError());
    }
    // The path is built from SDL's buffer before the owner frees it on return.
    return path ? path.get() : "orvane-data";
}

std::string LocalDevice::SystemLanguage() const {
    if (_overrides.systemLanguage) {
        return *_overrides.systemLanguage;
    }
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends the list with an entry whose language is null, hence the second test. Only the
    // first choice counts, without its country: en_GB gives "en".
    return locales && locales->language ? locales->language : "en";
}

// From LC_ALL, LC_NUMERIC or LANG, as the C library reads them.
char LocalDevice::UsersDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        // A locale that the machine does not have.
        return '.';
    }
}

std::string LocalDevice::UserName() const {
    if (_overrides.userName) {
        return *_overrides.userName;
    }
    const passwd* account = getpwuid(geteuid());
    // The entry belongs to the C library and must not be freed; the name is copied out.
    return account ? account->pw_name : "";
}

Reachability LocalDevice::Network() const {
    const bool reachable = _overrides.network ? *_overrides.network : HasNetworkInterface();
    return reachable ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

void LocalDevice::OpenUrl(const std::string& url) {
    // Listeners hear of the address even when no browser may start.
    UrlOpened.Raise(url);
    if (_mayStartBrowser && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

std::string LocalDevice::Version() { return ORVANE_VERSION; }

}  // namespace Orvane::Engine
