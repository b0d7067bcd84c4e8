/*
 * Edits the object tree, looks objects up by name and computes world transforms from local ones. A
 * parent owns its children through unique_ptr while parent_ is a plain back pointer, so a move has
 * to change both sides together. World values are not cached: Position, WorldScale and
 * TransformPoint walk parent_ up to the root on each call, so a changed local value shows at once
 * throughout the subtree. Activation changes, new objects and new components are passed on to the
 * Runtime.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then components, so a component never outlives its subtree.
    children_.clear();
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    runtime_->Propagate(*this, parent_ ? parent_->activeInHierarchy_ : false);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (!parent) parent = &runtime_->SceneRoot();
    if (parent == parent_) return;
    // IsChildOf is false for the object itself, hence the separate test. A cycle would leave the
    // loops over parent_ without an end.
    if (parent == this || parent->IsChildOf(this))
        throw std::logic_error("SetParent would make " + name_ + " its own ancestor");
    // Read while parent_ is still the old parent; after the switch below the same calls would
    // measure under the new one.
    Vec2 worldPos = Position();
    Vec2 worldScale = WorldScale();
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](auto& c) { return c.get() == this; });
        // `self` keeps the subtree alive between leaving one list and joining the other.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        throw std::logic_error("SetParent on a root object");
    }
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    if (worldPositionStays) {
        // World scale 6 under a parent of world scale 2 becomes local scale 3. On an axis where
        // the parent's scale is 0, the world scale is stored undivided.
        Vec2 ps = parent->WorldScale();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
        SetPosition(worldPos);
    }
    runtime_->Propagate(*this, parent->activeInHierarchy_);
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return int(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = SiblingIndex();
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (from == index) return;
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    // The index is the final place, counted after removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D.
    s.insert(s.begin() + index, std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // Follows the first live match only: if two siblings share a name, the second is not tried
        // when the first lacks the rest of the path.
        for (auto& c : at->children_)
            if (c->name_ == part && !c->IsPendingDestroy()) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    // The object without a parent is left out, so the result can be given to Find on the root.
    for (const SceneObject* o = this; o && o->parent_; o = o->parent_) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return runtime_->CreateObject(std::move(name), this);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Vec2 SceneObject::WorldScale() const {
    Vec2 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_) s = s.Scaled(o->localScale_);
    return s;
}

Vec2 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(Vec2 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec2 SceneObject::TransformPoint(Vec2 local) const {
    Vec2 p = local;
    // With position 10 and scale 2, local 3 becomes 16; a parent at 100 with scale 0.5 then makes
    // it 108.
    for (const SceneObject* o = this; o; o = o->parent_)
        p = o->localPosition_ + p.Scaled(o->localScale_);
    return p;
}

Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
    // Undoes TransformPoint: in its example the origin lands on 105 and the world scale is 1, so
    // 108 gives back 3. An axis with zero scale has no inverse and yields 0.
    Vec2 origin = TransformPoint({0, 0});
    Vec2 s = WorldScale();
    return {s.x != 0 ? (world.x - origin.x) / s.x : 0, s.y != 0 ? (world.y - origin.y) / s.y : 0};
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Counted before the runtime is told, so ComponentsStamp() is already new during that call.
    ++attachCount_;
    runtime_->OnComponentAttached(ref);
}

bool SceneObject::IsGone(const Component* c) { return c->IsPendingDestroy(); }

RectTransform* SceneObject::RectOf(Component* c) { return c->AsRectTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

}  // namespace engine
