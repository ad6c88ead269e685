/*
 * Implements the storage calls of the platform interface by handing them to one preference store,
 * and leaves the rest to derived classes. The store is held by reference, so it has to outlive the
 * platform.
 */
#pragma once

#include "Engine/Services/Preferences.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Platforms {

/// The storage half of a platform, which is the device's preference store on all of them.
class PreferencesPlatform : public IPlatform {
public:
    explicit PreferencesPlatform(Engine::Preferences& store) : _store(store) {}

    void SetFloat(const std::string& key, float value) override { _store.SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { _store.SetString(key, value); }
    void SetBool(const std::string& key, bool value) override { _store.SetInt(key, value ? 1 : 0); }

    float GetFloat(const std::string& key, float defaultValue) const override {
        return _store.GetFloat(key, defaultValue);
    }

    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return _store.GetString(key, defaultValue);
    }

    bool GetBool(const std::string& key, bool defaultValue) const override {
        // Only 1 counts as true, so a stored 2 reads as false. The default travels as 1 or 0 too
        // and comes back unchanged when the key is absent.
        return _store.GetInt(key, defaultValue ? 1 : 0) == 1;
    }

    bool HasKey(const std::string& key) const override { return _store.HasKey(key); }
    // Setters do not call this themselves; whoever changes a value that must last has to.
    void Save() override { _store.Save(); }

private:
    Engine::Preferences& _store;
};

}  // namespace Orvane::Platforms
