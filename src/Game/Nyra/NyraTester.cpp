/*
 * Spawns the companion on one digit key and then pushes her state machine into a chosen state with
 * the others. Update looks for the spawn key only while the tester holds no companion, reads the
 * state keys once it holds one, and draws the labels last, so they show the outcome of this
 * frame's keys. The two enter messages are filled through the described fields.
 */
#include "Game/Nyra/NyraTester.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/Ui.h"

namespace Orvane::Nyra {

using namespace Engine;

void NyraTester::Describe(Fields& fields) {
    fields.Required("cutsceneModeStateEnterMessage", _cutsceneModeStateEnterMessage);
    fields.Required("dialogueStateEnterMessage", _dialogueStateEnterMessage);
}

void NyraTester::Inject(Container& container) {
    _nyraFactory = &container.Resolve<NyraFactory>();
    // The tree's sounds are asked for here, at injection, rather than on the key press that hands
    // the message to the dialogue state.
    _dialogueStateEnterMessage.dialogueTree.LoadAllSounds();
}

void NyraTester::Update() {
    if (!_nyra && Service<Input>().WasPressed(Key::Digit0)) {
        SpawnNyra();
    }
    // Tested afresh after the spawn, so a companion made in this frame can already take a state
    // key in it.
    if (_nyra) {
        ReadStateKeys();
    }
    ShowLabels();
}

void NyraTester::SpawnNyra() {
    // Without a main camera nothing is spawned and _nyra stays empty, so the key can be tried
    // again.
    if (const Camera* camera = Camera::Main(GetWorld())) {
        // The full forward vector counts, its tilt included: a camera looking along (0, -0.6, 0.8)
        // puts her 1.2 below it and 1.6 ahead.
        _nyraFactory->SpawnNyra(camera->Object().Position() + camera->Object().Forward() * 2.0f, NoRotation);
        _nyra = _nyraFactory->CurrentNyra();
    }
}

void NyraTester::ReadStateKeys() const {
    const auto on = [this](Key key, NyraState state, const Messages::IStateEnterMessage* message = nullptr) {
        if (Service<Input>().WasPressed(key)) {
            _nyra->StateMachine().ChangeState(state, message);
        }
    };
    on(Key::Digit1, NyraState::Idle);
    on(Key::Digit2, NyraState::Dialogue, &_dialogueStateEnterMessage);
    on(Key::Digit3, NyraState::FollowPlayer);
    on(Key::Digit4, NyraState::Watch);
    on(Key::Digit5, NyraState::Cooking);
    on(Key::Digit6, NyraState::DinnerConversation);
    on(Key::Digit7, NyraState::CutsceneMode, &_cutsceneModeStateEnterMessage);
}

void NyraTester::ShowLabels() const {
    const auto label = [this](float top, std::string_view text) {
        Service<Ui>().Label({10.0f, top}, {300.0f, 20.0f}, text);
    };
    if (!_nyra) {
        label(10.0f, "Press 0 to spawn Nyra");
        return;
    }
    label(10.0f, fmt::format("Nyra State: {}", NameOf(_nyra->StateMachine().CurrentStateKey())));
    label(30.0f, "Press keys: 1=Idle, 2=Dialogue");
    label(50.0f, "3=Follow, 4=Watch, 5=Cooking");
    label(70.0f, "6=Dinner, 7=Cutscene");
}

}  // namespace Orvane::Nyra
