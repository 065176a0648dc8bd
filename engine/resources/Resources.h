#pragma once
// The game's resource folder, reached from anywhere, as the game code expects:
//
//   auto clip = Resources::Load<AudioClip>("sounds/ButtonClick");    // null when absent
//   GameObject* stage = Resources::LoadPrefab("prefabs/stages/Stage_Classroom");
//   Resources::UnloadUnusedAssets();
//
// The folder is $BRAKKEL_DATA_DIR when set, else "data" below the working folder, unless
// Configure chose another (the application does so from its command line). Path tweens find
// path files by their own name through it ("batPathA" is any paths/.../batPathA.path.json).

#include <memory>
#include <string_view>

#include "engine/resources/ResourceDatabase.h"

namespace engine {

class GameObject;
class Prefab;

class Resources {
public:
    /// Replaces the resource folder (everything loaded so far is forgotten).
    static void Configure(ResourceSettings settings);
    /// The database in use, made with the default folder on first use.
    static ResourceDatabase& Database();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return Database().Load<T>(name);
    }
    /// The dormant root of prefab NAME, for Instantiate; null when there is none.
    static GameObject* LoadPrefab(std::string_view name);
    /// Forgets loaded assets nothing else holds; returns how many.
    static int UnloadUnusedAssets() { return Database().UnloadUnusedAssets(); }
};

}  // namespace engine
