/*
 * Changes the outfit by switching scene objects on and off and replacing one material slot of the
 * body renderer. Saving and trying on share PutOn, which finds the slot that owns a name, applies
 * the cloth and records it as current. SwithCloth then also stores the name under that slot's key,
 * through the platform pointer that Initialize sets, so Initialize has to come first.
 */
#include "Game/Nyra/NyraClothSwither.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <ranges>

namespace Orvane::Nyra {

using namespace Engine;

namespace {

constexpr std::string_view BareSkinMaterial = "F00_001_01_Body_00_SKIN 1 (Instance)";

}  // namespace

void NyraClothSwither::Cloth::Describe(Fields& fields) {
    fields.Required("clothName", clothName);
    fields.Required("bodyMaterial", bodyMaterial);
    fields.Optional("clothForDisable", clothForDisable);
    fields.Optional("clothForEnable", clothForEnable);
}

void NyraClothSwither::ClothType::Describe(Fields& fields) {
    fields.Required("clothTypeName", clothTypeName);
    fields.Required("cloths", cloths);
}

void NyraClothSwither::Describe(Fields& fields) {
    fields.Required("bodyMeshRenderer", _bodyMeshRenderer);
    fields.Optional("bodyMaterialIndex", _bodyMaterialIndex, 0);
    fields.Optional("clothTypes", _clothTypes);
}

void NyraClothSwither::Validate() {
    if (_bodyMaterialIndex >= std::ssize(_bodyMeshRenderer->Materials())) {
        throw ContentError("the body has no material slot {}", _bodyMaterialIndex);
    }
}

void NyraClothSwither::Initialize(Platforms::IPlatform& platform) {
    _platform = &platform;
    for (const ClothType& type : _clothTypes) {
        // A slot without a saved key is left as the scene has it. Slots are restored in list
        // order, so where two outfits touch the same piece, the later slot decides.
        if (const std::string key = CurrentOpenClothSaveKey + type.clothTypeName; platform.HasKey(key)) {
            SwithCloth(platform.GetString(key, ""));
        }
    }
}

void NyraClothSwither::SwithCloth(const std::string& clothName) {
    if (const ClothType* type = PutOn(clothName)) {
        _platform->SetString(CurrentOpenClothSaveKey + type->clothTypeName, clothName);
        _platform->Save();
    }
}

const NyraClothSwither::ClothType* NyraClothSwither::PutOn(const std::string& clothName) {
    // Searched from the last slot to the first: if two slots hold a cloth of the same name, the
    // later one wins, and its key is the one saved.
    for (ClothType& type : std::views::reverse(_clothTypes)) {
        const auto cloth = std::ranges::find(type.cloths, clothName, &Cloth::clothName);
        if (cloth != type.cloths.end()) {
            UseNextCloth(*cloth);
            type.currentCloth = *cloth;
            return &type;
        }
    }
    Log::Warning("<color=white>Not founded cloth type by name: {}</color>", clothName);
    return nullptr;
}

void NyraClothSwither::UseNextCloth(const Cloth& cloth) {
    for (const auto& piece : cloth.clothForEnable) {
        SetWorn(*piece, true);
    }
    // Disabling comes second, so a piece named in both lists ends up hidden.
    for (const auto& piece : cloth.clothForDisable) {
        SetWorn(*piece, false);
    }

    // The beach set needs its skin, whatever the other slots change to.
    MaterialSlots materials = _bodyMeshRenderer->MaterialInstances();
    auto& body = materials[static_cast<std::size_t>(_bodyMaterialIndex)];
    // The loops above have already updated both flags. Taking off the last bikini piece therefore
    // lets the new material in during this same call, while one remaining piece is enough to keep
    // the bare skin.
    if (body->name != BareSkinMaterial || !(_bikiniTop || _bikiniBottom)) {
        body = cloth.bodyMaterial;
        _bodyMeshRenderer->SetMaterials(std::move(materials));
    }
}

void NyraClothSwither::SetWorn(SceneObject& piece, bool worn) {
    piece.SetActive(worn);
    if (piece.Name() == "Bikini_Top") {
        _bikiniTop = worn;
    } else if (piece.Name() == "Bikini_Under") {
        _bikiniBottom = worn;
    }
}

}  // namespace Orvane::Nyra
