/*
 * Resolves asset paths against an ordered list of folders, keeps parsed JSON, and tracks which
 * loaded assets are still wanted. Text flows from Locate through Read into ReadData, whose results
 * CollectMentions walks to find files that have a preloader. Preload hands such a path to the
 * function registered for its extension, which fills the shared asset map through Load. DropUnused
 * sweeps that map, so it belongs after new users have requested what they need.
 */
#include "Engine/Core/Assets.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"

#include <algorithm>
#include <set>

namespace Orvane::Engine {
namespace fs = std::filesystem;
namespace {

bool IsFile(const fs::path& path) {
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

bool Assets::Exists(const std::string& path) const {
    return _data.contains(path) ||
           std::ranges::any_of(_folders, [&](const fs::path& folder) { return IsFile(folder / path); });
}

fs::path Assets::Locate(const std::string& path) const {
    for (const fs::path& folder : _folders) {
        if (IsFile(folder / path)) {
            return folder / path;
        }
    }
    throw ContentError("assets/{}: no such file", path);
}

std::string Assets::Read(const std::string& path) const {
    auto content = ReadFile(Locate(path));
    if (!content) {
        throw ContentError("assets/{}: cannot be read", path);
    }
    return std::move(*content);
}

const Data& Assets::ReadData(const std::string& path) {
    auto entry = _data.find(path);
    if (entry == _data.end()) {
        // Parsing finishes before anything is inserted, so a file that fails leaves no entry and
        // is read again next time. References into a std::map survive later inserts, which
        // CollectMentions relies on when it recurses into here.
        entry = _data.emplace(path, Data::Parse(Read(path), "assets/" + path)).first;
    }
    return entry->second;
}

std::vector<std::string> Assets::List(const std::string& folder) const {
    // Sorts the paths and merges one that several folders supply.
    std::set<std::string> paths;
    for (const fs::path& root : _folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file()) {
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Assets::DependenciesOf(const std::string& path) {
    std::vector<std::string> paths;
    CollectMentions(ReadData(path), paths);
    // JSON paths were collected only to mark them as visited.
    std::erase_if(paths, [](const std::string& mention) { return mention.ends_with(".json"); });
    return paths;
}

void Assets::CollectMentions(const Data& data, std::vector<std::string>& paths) {
    if (const auto* members = data.As<Data::Object>()) {
        for (const auto& member : *members) {
            CollectMentions(member.second, paths);
        }
    } else if (const auto* items = data.As<Data::Array>()) {
        for (const Data& item : *items) {
            CollectMentions(item, paths);
        }
    } else if (const auto* text = data.As<std::string>()) {
        // A missing file is left for its reader to report, who knows which field asks for it.
        const bool isData = text->ends_with(".json");
        if ((isData || _preloaders.contains(fs::path(*text).extension())) &&
            std::ranges::find(paths, *text) == paths.end() && Exists(*text)) {
            // Listed before descending, so files that mention each other end the recursion: a.json
            // leads to b.json and back to a.json, whose mention of b.json is already listed.
            paths.push_back(*text);
            if (isData) {
                CollectMentions(ReadData(*text), paths);
            }
        }
    }
}

// An extension without a preloader makes at() throw std::out_of_range.
void Assets::Preload(const std::string& path) { _preloaders.at(fs::path(path).extension())(*this, path); }

void Assets::DropUnused() {
    // An asset may be all that holds another one.
    while (std::erase_if(_loaded, [](const auto& entry) {
               // A count of 1 means that only this map holds the asset. Freeing one may bring
               // another down to 1, hence the repeated passes.
               return !entry.second.requested && entry.second.asset.use_count() == 1;
           }) > 0) {
    }
    for (auto& entry : _loaded) {
        entry.second.requested = false;
    }
}

}  // namespace Orvane::Engine
