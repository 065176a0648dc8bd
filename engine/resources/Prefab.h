#pragma once
// A loaded prefab: a dormant object tree in the scene that was active when it was loaded.
// Instantiate copies it: Object::Instantiate(prefab->root()).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

class Prefab {
public:
    Prefab(std::string name, GameObject& root, Scene& scene) : name_(std::move(name)), root_(&root), scene_(&scene) {}

    const std::string& name() const { return name_; }
    /// The dormant root; null once its scene has gone.
    GameObject* root() const { return root_.Get(); }
    /// The prefab's tree still exists in the active scene.
    bool UsableInActiveScene() const;

    /// Other prefabs its fields refer to, kept loaded while this one is.
    void AddDependency(std::shared_ptr<Prefab> other) { dependencies_.push_back(std::move(other)); }

private:
    std::string name_;
    Ref<GameObject> root_;
    Scene* scene_;
    std::vector<std::shared_ptr<Prefab>> dependencies_;
};

}  // namespace engine
