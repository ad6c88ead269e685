#pragma once

#include <string>

namespace Orvane::Engine {

class SceneObject;

/// Gives the object the model's top nodes as children, each node with the components that the file asks for.
void BuildModel(SceneObject& object, const std::string& path);

}  // namespace Orvane::Engine
