#pragma once
// What a component needs the scene to set. A component with scene references lists
// them, so that one check can build every template and name each reference left empty,
// instead of a player meeting it as a failing handler.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class ReferenceList {
public:
    void Add(const char* field, const void* target) {
        if (!target) missing_.emplace_back(field);
    }
    const std::vector<std::string>& Missing() const { return missing_; }

private:
    std::vector<std::string> missing_;
};

class HasSceneReferences {
public:
    virtual void DeclareReferences(ReferenceList& list) const = 0;

protected:
    ~HasSceneReferences() = default;
};

// Every declared reference left empty in the subtree, including inactive objects, as
// "Path/Of/Object: Type.field".
std::vector<std::string> MissingReferences(const engine::SceneObject& root);

}  // namespace game
