/*
 * Finds the collider a tap at a world point should hit, the one that sorts frontmost. Visit walks
 * the scene tree and then the persistent tree depth first, handing each child its pose, while one
 * Search carries the point, a running sequence number and the best hit so far through both. The
 * winner is then copied into a RaycastHit2D, which stays empty if nothing was hit.
 */
#include "engine/world/Physics2D.h"

#include <cstdint>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/world/Collider2D.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

namespace {

struct Search {
    Vec2 point;
    std::uint32_t sequence = 0;
    Collider2D* best = nullptr;
    std::tuple<int, int, std::uint32_t> bestKey;
};

std::tuple<int, int, std::uint32_t> DrawKey(const Collider2D& collider, std::uint32_t sequence) {
    if (auto* r = collider.Owner().GetComponentInParent<WorldRenderer>())
        return {r->SortingLayerValue(), r->SortingOrder(), sequence};
    // A collider with no renderer to follow competes as if drawn on the default layer at order 0.
    return {SortingLayers::kDefault, 0, sequence};
}

// Returning early skips the whole subtree, so children of a hidden or dying object cannot be hit
// either.
void Visit(const SceneObject& object, const WorldPose& pose, Search& search) {
    // An object whose Destroy came earlier in the frame is already gone for a tap.
    if (pose.IsHidden() || object.IsPendingDestroy()) return;
    for (auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        std::uint32_t sequence = search.sequence++;
        if (!collider->OverlapPointAt(pose, search.point)) continue;
        auto key = DrawKey(*collider, sequence);
        // Tuples compare layer first, then order, then sequence: (0, 5, 2) beats (0, 3, 9), and on
        // equal sorting the collider visited later wins.
        if (!search.best || key > search.bestKey) {
            search.best = collider;
            search.bestKey = key;
        }
    }
    for (auto& child : object.Children())
        if (child->ActiveInHierarchy()) Visit(*child, pose.Child(*child), search);
}

}  // namespace

RaycastHit2D Physics2D::OverlapPoint(Runtime& runtime, Vec2 world) {
    Search search;
    search.point = world;
    // The persistent tree comes second, so its colliders win ties against the scene's.
    for (SceneObject* root : {&runtime.SceneRoot(), &runtime.PersistentRoot()})
        Visit(*root, WorldPose::Of(*root), search);
    RaycastHit2D hit;
    if (!search.best) return hit;
    hit.collider = search.best;
    hit.object = &search.best->Owner();
    hit.tag = hit.object->Tag();
    hit.point = world;
    return hit;
}

RaycastHit2D Physics2D::OverlapPoint(Vec2 world) {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? OverlapPoint(*runtime, world) : RaycastHit2D{};
}

}  // namespace engine
