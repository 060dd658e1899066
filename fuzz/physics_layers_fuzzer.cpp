// The collision layer matrix (assets/Configs/physics_layers.json). Whatever it accepts must be a
// symmetric matrix over names that find their own layer again.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/engine/physics/physics_layers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::string source = "Configs/fuzz_physics_layers.json";
    // A valid one-layer matrix to start from, which the lambda below replaces with the parsed one.
    engine::PhysicsLayers layers = [] {
        return engine::PhysicsLayers::Parse(R"({"layers": ["Default"], "collide": {}, "overlap": {}})",
                                            "seed");
    }();
    // After a refusal layers still holds the seed, so there is nothing of the input to check.
    if (!fuzz::ReadsOrNamesSource(
            source, [&] { layers = engine::PhysicsLayers::Parse(fuzz::Text(data, size), source); })) {
        return 0;
    }
    for (int a = 0; a < layers.Count(); ++a) {
        // This also catches duplicate names: if layers 0 and 1 were both "A", Find would give the
        // same index for both and one of them would fail.
        if (layers.Find(layers.NameOf(a)) != a) {
            fuzz::Fault("layer " + std::to_string(a) + " is not found by its name");
        }
        // Starting at 0 visits each pair in both orders, which is redundant but harmless.
        for (int b = 0; b < layers.Count(); ++b) {
            if (layers.Collide(a, b) != layers.Collide(b, a) ||
                layers.Overlap(a, b) != layers.Overlap(b, a)) {
                fuzz::Fault("the layer matrix is not symmetric");
            }
        }
    }
    return 0;
}
