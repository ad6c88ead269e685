/*
 * Gives the interactor one place to ask for a panel or a scene, and reaches the world's scene
 * loading through the view. Its methods are const, as they act on the view and leave the router
 * unchanged.
 */
#pragma once

#include "Game/Menu/MainMenuView.h"

namespace Orvane::Menu {

/// Takes the player between the menu's panels, and out of the menu.
class MainMenuRouter {
public:
    // Default names, which the installer's optional fields can replace.
    struct SceneNames {
        std::string game = "GameScene";
        std::string prologue = "PrologueScene";
        std::string act1 = "Act1Scene";
    };

    MainMenuRouter(MainMenuView& view, SceneNames scenes) : _view(view), _scenes(std::move(scenes)) {}

    void LoadGameScene() const { _view->GetWorld().LoadScene(_scenes.game); }
    void LoadAct1Scene() const { _view->GetWorld().LoadScene(_scenes.act1); }
    void LoadPrologueScene() const { _view->GetWorld().LoadScene(_scenes.prologue); }

    void ShowPopup(bool show) const;
    void ShowLanguageLayout() const;
    void ShowMainLayout() const;

private:
    Engine::Ref<MainMenuView> _view;
    SceneNames _scenes;
};

}  // namespace Orvane::Menu
