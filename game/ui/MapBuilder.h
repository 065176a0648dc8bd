#pragma once
// Makes the world map's prefab (dormant, instantiated by the HUD's map button): the drawn world,
// an icon per stage at its place of data/tables/map_places.csv, the pirate ship, the lighthouse
// shown from level 11, the header, the coming-soon labels, the three stage panels and the
// decorations. The root holds an object that holds the MapPanel.
#include <map>
#include <string>

#include "engine/base/Vector2.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class MapBuilder {
public:
    static constexpr const char* sprites = "sprites/Map";
    static constexpr const char* worldSprites = "sprites/MapWorld";
    static constexpr const char* placesTable = "tables/map_places.csv";

    /// Places by name from the table text; rows that do not parse are logged and skipped.
    static std::map<std::string, engine::Vector2> ParsePlaces(const std::string& text);
    /// The places of the data folder's table (empty, logged, when it cannot be read).
    static std::map<std::string, engine::Vector2> LoadPlaces();
    /// The map's prefab root.
    static engine::GameObject& BuildPrefab(engine::Scene& scene, engine::Camera* hudCamera);
};

}  // namespace game
