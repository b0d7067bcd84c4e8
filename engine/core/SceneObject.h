#pragma once
// A node of the scene tree: name, tag, activation, a 2D transform, owned children and
// owned components. Created and destroyed through the Runtime.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class RectTransform;
class Runtime;

class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Deactivating hides and stops the whole subtree: behaviours get OnDisable and
    // lose their routines and delayed calls.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    // Moves this object (and its subtree) under `parent`; null means the scene's root.
    // With worldPositionStays the world position and scale are kept.
    void SetParent(SceneObject* parent, bool worldPositionStays = false);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_.at(index).get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(parent_ ? parent_->children_.size() : 0) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by a '/'-separated path of names ("Panel/OkButton"), or null.
    SceneObject* Find(std::string_view path) const;
    // The names from the scene root down to this object, joined by '/'.
    std::string Path() const;
    SceneObject* CreateChild(std::string name);
    bool IsChildOf(const SceneObject* ancestor) const;

    // Transform. World values follow the parents: world = parent world + parent world
    // scale * local.
    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    void SetLocalScale(float s) { localScale_ = {s, s}; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Vec2 WorldScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Components, in the order they were added.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, RectTransform>) {
            // Asked for all through every layout pass: no cast.
            for (auto& c : components_)
                if (auto* t = RectOf(c.get()); t && !IsGone(c.get())) return t;
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The UI keeps here which of the components it looks at, told apart once instead of
    // on every look of every frame. It holds while ComponentsStamp() is what it was made
    // at: that changes whenever a component is added or removed.
    struct ComponentSummary {
        virtual ~ComponentSummary() = default;
        std::uint64_t stamp = 0;
    };
    ComponentSummary* Summary() const { return summary_.get(); }
    void SetSummary(std::unique_ptr<ComponentSummary> summary) const {
        summary_ = std::move(summary);
    }
    std::uint64_t ComponentsStamp() const { return attachCount_ << 32 | components_.size(); }

    Runtime& GetRuntime() const { return *runtime_; }

private:
    friend class Runtime;
    SceneObject(Runtime& runtime, std::string name);
    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component* c);
    static RectTransform* RectOf(Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    Runtime* runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    // Removal only ever shrinks components_, so the count of additions and the size
    // together tell every change.
    std::uint64_t attachCount_ = 0;
    mutable std::unique_ptr<ComponentSummary> summary_;
};

}  // namespace engine
