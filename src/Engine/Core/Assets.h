#pragma once

#include "Engine/Core/Data.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Orvane::Engine {

/// Finds files by their path below the asset folders and shares what is loaded from them.
/// An asset type has `static std::shared_ptr<T> Load(Assets&, const std::string& path)`, which throws ContentError.
class Assets {
public:
    /// The first folder that holds a path supplies it.
    explicit Assets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    bool Exists(const std::string& path) const;
    /// Throws ContentError when there is no such file, as Read and ReadData do.
    std::filesystem::path Locate(const std::string& path) const;
    std::string Read(const std::string& path) const;
    /// A parsed JSON file; it stays loaded for good.
    const Data& ReadData(const std::string& path);
    /// The paths of all files below a folder, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return Share<T>(path, [&] { return T::Load(*this, path); });
    }

    /// The same for an asset that has no file of its own: it is made unless there is one of that name.
    template <class T>
    std::shared_ptr<T> Share(const std::string& name, const auto& make) {
        const Key key{typeid(T), name};
        auto entry = _loaded.find(key);
        if (entry == _loaded.end()) {
            entry = _loaded.emplace(key, Entry{make()}).first;
        }
        entry->second.requested = true;
        return std::static_pointer_cast<T>(entry->second.asset);
    }

    /// Has files with this extension loaded ahead of the scene that mentions them.
    template <class T>
    void PreloadAs(const std::string& extension) {
        _preloaders[extension] = [](Assets& assets, const std::string& path) { assets.Load<T>(path); };
    }

    /// The files worth preloading that a JSON file mentions, itself or through other JSON files.
    std::vector<std::string> DependenciesOf(const std::string& path);
    void Preload(const std::string& path);

    /// Frees what nobody holds and nobody has asked for since the last call.
    void DropUnused();

private:
    using Key = std::pair<std::type_index, std::string>;

    struct Entry {
        std::shared_ptr<void> asset;
        bool requested = true;
    };

    void CollectMentions(const Data& data, std::vector<std::string>& paths);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, Data> _data;
    std::map<Key, Entry> _loaded;
    std::map<std::string, std::function<void(Assets&, const std::string&)>> _preloaders;
};

}  // namespace Orvane::Engine
