#include "Engine/Rendering/Gl/ScenePass.h"

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/RenderSettings.h"

#include <algorithm>
#include <numbers>

namespace Orvane::Engine {
namespace {

/// A software driver transforms vertices on our thread, and its other threads have no pixels to shade until a flush.
constexpr int TrianglesPerFlush = 5000;

// PrepareTextures, RecipeOf and ApplyMaterial all ask here, so that a texture is prepared,
// rehearsed and bound for the same use.
TextureCache::Use TextureUse(const Material& material) {
    if (!material.isMipmapped) {
        // Clamped and without mipmaps is how a lightmap is drawn.
        return material.repeats ? TextureCache::Use::Magnified : TextureCache::Use::Lightmap;
    }
    return material.repeats ? TextureCache::Use::Repeating : TextureCache::Use::Clamped;
}

/// The nearest lights that reach into the box.
std::vector<const Light*> LightsOn(const Bounds& bounds, const World& world) {
    const auto distance = [&](const Light* light) { return bounds.DistanceTo(light->Object().Position()); };
    std::vector<const Light*> lights;
    for (const Light* light : Light::AllActive(world)) {
        if (light->Intensity() > 0.0f && distance(light) < light->Range()) {
            lights.push_back(light);
        }
    }
    // Sorting is needed only when some must be dropped. Lights at equal distances keep the world's
    // order, so the choice between them is steady.
    if (lights.size() > SurfaceShaders::MaxLights) {
        std::ranges::stable_sort(lights, {}, distance);
        lights.resize(SurfaceShaders::MaxLights);
    }
    return lights;
}

void ApplyLights(const std::vector<const Light*>& lights, Vec3 eye, Program& program) {
    std::array<Vec4, SurfaceShaders::MaxLights> places{};
    std::array<Vec3, SurfaceShaders::MaxLights> colors{};
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const Light& light = *lights[i];
        // Places are relative to the eye. The last component is the inverse square of the range: a
        // range of 4 gives 0.0625, so the squared distance times it reaches 1 just where the light
        // ends.
        places[i] = Vec4(light.Object().Position() - eye, 1.0f / (light.Range() * light.Range()));
        colors[i] = light.LinearColor() * light.Intensity();
    }
    program.Set("lightCount", static_cast<int>(lights.size()));
    program.Set("lightPlaces", places);
    program.Set("lightColors", colors);
}

/// Solid things go front to back by their far side, which puts furniture before the walls round it and spares the
/// hidden pixels; transparent things go back to front.
float DrawOrder(const Material& material, const Bounds& bounds, Vec3 eye) {
    // The result sorts upwards. For an eye at the origin, a solid box from (-1, 0, 2) to (1, 1, 3)
    // has its farthest extents at (1, 1, 3) and gets about 3.32. Transparent boxes centred 10 and
    // 2 away get -10 and -2, so the farther one is drawn first.
    return material.IsTransparent() ? -glm::distance(bounds.Center(), eye)
                                    : glm::length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
}

/// Keeps the driver to the part of the screen in which the item may show, less a pixel for rounding.
void Scissor(const Rect& area, Int2 size) {
    // The area runs from -1 to 1 across the screen. On a width of 200, -0.5 to 0.5 becomes pixels
    // 50 to 150, and 49 to 151 with the margin.
    const Int2 min = glm::floor((area.min + 1.0f) * 0.5f * Vec2(size)) - 1.0f;
    const Int2 max = glm::ceil((area.max + 1.0f) * 0.5f * Vec2(size)) + 1.0f;
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

ScenePass::View::View(const Camera& camera)
    : world(camera.GetWorld()),
      eye(camera.Object().Position()),
      viewProjection(camera.Projection() * camera.View()),
      // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.UninitializedObject): the rooms refer to the world's probes.
      rooms(world, eye, viewProjection) {}

std::optional<Rect> ScenePass::Draw(const Camera& camera, Int2 size) {
    const View view(camera);
    // The number must rise before Collect, which stamps the skinned meshes with it; ApplyPose also
    // compares against it to pose them anew.
    ++_frame;
    std::vector<Item> items = Collect(view);
    // Collect stamps a skinned mesh before it tests visibility, so one that is merely out of view
    // keeps its buffers. Those dropped here were not stamped this time, so no item points to them.
    std::erase_if(_posed, [this](const auto& entry) { return entry.second.collectedFrame != _frame; });
    // Solid items come first, since false sorts before true, and then the order counts. Parts of
    // one skinned mesh have the same bounds and so may tie; the stable sort keeps them in slot
    // order.
    std::ranges::stable_sort(items, {},
                             [](const Item& item) { return std::pair(item.material->IsTransparent(), item.order); });

    std::optional<Rect> outlined;
    int unsent = 0;
    Begin();
    for (const Item& item : items) {
        Scissor(item.onScreen, size);
        Draw(item, view);
        unsent += item.piece->indexCount / 3;
        // After items of 3000 and 2500 triangles the count is 5500, so the flush follows the
        // second and the count starts again.
        if (_isSoftware && unsent >= TrianglesPerFlush) {
            glFlush();
            unsent = 0;
        }
        if (item.isOutlined) {
            // The first outlined item provides the starting rectangle and later ones widen it.
            // With none, the caller gets an empty optional.
            outlined = outlined.value_or(item.onScreen);
            outlined->Encapsulate(item.onScreen.min);
            outlined->Encapsulate(item.onScreen.max);
        }
    }
    End();
    return outlined;
}

int ScenePass::CountTriangles(const Camera& camera) {
    int triangles = 0;
    for (const Item& item : Collect(View(camera))) {
        triangles += item.piece->indexCount / 3;
    }
    return triangles;
}

// Many items share a recipe, and the set keeps one of each.
std::set<ScenePass::Recipe> ScenePass::Recipes(const Camera& camera) {
    const View view(camera);
    std::set<Recipe> recipes;
    for (const Item& item : Collect(view)) {
        // The lights are judged by the same rule as in Draw: an unlit material has none, and a lit
        // one counts as lit in real time only if some light reaches the piece.
        recipes.insert(RecipeOf(item, view.world, item.material->isLit && !LightsOn(item.bounds, view.world).empty()));
    }
    return recipes;
}

// Passes through the same shader choice, ApplyState and texture units as a real draw, into the
// framebuffer that the caller has bound. The uniforms are not set here.
void ScenePass::Rehearse(const Recipe& recipe) {
    Begin();
    _shaders.Use(recipe.features);
    ApplyState(recipe);
    for (const auto& [unit, shape] : {std::pair(SurfaceShaders::AlbedoUnit, recipe.albedo),
                                      std::pair(SurfaceShaders::EmissionUnit, recipe.emission),
                                      std::pair(SurfaceShaders::LightmapUnit, recipe.lightmap)}) {
        if (shape) {
            _textures.BindStandIn(unit, *shape);
        }
    }
    const GpuMesh mesh(GpuMesh::StandIn(recipe.layout), recipe.features.vertexLights);
    mesh.Draw(mesh.Parts().front());
    End();
}

void ScenePass::PrepareTextures(const World& world, const std::function<bool()>& meanwhile) {
    std::vector<TextureCache::Request> requests;
    // This goes through the active renderers whether or not a camera sees them, so that textures
    // are asked for before they come into view.
    for (const MeshRenderer* renderer : MeshRenderer::AllActive(world)) {
        requests.push_back({renderer->Lightmap(), TextureCache::Use::Lightmap});
        for (const auto& material : renderer->Materials()) {
            if (material) {
                requests.push_back({material->texture.get(), TextureUse(*material)});
                requests.push_back({material->emissionTexture.get(), TextureUse(*material)});
            }
        }
    }
    _textures.Prepare(requests, meanwhile);
}

std::vector<ScenePass::Item> ScenePass::Collect(const View& view) {
    // The keys are bare addresses, which a new mesh may take over from one that is gone. Orphans
    // must therefore leave before the lookups, or the new mesh would be drawn with the old one's
    // buffers.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.IsOrphaned(); });
    std::vector<Item> items;
    for (const MeshRenderer* renderer : MeshRenderer::AllActive(view.world)) {
        Collect(*renderer, view, items);
    }
    return items;
}

void ScenePass::Collect(const MeshRenderer& renderer, const View& view, std::vector<Item>& items) {
    const Mat4& toWorld = renderer.Object().ToWorld();
    // A scale of (1, 0, 1), for example, has a zero determinant: the object is flat, and ApplyPose
    // could not invert its matrix for the normals.
    if (!renderer.GetMesh() || glm::determinant(glm::mat3(toWorld)) == 0.0f) {
        return;
    }
    Item item{&renderer, dynamic_cast<const SkinnedMeshRenderer*>(&renderer)};
    if (item.skin) {
        auto posed = _posed.find(item.skin);
        // The renderer has been given another mesh, so the buffers are made anew. If the entry
        // still fits, try_emplace leaves it alone.
        if (posed != _posed.end() && !posed->second.mesh.IsOf(renderer.GetMesh())) {
            posed = _posed.erase(posed);
        }
        posed = _posed.try_emplace(posed, item.skin, renderer.GetMesh());
        posed->second.collectedFrame = _frame;
        item.mesh = &posed->second.mesh;
    } else {
        // Renderers of the same mesh share one set of buffers, made when the first of them is
        // collected.
        item.mesh = &_meshes.try_emplace(renderer.GetMesh().get(), renderer.GetMesh()).first->second;
    }
    // An outline covers its own object and everything below it in the hierarchy.
    const bool isOutlined = std::ranges::any_of(Outline::AllActive(view.world), [&](const Outline* outline) {
        return renderer.Object().IsSelfOrDescendantOf(outline->Object());
    });

    const std::size_t first = items.size();
    Bounds whole;
    // Sub-meshes and materials are paired by slot, and whatever exceeds the shorter list is not
    // drawn: three parts with two materials give two.
    for (std::size_t slot = 0; slot < std::min(item.mesh->Parts().size(), renderer.Materials().size()); ++slot) {
        const GpuMesh::Part& part = item.mesh->Parts()[slot];
        item.material = renderer.Materials()[slot].get();
        if (part.indexCount == 0 || !item.material) {
            continue;
        }
        // Pieces would change the order in which a transparent mesh's own triangles blend.
        const auto pieces = item.skin || item.material->IsTransparent()
                                ? std::span<const GpuMesh::Piece>(static_cast<const GpuMesh::Piece*>(&part), 1)
                                : std::span<const GpuMesh::Piece>(part.pieces);
        for (const GpuMesh::Piece& piece : pieces) {
            item.piece = &piece;
            item.bounds = item.skin ? item.skin->WorldBounds() : piece.bounds.Transformed(toWorld);
            // This grows before the visibility test, so the probe point does not shift as pieces
            // go in and out of view.
            whole.Encapsulate(item.bounds.min);
            whole.Encapsulate(item.bounds.max);
            // A skinned item is culled by its SkinBounds, whereas its sorting and its lights go by
            // WorldBounds. A rigid piece uses the same box for both.
            const Bounds reach = item.skin ? item.skin->SkinBounds() : item.bounds;
            if (const auto onScreen = view.rooms.VisiblePart(reach, renderer.GetRoom())) {
                item.onScreen = *onScreen;
                item.order = DrawOrder(*item.material, item.bounds, view.eye);
                items.push_back(item);
                // A rim belongs round the solid shape, not round a shadow or a glow beside it.
                items.back().isOutlined = isOutlined && !item.material->IsTransparent();
            }
        }
    }
    // The centre is known only after the last piece. Sharing it gives the pieces of one renderer
    // the same probe light, without steps in brightness where they meet.
    for (Item& added : std::span(items).subspan(first)) {
        added.probePoint = whole.Center();
    }
}

ScenePass::Recipe ScenePass::RecipeOf(const Item& item, const World& world, bool isLitInRealTime) {
    const Material& material = *item.material;
    const Mesh& mesh = *item.renderer->GetMesh();
    // Without a lightmap, its coordinates or a rigid mesh, a lit surface falls back to the probes.
    // The two features below are never on together, and an unlit surface has neither.
    const bool hasLightmap = item.renderer->Lightmap() && !mesh.lightmapUvs.empty() && !item.skin;
    const SurfaceFeatures features{.texture = material.texture != nullptr,
                                   .emissionTexture = material.isLit && material.emissionTexture,
                                   .vertexColors = !mesh.colors.empty(),
                                   .lightmap = material.isLit && hasLightmap,
                                   .probes = material.isLit && !hasLightmap,
                                   .lights = isLitInRealTime,
                                   .fog = world.Service<RenderSettings>().fog && material.isFogged,
                                   .cutout = material.blending == Material::Blending::Cutout,
                                   .transparent = material.IsTransparent(),
                                   .vertexLights = item.skin != nullptr};
    // A texture that the features leave out gets no shape, so that recipes do not differ by
    // something that the shader ignores.
    const auto shape = [](const Texture* texture, TextureCache::Use use) {
        return texture ? std::optional(TextureCache::ShapeOf(*texture, use)) : std::nullopt;
    };
    return {
        .features = features,
        .blending = material.blending,
        .isDoubleSided = material.isDoubleSided,
        .isOutlined = item.isOutlined,
        .layout = GpuMesh::LayoutOf(mesh),
        .albedo = shape(material.texture.get(), TextureUse(material)),
        .emission = shape(features.emissionTexture ? material.emissionTexture.get() : nullptr, TextureUse(material)),
        .lightmap = shape(features.lightmap ? item.renderer->Lightmap() : nullptr, TextureCache::Use::Lightmap)};
}

void ScenePass::Begin() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_SCISSOR_TEST);
}

// Scissoring and a closed depth mask would also restrict later clears, so both are undone for
// whatever draws next.
void ScenePass::End() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void ScenePass::Draw(const Item& item, const View& view) {
    const auto& settings = view.world.Service<RenderSettings>();
    const Material& material = *item.material;
    // The lights are looked up once, and serve both to choose the shader and to fill its uniforms.
    const auto lights = material.isLit ? LightsOn(item.bounds, view.world) : std::vector<const Light*>();
    const Recipe recipe = RecipeOf(item, view.world, !lights.empty());
    const SurfaceFeatures& features = recipe.features;

    Program& program = _shaders.Use(features);
    ApplyState(recipe);
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    ApplyPose(item, program);
    ApplyMaterial(material, item.isOutlined, view.world.Time().Now(), program);
    ApplyBakedLight(item, view, features, program);
    if (features.lights) {
        ApplyLights(lights, view.eye, program);
    }
    if (features.fog) {
        // Added light fades to nothing rather than to the fog's colour.
        const Vec3 color = material.blending == Material::Blending::Additive ? Zero : settings.fogColor.Linear();
        // The factor is made for powers of two: exp2(w * d * d) equals exp(-(density * d)^2). A
        // density of 0.1 gives a w of about -0.0144, and at a distance of 10 that leaves about
        // 0.37.
        program.Set("fog", Vec4(color, -settings.fogDensity * settings.fogDensity / std::numbers::ln2_v<float>));
    }
    item.mesh->Draw(*item.piece);
    _stats.triangles += item.piece->indexCount / 3;
    ++_stats.drawCalls;
}

void ScenePass::ApplyPose(const Item& item, Program& program) {
    const Mat4& toWorld = item.renderer->Object().ToWorld();
    // A mirroring scale such as (-1, 1, 1) turns the triangles' winding round, so the front face
    // changes with the determinant's sign; otherwise culling would remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(toWorld)) > 0.0f ? GL_CW : GL_CCW);
    if (item.skin) {
        // Once a frame, however many parts it has; the vertices are then in the world already.
        PosedMesh& posed = _posed.at(item.skin);
        // The entry is there because Collect made it for this item. Further parts of the same skin
        // find the frame's number already set and reuse the vertices.
        if (posed.posedFrame != _frame) {
            item.skin->Pose(_positions, _normals);
            posed.mesh.Repose(_positions, _normals);
            posed.posedFrame = _frame;
        }
        program.Set("toWorld", Mat4(1.0f));
        program.Set("normalToWorld", Mat4(1.0f));
    } else {
        program.Set("toWorld", toWorld);
        // The inverse transpose keeps normals perpendicular under uneven scales: a scale of (2, 1,
        // 1) halves a normal's x. Collect has left out matrices without an inverse.
        program.Set("normalToWorld", Mat4(glm::transpose(glm::inverse(glm::mat3(toWorld)))));
    }
}

void ScenePass::ApplyState(const Recipe& recipe) {
    SetCapability(GL_CULL_FACE, !recipe.isDoubleSided);
    SetCapability(GL_BLEND, recipe.features.transparent);
    // Transparent surfaces are still hidden by nearer solid ones, but write no depth and so do not
    // hide what is drawn after them.
    glDepthMask(recipe.features.transparent ? GL_FALSE : GL_TRUE);
    // Collect marks no transparent item as outlined, so its blended draws keep the framebuffer's
    // alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, recipe.blending == Material::Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        recipe.isOutlined ? GL_ONE : GL_ZERO, GL_ONE);
}

void ScenePass::ApplyMaterial(const Material& material, bool isOutlined, double now, Program& program) {
    program.Set("tint", material.color);
    program.Set("emission", material.emission);
    program.Set("alphaCutoff", material.alphaCutoff);
    program.Set("outlineMark", isOutlined ? 1.0f : 0.0f);
    // The product is taken in doubles and only its fraction kept, so that scrolling stays smooth
    // after a long time: a scroll of 0.25 at 10 seconds gives 2.5, and so 0.5.
    program.Set("uvOffset", Vec2(glm::fract(glm::dvec2(material.scroll) * now)));
    if (material.texture) {
        _textures.Bind(SurfaceShaders::AlbedoUnit, *material.texture, TextureUse(material));
    }
    if (material.emissionTexture) {
        _textures.Bind(SurfaceShaders::EmissionUnit, *material.emissionTexture, TextureUse(material));
    }
}

void ScenePass::ApplyBakedLight(const Item& item, const View& view, const SurfaceFeatures& features, Program& program) {
    // The ambient intensity scales lightmaps and probes alike, so the two kinds of surface
    // brighten and darken together.
    const float intensity = view.world.Service<RenderSettings>().ambientIntensity;
    if (features.lightmap) {
        _textures.Bind(SurfaceShaders::LightmapUnit, *item.renderer->Lightmap(), TextureCache::Use::Lightmap);
        program.Set("lightmapScale", item.renderer->LightmapRange() * intensity);
    } else if (features.probes) {
        // The scaling is applied to a local cube, sampled at the point that the renderer's items
        // share.
        AmbientCube cube = view.rooms.LightAt(item.probePoint);
        for (Vec3& side : cube) {
            side *= intensity;
        }
        program.Set("ambientCube", cube);
    }
}

}  // namespace Orvane::Engine
