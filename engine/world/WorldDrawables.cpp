/*
 * Gathers the visible renderers first and sorts them afterwards, so AddCommands runs only for what
 * is on screen and already in drawing order. Walk hands each pose down from parent to child
 * instead of working it out again from the root. Preload targets met on the way are only noted;
 * once the visible commands are out, each is walked by itself and its commands go to AddPrepare.
 */
#include "engine/world/WorldDrawables.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Runtime.h"
#include "engine/world/ArtPreloader.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

namespace {

struct Item {
    int layer;
    int order;
    std::uint32_t sequence;  // hierarchy order
    const WorldRenderer* renderer;
    WorldPose pose;

    // The sequence is unique within a walk, so no two items tie and the unstable std::sort still
    // gives one fixed order.
    bool operator<(const Item& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        return sequence < o.sequence;
    }
};

struct Walk {
    const WorldView& view;
    std::vector<Item>& items;
    // Preparing walks a hidden subtree: its objects count as shown when active themselves.
    bool preparing = false;
    std::vector<const SceneObject*> preloads = {};
    std::uint32_t sequence = 0;

    void Visit(const SceneObject& object, const WorldPose& pose) {
        if (pose.IsHidden()) return;
        for (auto& component : object.Components()) {
            if (auto* p = dynamic_cast<const ArtPreloader*>(component.get())) {
                // Preloaders met while preparing are ignored, so preloading goes one level deep
                // and cannot loop.
                SceneObject* target = p->target.Get();
                if (!preparing && p->Enabled() && target && !target->IsPendingDestroy())
                    preloads.push_back(target);
                continue;
            }
            auto* r = dynamic_cast<const WorldRenderer*>(component.get());
            if (!r || !r->Enabled() || r->IsPendingDestroy()) continue;
            // One counter runs through both roots: with equal layer and order, a persistent object
            // draws over a scene object. Renderers off screen use up numbers too, which leaves
            // gaps but keeps the order.
            std::uint32_t at = sequence++;
            if (!view.OnScreen(view.ToScreen(r->BoundsAt(pose)))) continue;
            items.push_back({r->SortingLayerValue(), r->SortingOrder(), at, r, pose});
        }
        // Only children are tested for being active, never the object passed in, so a preload
        // target may itself be inactive. Below it ActiveInHierarchy would be false throughout,
        // hence the switch to each child's own flag.
        for (auto& child : object.Children())
            if (preparing ? child->ActiveSelf() : child->ActiveInHierarchy())
                Visit(*child, pose.Child(*child));
    }
};

void AddInOrder(std::vector<Item>& items, const WorldView& view, DrawList& out) {
    std::sort(items.begin(), items.end());
    for (const Item& item : items) item.renderer->AddCommands(item.pose, view, out);
}

}  // namespace

void CollectWorldDrawables(Runtime& runtime, const Camera& camera, DrawList& out) {
    // Kept between frames so that a steady scene allocates nothing here.
    thread_local std::vector<Item> items;
    // Drops last frame's renderer pointers before anything can read them.
    items.clear();
    WorldView view = camera.View();
    Walk walk{view, items};
    for (SceneObject* root : {&runtime.SceneRoot(), &runtime.PersistentRoot()})
        walk.Visit(*root, WorldPose::Of(*root));

    auto& commands = out.Commands();
    commands.reserve(commands.size() + items.size() + 1);
    if (camera.backgroundColor.a > 0) {
        DrawCommand background;
        background.rect = {0, 0, view.screenSize.x, view.screenSize.y};
        background.color = camera.backgroundColor;
        out.Add(std::move(background));
    }
    AddInOrder(items, view, out);

    for (const SceneObject* target : walk.preloads) {
        // The hidden subtree goes through the same screen test with the current camera, so only
        // art that would be visible if shown now is prepared.
        std::vector<Item> hidden;
        Walk prepare{view, hidden, true};
        prepare.Visit(*target, WorldPose::Of(*target));
        DrawList prepared;
        AddInOrder(hidden, view, prepared);
        for (DrawCommand& c : prepared.Commands()) out.AddPrepare(std::move(c));
    }
}

}  // namespace engine
