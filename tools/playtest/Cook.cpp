/*
 * Makes one swipe per call while the cutting board takes swipes. The target is chosen after the
 * 0.6 second wait, so it is where the piece lies by then. With no piece in view the call still
 * returns true, but swipes nothing.
 */
#include "playtest/Cook.h"

#include "Engine/Rendering/Camera.h"
#include "Game/WorldInteractions/CookingInteraction.h"

namespace Orvane::Playtest {

using namespace Engine;
using WorldInteractions::CookingInteraction;

namespace {

/// Where on the screen the middle of the longest piece is, of those that can be seen.
std::optional<Vec2> LongestPiece(const CookingInteraction& board, const Rect& screen) {
    std::optional<Vec2> best;
    float longest = 0.0f;
    for (const auto& piece : board.AllPieces()) {
        // A piece is measured by its last collider and needs at least one, as back() on an empty
        // list is undefined.
        const Collider& collider = *piece->GetComponents<Collider>().back();
        if (collider.LocalBounds().IsEmpty()) {
            continue;
        }
        const Bounds box = collider.WorldBounds();
        const auto pixel = Camera::Main(board.GetWorld())->WorldToScreenPoint(box.Center());
        if (pixel && screen.Contains(*pixel) && box.Size().x > longest) {
            longest = box.Size().x;
            best = pixel;
        }
    }
    return best;
}

}  // namespace

bool Cook::Play() {
    const Ref board(_session.GetWorld().FindFirst<CookingInteraction>());
    if (!board || !board->TakesSwipes()) {
        return false;
    }
    _hands.Rest();
    _session.Wait(0.6f);
    _session.Shoot(fmt::format("cooking-{}", board->AllPieces().size()));
    const Vec2 size = _session.ScreenSize();
    if (const auto target = LongestPiece(*board, {Vec2(0.0f), size})) {
        // On a screen 1000 pixels high the swipe runs from 220 pixels on one side of the middle to
        // 220 on the other, leaning up to 20 each way.
        const Vec2 reach = Vec2(_session.Dice().Range(-0.02f, 0.02f), 0.22f) * size.y;
        _hands.Drag(*target + reach, *target - reach, 0.25f);
    }
    return true;
}

}  // namespace Orvane::Playtest
