/*
 * Shows the opening screen, starts the game's services behind it and then hands over to the menu.
 * RegisterScenes names the scenes and connects the menu to the level and skin screens, so it has
 * to run before a scene is loaded by name. Start loads the picture and launches RunStartup, a
 * coroutine that works from the scene manager and a flag and not from the scene object, since
 * loading the menu destroys that object. Draw meanwhile paints the picture, or plain shapes when
 * there is none, with a bar driven by elapsed time.
 */
#include "game/app/splash_scene.h"

#include <cmath>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "framework/core/audio_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/service_locator.h"
#include "framework/core/utils.h"
#include "framework/native/platform.h"
#include "game/app/level_backdrop.h"
#include "game/app/native_host_setup.h"
#include "game/app/service_utils.h"
#include "game/play/level_art.h"
#include "game/play/level_scene.h"
#include "game/services/audio.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/skin/skin_scene.h"
#include "game/ui/title_art.h"
#include "game/ui/transition_layer.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/async/delay.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/log/platform_log.h"

namespace game {

// The callbacks registered here keep a reference to the app, so it must outlive the scene
// registrations and the menu routes.
void SplashScene::RegisterScenes(engine::App& app) {
    TransitionLayer::Install(app.Scenes());
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) {
        scene.CreateNode("SplashScene").AddBehaviour<SplashScene>(app);
    });
    app.Scenes().Register(std::string(MenuScene::SceneName),
                          [&app](engine::Scene& scene) { MenuScene::Build(scene, app); });
    SkinScene::Register(app);
    // The view is checked before the child node is created, so a level without a view gets no
    // Backdrop node at all.
    LevelScene::Register(app, [&app](engine::Node& root, const std::string& picture) {
        if (const engine::ViewContext* view = LevelArt::Install(app).View()) {
            root.CreateChild("Backdrop").AddBehaviour<LevelBackdrop>(*view, picture);
        }
    });
    MenuScene::SetRoutes({.playStage = [&app](engine::Canvas& canvas) { LevelScene::PlayStage(app, canvas); },
                          .playLevel = [](std::int32_t level) { LevelScene::GoToLevel(level); },
                          .isChangingScreen = [] { return LevelScene::IsNavigating(); },
                          .skinSceneShown =
                              [](engine::Scene& scene) {
                                  // A scene that holds no SkinScene is left as it is; otherwise
                                  // the skin screen opens on the Hero tab.
                                  if (SkinScene* skins = scene.FindFirst<SkinScene>()) {
                                      skins->ShowTab(SkinScene::TabType::Hero);
                                  }
                              }});
}

SplashScene::SplashScene(engine::Node& node, engine::App& app) : Behaviour(node), _app(app) {}

void SplashScene::Start() {
    if (engine::Assets::Exists("Atlases/Splash", {".json"})) {
        try {
            _picture.emplace(engine::SpriteAtlas::Load(_app.GetRenderer().Native(),
                                                       engine::Assets::Resolve("Atlases/Splash", {".json"})));
        } catch (const std::exception& error) {
            engine::PlatformLog::Warning(std::string("Splash: picture not shown: ") + error.what());
        }
    }
    _app.Input().SetMultiTouchEnabled(true);
    _app.SetTargetFrameRate(60);
    engine::SceneManager& scenes = _app.Scenes();
    const bool sound = !_app.IsHeadless();
    // Start returns without waiting for the sequence. The lambda captures the scene manager and
    // the flag but not this, which would dangle once the menu replaces the splash.
    brenvik::Utils::NoAwait([&scenes, sound] { return RunStartup(scenes, sound); });
}

engine::Task<void> SplashScene::RunStartup(engine::SceneManager& scenes, bool sound) {
    // Nothing here may touch the splash screen itself: loading the menu destroys it mid-sequence.
    // The splash is shown first; the sound card, the plug-ins and the services start behind it,
    // which takes longer than drawing it (the mixer alone is a few dozen milliseconds to load).
    co_await engine::NextFrame();
    if (sound) {
        engine::AudioDevice::Open();
    }
    InitializeNativePlugins(scenes);
    // The services are not built until this request completes.
    co_await brenvik::Platform::RequestTrackingAuthorization();
    co_await ServiceUtils::Initialize(scenes);
    // Resolving works only from here on, because Initialize registers the services as its last
    // stage, after all of them have finished starting.
    brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>()->PlayMusic(Audio::Menu);
    // The delay begins once the services are ready, so it adds to their start-up time instead of
    // overlapping with it.
    co_await engine::Delay(DisplayMilliseconds);
    std::shared_ptr<brenvik::ISceneLoader> sceneLoader =
        brenvik::ServiceLocator::Resolve<brenvik::ISceneLoader>();
    try {
        TransitionLayer& overlay = TransitionLayer::Instance();
        co_await overlay.FadeIn(TransitionLayer::DefaultDuration);
        co_await sceneLoader->LoadScene<MenuScene>(std::string(MenuScene::SceneName));
        engine::PlatformLog::Info(fmt::format("Start-up: {} loaded at {:.2f} s", MenuScene::SceneName,
                                              engine::Scheduler::Current().Now()));
        // The layer is fetched again, so the fade-out does not rely on a reference taken before
        // the scene change.
        co_await TransitionLayer::Instance().FadeOut(TransitionLayer::DefaultDuration);
    } catch (...) {
        const brenvik::FailureDescription failure = brenvik::Utils::DescribeFailure(std::current_exception());
        engine::PlatformLog::Error(failure.message);
        engine::PlatformLog::Error(failure.stackTrace);
    }
}

void SplashScene::Draw(engine::DrawQueue& queue) {
    if (_picture) {
        // The queued item calls back into this object, so the scene must still exist when the
        // queue is drawn.
        queue.Submit(engine::DrawLayer::Ui,
                     engine::DrawItem::Custom(
                         [this](SDL_Renderer* renderer) {
                             _picture->Draw(renderer, "splash", SDL_FRect{0, 0, 1280, 720});
                         },
                         100.0f));
        DrawLoadingBar(queue, 690.0f);
        return;
    }
    DrawStandInPicture(queue);
    DrawLoadingBar(queue, 600.0f);
}

void SplashScene::DrawStandInPicture(engine::DrawQueue& queue) const {
    // A night-blue field, a bomb with a flickering fuse, and the game's name: plain shapes, cheap
    // enough for the software renderer of headless runs.
    engine::DrawItem background = engine::DrawItem::Rectangle({640.0f, 360.0f}, {1280.0f, 720.0f},
                                                              engine::Color::FromBytes(20, 26, 48));
    // A larger depth lies further back: the background at 100 is behind the fuse at 60, the cap at
    // 58, the body at 57, the shine at 56 and the spark at 50. A new shape needs a depth that fits
    // this order.
    background.depth = 100.0f;
    queue.Submit(engine::DrawLayer::Ui, background);

    const engine::Vec2 bomb{640.0f, 250.0f};
    // Swings between 0 and 1 about three times a second, which takes the spark's radius from 12 to
    // 20.
    const float flicker = 0.5f + 0.5f * std::sin(_seconds * 18.0f);
    engine::DrawItem fuse = engine::DrawItem::Rectangle({bomb.x + 44.0f, bomb.y - 84.0f}, {12.0f, 56.0f},
                                                        engine::Color::FromBytes(150, 110, 70));
    fuse.rotation = -30.0f;
    fuse.depth = 60.0f;
    queue.Submit(engine::DrawLayer::Ui, fuse);
    engine::DrawItem spark = engine::DrawItem::Circle(
        {bomb.x + 60.0f, bomb.y - 112.0f}, 12.0f + 8.0f * flicker, engine::Color{1.0f, 0.55f, 0.1f, 0.9f});
    spark.depth = 50.0f;
    queue.Submit(engine::DrawLayer::Ui, spark);
    engine::DrawItem cap = engine::DrawItem::Rectangle({bomb.x + 28.0f, bomb.y - 60.0f}, {40.0f, 24.0f},
                                                       engine::Color::FromBytes(70, 76, 96));
    cap.depth = 58.0f;
    queue.Submit(engine::DrawLayer::Ui, cap);
    engine::DrawItem body = engine::DrawItem::Circle(bomb, 80.0f, engine::Color::FromBytes(34, 38, 56));
    body.depth = 57.0f;
    queue.Submit(engine::DrawLayer::Ui, body);
    engine::DrawItem shine = engine::DrawItem::Circle({bomb.x - 26.0f, bomb.y - 28.0f}, 20.0f,
                                                      engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
    shine.depth = 56.0f;
    queue.Submit(engine::DrawLayer::Ui, shine);

    TitleArt::Draw(queue, {640.0f, 470.0f}, 16.0f);
}

// The bar follows the clock and not the services' real progress: it is half full at 1.65 s and
// stays full from 3.3 s on, however long the start-up takes.
void SplashScene::DrawLoadingBar(engine::DrawQueue& queue, float y) const {
    // Fills while the services start and the splash waits.
    const float progress = std::fmin(1.0f, _seconds / 3.3f);
    engine::DrawItem track =
        engine::DrawItem::Rectangle({640.0f, y}, {420.0f, 14.0f}, engine::Color{0.08f, 0.04f, 0.12f, 0.45f});
    track.depth = 20.0f;
    queue.Submit(engine::DrawLayer::Ui, track);
    // Rectangles are placed by their centre, so the centre moves right as the width grows to keep
    // the left edge at 430. At progress 0.5 the centre is 535 and the width 210, which covers 430
    // to 640, half of the track.
    engine::DrawItem fill = engine::DrawItem::Rectangle(
        {430.0f + 210.0f * progress, y}, {420.0f * progress, 14.0f}, engine::Color::FromBytes(255, 196, 64));
    fill.depth = 19.0f;
    queue.Submit(engine::DrawLayer::Ui, fill);
}

}  // namespace game
