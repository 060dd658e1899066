// A skeleton animation file (assets/Animations/*.json): read it, then play every animation in
// every skin for a few frames and take the poses the renderer would draw.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/animation/skeleton_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::string source = "Animations/fuzz_skeleton.json";
    std::shared_ptr<const engine::SkeletonData> skeleton;
    if (!fuzz::ReadsOrNamesSource(
            source, [&] { skeleton = engine::SkeletonData::Parse(fuzz::Text(data, size), source); })) {
        return 0;
    }
    engine::SkeletonAnimation animation(skeleton);
    for (const engine::SkinData& skin : skeleton->Skins()) {
        animation.SetSkin(skin.name);
        for (const engine::AnimationData& clip : skeleton->Animations()) {
            animation.Play(clip.name, true);
            for (int frame = 0; frame < 4; ++frame) {
                animation.Update(1.0f / 60.0f * static_cast<float>(frame * 7 + 1));
                (void)animation.Pose();
            }
        }
    }
    return 0;
}
