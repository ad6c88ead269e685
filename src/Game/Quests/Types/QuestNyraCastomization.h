#pragma once

#include "Game/Common/Wardrobe/NyraCustomizationService.h"
#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// The first visit to the wardrobe, by way of the closet. The closet stays armed for later ones.
class QuestNyraCastomization : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& closet,
                    Common::NyraCustomizationService& customizationService, Nyra::NyraFactory& nyraFactory,
                    Engine::SceneObject& nyraPoint, Engine::SceneObject& playerPoint, Platforms::IPlatform& platform);

    QuestType Type() const override { return QuestType::NyraCastomization; }
    /// A new game has to earn the wardrobe again; a continued one that has done so gets its closet back.
    void ChangeStartGameType(bool isContinueGame);
    void OnStart() override;

private:
    void ArmCloset();
    void StartCastomization();
    void OnCustomizationClosed();
    void CompleteQuest();
    void SilenceCloset() const;
    void StoreFlag(const char* value) const;

    std::string _nextQuestName;

    QuestTarget _closet;
    Common::NyraCustomizationService* _customizationService = nullptr;
    Companion _nyra;
    Engine::Ref<Engine::SceneObject> _playerPoint;
    Platforms::IPlatform* _platform = nullptr;
    bool _questCompleted = false;
};

}  // namespace Orvane::Quests::Types
