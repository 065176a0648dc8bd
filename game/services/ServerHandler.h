#pragma once
// Stand-in for the game server's connection check; the online-services subsystem replaces it.
namespace game {

class ServerHandler {
public:
    inline static bool isConnectedToOrloServer = false;
    inline static int connectionChecks = 0;
    /// Starts a connection check and returns at once; this stand-in never connects.
    static void CheckConnectionToOrloServer() { ++connectionChecks; }
};

}  // namespace game
