#pragma once

#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Nyra {

/// Dresses her, one cloth to a slot, and remembers what she wears across runs.
class NyraClothSwither : public Engine::Component {
public:
    struct Cloth {
        std::string clothName;
        std::shared_ptr<const Engine::Material> bodyMaterial;
        std::vector<Engine::Ref<Engine::SceneObject>> clothForDisable;
        std::vector<Engine::Ref<Engine::SceneObject>> clothForEnable;

        void Describe(Engine::Fields& fields);
    };

    /// A slot of her outfit.
    struct ClothType {
        std::string clothTypeName;
        std::vector<Cloth> cloths;
        Cloth currentCloth;  ///< Nameless until one has been put on.

        void Describe(Engine::Fields& fields);
    };

    static constexpr const char* CurrentOpenClothSaveKey = "CurrentOpenCloth_";

    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    /// Puts on the saved outfit.
    void Initialize(Platforms::IPlatform& platform);

    const std::vector<ClothType>& ClothTypes() const { return _clothTypes; }
    /// Puts the cloth on and saves the choice at once.
    void SwithCloth(const std::string& clothName);
    /// Saves nothing, so a locked cloth cannot be kept by quitting while she has it on.
    void TryOn(const std::string& clothName) { PutOn(clothName); }

private:
    /// The cloth's slot; null, with a warning, for an unknown name.
    const ClothType* PutOn(const std::string& clothName);
    void UseNextCloth(const Cloth& cloth);
    void SetWorn(Engine::SceneObject& piece, bool worn);

    Engine::Ref<Engine::SkinnedMeshRenderer> _bodyMeshRenderer;
    int _bodyMaterialIndex = 0;
    std::vector<ClothType> _clothTypes;

    Platforms::IPlatform* _platform = nullptr;
    bool _bikiniTop = false;
    bool _bikiniBottom = false;
};

}  // namespace Orvane::Nyra
