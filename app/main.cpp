#include "engine/base/Log.h"

int main() {
    engine::Log::Info("brakkel: nothing to run yet");
    return 0;
}
