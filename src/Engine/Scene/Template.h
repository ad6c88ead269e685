#pragma once

#include <string>

namespace Orvane::Engine {

class SceneObject;

/// An authored object tree that can be instantiated, whose root carries a T. Authored as the path of its file.
template <class T = SceneObject>
struct Template {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
};

}  // namespace Orvane::Engine
