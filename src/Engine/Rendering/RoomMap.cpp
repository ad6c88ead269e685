/*
 * Works out which part of the screen each room, and the outdoors, can be seen through, and blends
 * the light of probes by room. The constructor projects the portals and spreads the view from the
 * eye's rooms through them; the queries then only read the result. Screen rectangles run from -1
 * to 1, and an empty optional means that nothing is seen.
 */
#include "Engine/Rendering/RoomMap.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

const Rect WholeScreen{Vec2(-1.0f), Vec2(1.0f)};
/// Metres from a portal over which one room's light gives way to the next one's.
constexpr float PortalBlendDistance = 1.0f;

std::optional<Rect> Intersection(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) {
        return std::nullopt;
    }
    const Rect both{glm::max(a->min, b->min), glm::min(a->max, b->max)};
    // Rectangles that only touch still meet, in one of no area.
    return both.min.x <= both.max.x && both.min.y <= both.max.y ? std::optional(both) : std::nullopt;
}

}  // namespace

std::optional<Rect> ProjectBox(const Bounds& box, const Mat4& viewProjection) {
    constexpr float NearestDepth = 0.001f;
    std::array<Vec4, 8> corners{};
    for (unsigned i = 0; i < corners.size(); ++i) {
        // Each bit of i picks the low or high side of one axis: corner 5, binary 101, is at the
        // highest x, the lowest y and the highest z.
        corners[i] = viewProjection * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1U, i & 2U, i & 4U)), 1.0f);
    }
    Rect covered{Vec2(Infinity), Vec2(-Infinity)};
    const auto cover = [&](Vec4 point) { covered.Encapsulate(Vec2(point) / point.w); };
    for (unsigned i = 0; i < corners.size(); ++i) {
        const Vec4 corner = corners[i];
        if (corner.w < NearestDepth) {
            continue;
        }
        cover(corner);
        // An edge that runs behind the eye counts as far as it stays in front.
        for (const unsigned axis : {1U, 2U, 4U}) {
            // Flipping one bit gives the neighbour along one edge. With w of 2 here and -1 there,
            // the fraction is 1.999 / 3, about 0.67, where w is just 0.001. Dividing by a w of
            // zero or less would throw the point to infinity or mirror it.
            if (const Vec4 other = corners[i ^ axis]; other.w < NearestDepth) {
                const float fraction = (corner.w - NearestDepth) / (corner.w - other.w);
                cover(Vec4(glm::mix(Vec3(corner), Vec3(other), fraction), NearestDepth));
            }
        }
    }
    // If every corner is behind the eye, `covered` is still inside out and the intersection is
    // empty.
    return Intersection(covered, WholeScreen);
}

RoomMap::RoomMap(const World& world, Vec3 eye, const Mat4& viewProjection)
    : _probes(LightProbe::AllActive(world)), _viewProjection(viewProjection) {
    for (const Room* room : Room::AllActive(world)) {
        _cells.push_back({room, room->WorldBox()});
    }
    for (const Portal* portal : Portal::AllActive(world)) {
        _openings.push_back({portal->WorldBox(), ProjectBox(portal->WorldBox(), viewProjection)});
    }
    // An eye within an opening counts as being in every room that the opening touches, so both
    // sides of a doorway are seen from it.
    const auto holdsEye = [&](const Cell& cell) {
        return cell.box.Contains(eye) || std::ranges::any_of(_openings, [&](const Opening& opening) {
                   return opening.box.Contains(eye) && opening.box.Overlaps(cell.box);
               });
    };
    // Also true when there are no rooms at all. From outside, every room gets the whole screen,
    // and portals hide nothing.
    const bool isOutside = std::ranges::none_of(_cells, holdsEye);
    for (Cell& cell : _cells) {
        if (isOutside || holdsEye(cell)) {
            LookInto(cell, WholeScreen);
        }
    }
    if (isOutside) {
        _outdoors = WholeScreen;
        return;
    }
    // An opening on one room alone, such as a window, looks out of doors.
    for (const Opening& opening : _openings) {
        const auto isBeside = [&](const Cell& cell) { return opening.box.Overlaps(cell.box); };
        const auto room = std::ranges::find_if(_cells, isBeside);
        // Skips an opening on no room, or on two or more.
        if (room == _cells.end() || std::any_of(std::next(room), _cells.end(), isBeside)) {
            continue;
        }
        if (opening.box.Contains(eye)) {
            _outdoors = WholeScreen;
            return;
        }
        if (const auto through = Intersection(room->view, opening.view)) {
            // The outdoors has a single rectangle round all its windows. Two that span x from -0.9
            // to -0.7 and from 0.5 to 0.8 give -0.9 to 0.8, so too much may be shown but not too
            // little.
            _outdoors = _outdoors.value_or(*through);
            _outdoors->Encapsulate(through->min);
            _outdoors->Encapsulate(through->max);
        }
    }
}

void RoomMap::LookInto(Cell& cell, const Rect& view) {
    // This ends the recursion. What is seen through an opening lies within the view it came from,
    // so looking back into the same room adds nothing and returns at once.
    if (cell.view && cell.view->Contains(view.min) && cell.view->Contains(view.max)) {
        return;
    }
    cell.view = cell.view.value_or(view);
    cell.view->Encapsulate(view.min);
    cell.view->Encapsulate(view.max);
    for (const Opening& opening : _openings) {
        // Goes on with the new view, not with the cell's enlarged one, which may also cover gaps
        // between two ways in.
        const auto through = Intersection(view, opening.view);
        if (through && opening.box.Overlaps(cell.box)) {
            for (Cell& next : _cells) {
                if (opening.box.Overlaps(next.box)) {
                    LookInto(next, *through);
                }
            }
        }
    }
}

std::optional<Rect> RoomMap::VisiblePart(const Bounds& bounds, const Room* room) const {
    const auto covered = ProjectBox(bounds, _viewProjection);
    // A mesh in a listed room goes by that room's view alone, wherever its bounds reach. A null
    // room matches no cell, so such a mesh is judged by its bounds below.
    if (const auto own = std::ranges::find(_cells, room, &Cell::room); own != _cells.end()) {
        return Intersection(covered, own->view);
    }
    if (!IsIndoors(bounds)) {
        return Intersection(covered, _outdoors);
    }
    // What moves about indoors, as Nyra does, is hidden with the rooms that it stands in.
    const auto shows = [&](const Cell& cell) { return cell.box.Overlaps(bounds) && Intersection(covered, cell.view); };
    return std::ranges::any_of(_cells, shows) ? covered : std::nullopt;
}

bool RoomMap::IsIndoors(const Bounds& bounds) const {
    // By the share of its footprint that the rooms hold, not by its corners: a figure by a wall reaches through it,
    // and showed only through the windows. A centimetre round keeps a flat thing's footprint from being empty.
    const auto footprint = [](const Bounds& box) { return Rect{{box.min.x, box.min.z}, {box.max.x, box.max.z}}; };
    const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    const Rect own{footprint(bounds).min - 0.01f, footprint(bounds).max + 0.01f};
    const float height = bounds.Center().y;
    float held = 0.0f;
    for (const Cell& cell : _cells) {
        // Only rooms at the height of its middle count, so that one on another floor does not.
        if (cell.box.min.y <= height && height <= cell.box.max.y) {
            if (const auto shared = Intersection(own, footprint(cell.box))) {
                held += area(*shared);
            }
        }
    }
    // A footprint of 1 square metre, margin included, is indoors with 0.6 of it in rooms, but not
    // with exactly 0.5.
    return held > 0.5f * area(own);
}

float RoomMap::Influence(const Cell& cell, Vec3 point) const {
    float influence = cell.box.Contains(point) ? 1.0f : 0.0f;
    for (const Opening& opening : _openings) {
        if (opening.box.Overlaps(cell.box)) {
            // At 0.25 metres from a portal, each room that it joins has an influence of at least
            // 0.75. From 1 metre on, the portal adds nothing.
            influence = std::max(influence, 1.0f - opening.box.DistanceTo(point) / PortalBlendDistance);
        }
    }
    return influence;
}

AmbientCube RoomMap::LightAt(Vec3 point) const {
    // Every probe keeps a trace of influence, which lights a point that is in no room.
    std::vector<float> influences(_probes.size(), 1e-5f);
    for (const Cell& cell : _cells) {
        const float influence = Influence(cell, point);
        for (std::size_t i = 0; influence > 0.0f && i < _probes.size(); ++i) {
            if (cell.box.Contains(_probes[i]->Object().Position())) {
                // The largest influence counts, not the sum, so a probe inside two overlapping
                // rooms is not favoured.
                influences[i] = std::max(influences[i], influence);
            }
        }
    }
    AmbientCube light{};
    float total = 0.0f;
    for (std::size_t i = 0; i < _probes.size(); ++i) {
        // The added 0.25 keeps the weight finite at the probe itself: 1 / 0.25² is 16 there,
        // against 1 / 1.25² or 0.64 at 1 metre, for an influence of 1.
        const float spread = LengthSquared(_probes[i]->Object().Position() - point) + 0.25f;
        const float weight = influences[i] / (spread * spread);
        total += weight;
        for (std::size_t side = 0; side < light.size(); ++side) {
            light[side] += _probes[i]->Cube()[side] * weight;
        }
    }
    for (Vec3& side : light) {
        // Dividing by the total makes even traces of influence add up to full light. Without any
        // probe the total is 0, and each side is One.
        side = total > 0.0f ? side / total : One;
    }
    return light;
}

}  // namespace Orvane::Engine
