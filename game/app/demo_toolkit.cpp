/*
 * Builds one scene that shows the engine's map, skeleton, sprite, text, tween, physics and camera
 * code working together. The registered callback adds a ToolkitDemoScreen to a new node; its
 * constructor loads the assets, makes the view context from them and then creates the other nodes,
 * whose behaviours draw and move from frame to frame. Those behaviours work with the sprites, the
 * physics world and the camera that the screen owns, so the screen has to live as long as they are
 * in use. The physics world moves on in DemoSlider's update. A load error leaves the constructor
 * as an exception, and the callback adds the asset folder to its message.
 */
#include "game/app/demo_toolkit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/animation/sprite_animator.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/tilemap/tiled_map.h"
#include "platform/engine/tilemap/tiled_map_loader.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/view/camera_binding.h"
#include "platform/engine/view/node_tween_target.h"
#include "platform/engine/view/physics_debug_draw.h"
#include "platform/engine/view/skeleton_renderer.h"
#include "platform/engine/view/sprite_animator_renderer.h"
#include "platform/engine/view/sprite_renderer.h"
#include "platform/engine/view/text_label_renderer.h"
#include "platform/engine/view/tile_layer_renderer.h"
#include "platform/engine/view/tween_driver.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// 64 screen pixels per tile, so the 64-pixel tiles are drawn one to one: 720 / 2 / 64.
constexpr float kCameraHalfHeight = 5.625f;
// The physics steps at a fixed rate whatever the frame rate, as the level's simulation does.
constexpr float kPhysicsStep = 1.0f / 60.0f;
// Caps the time one frame can catch up at 5/60 s, about 0.083 s. After a longer pause the rest is
// dropped, so the slide falls behind for a moment instead of spending ever longer frames on
// catching up.
constexpr int kMostPhysicsStepsPerFrame = 5;

// Puts the file at fault in front of the reason, so the error still names it after Register's
// callback has wrapped the message. It never returns, so callers need no branch for what follows a
// failure.
[[noreturn]] void Fail(const fs::path& file, const std::string& message) {
    throw std::runtime_error(file.string() + ": " + message);
}

// Cuts a picture into a grid of equal cells, one sprite per name, row by row from the top left.
// A pixelsPerTile of 0 makes one cell one tile.
engine::SpriteAtlas LoadGridAtlas(SDL_Renderer* renderer, const std::string& atlasName, const fs::path& image,
                                  int columns, int rows, const std::vector<std::string>& names,
                                  int pixelsPerTile, SDL_ScaleMode scaleMode) {
    // The pointer owns the texture from here on, so the throws below release it.
    engine::TexturePtr texture(IMG_LoadTexture(renderer, image.c_str()));
    if (!texture) {
        Fail(image, std::string("cannot load the picture: ") + IMG_GetError());
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    // The tests for values below 1 stand first because || stops there, which keeps the remainders
    // from dividing by zero. Uneven splits are refused: 250 pixels in 4 columns would leave 2
    // over, and the cells would drift off the art.
    if (columns < 1 || rows < 1 || width % columns != 0 || height % rows != 0) {
        Fail(image, std::to_string(width) + "x" + std::to_string(height) + " pixels do not split into " +
                        std::to_string(columns) + "x" + std::to_string(rows) + " cells");
    }
    // Fewer names than cells is allowed and leaves the last cells without a sprite; more names
    // would place sprites below the picture.
    if (names.size() > static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        Fail(image, "has " + std::to_string(columns * rows) + " cells for " + std::to_string(names.size()) +
                        " sprites");
    }
    const int cellWidth = width / columns;
    const int cellHeight = height / rows;
    std::vector<engine::Sprite> sprites;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With 4 columns of 64-pixel cells, name 6 gets column 2 and row 1, so its rectangle
        // starts at (128, 64).
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        sprites.push_back(
            {names[i], {column * cellWidth, row * cellHeight, cellWidth, cellHeight}, std::nullopt});
    }
    // Both modes belong to the texture, so they hold for every sprite of the atlas. They are set
    // before the move below, which leaves the local pointer empty.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaleMode);
    return engine::SpriteAtlas(atlasName, std::move(texture), std::move(sprites),
                               pixelsPerTile > 0 ? pixelsPerTile : cellWidth);
}

// The asset build rasterises SVG pictures into PNG files at the same path.
fs::path BuiltPicture(const fs::path& source) {
    // A source such as "Demo/tiles.svg" becomes "Demo/tiles.png"; a path with another extension
    // comes back unchanged.
    fs::path built = source;
    if (built.extension() == ".svg") {
        built.replace_extension(".png");
    }
    return built;
}

// Walks its node back and forth along x and turns the skeleton to face the way it goes.
class DemoWalker : public engine::Behaviour {
  public:
    DemoWalker(engine::Node& node, engine::SkeletonRenderer& skeleton, float fromX, float toX, float speed)
        : Behaviour(node), _skeleton(skeleton), _fromX(fromX), _toX(toX), _speed(speed) {}

    void Start() override { _skeleton.Animation().Play("walk", true); }

    void Update(float dt) override {
        engine::Vec3 position = GetNode().LocalPosition();
        // At 2.2 tiles a second, a frame of 0.05 s moves the walker 0.11 tiles.
        position.x += _direction * _speed * dt;
        // Setting x to the end itself keeps a long frame from carrying the walker past it. With
        // ends at 2.5 and 11.5, a step to 11.6 becomes 11.5, and the skeleton is turned in the
        // same update.
        if (position.x >= _toX) {
            position.x = _toX;
            _direction = -1.0f;
        } else if (position.x <= _fromX) {
            position.x = _fromX;
            _direction = 1.0f;
        }
        GetNode().SetLocalPosition(position);
        // The art faces right; mirroring the skeleton makes it face left.
        _skeleton.Animation().SetScaleX(_direction);
    }

  private:
    engine::SkeletonRenderer& _skeleton;
    float _fromX;
    float _toX;
    float _speed;
    // Either 1 or -1, used both as the sign of travel and as the skeleton's x scale. The node's
    // own scale is left alone, so a child such as the name label is not mirrored.
    float _direction = 1.0f;
};

// Pushes a dynamic body with a constant velocity into the walls, steps the physics, keeps its node
// on the body and puts the body back at its start every few seconds so the slide plays again.
class DemoSlider : public engine::Behaviour {
  public:
    // The body's position at construction becomes the replay point, so the body has to stand at
    // its start before this behaviour is added.
    DemoSlider(engine::Node& node, engine::PhysicsWorld& world, engine::PhysicsBody body,
               engine::PhysicsVec2 push, float replaySeconds)
        : Behaviour(node),
          _world(world),
          _body(body),
          _start(body.Position()),
          _push(push),
          _replaySeconds(replaySeconds) {}

    void Update(float dt) override {
        _sinceStart += dt;
        // Only the position is put back; the velocity needs no reset because it is set again
        // before each step.
        if (_sinceStart >= _replaySeconds) {
            _sinceStart = 0.0f;
            _body.SetPosition(_start);
        }
        // Frame time adds up until it fills a whole step. From zero, a 0.04 s frame runs two steps
        // of 1/60 s and carries about 0.0067 s over, while a 0.01 s frame runs none.
        _unstepped = std::min(_unstepped + dt, kPhysicsStep * kMostPhysicsStepsPerFrame);
        while (_unstepped >= kPhysicsStep) {
            // Contacts take the velocity into the wall away; setting it again every step keeps it
            // pressing, so it slides along whatever it touches.
            _body.SetLinearVelocity(_push);
            _world.Step(kPhysicsStep);
            _unstepped -= kPhysicsStep;
        }
        const engine::PhysicsVec2 at = _body.Position();
        // Depth follows y by 0.01 a tile, the factor the walls' rows use, and larger depths are
        // drawn first. The 0.002 settles a tie towards the front. At y 9.4 the depth is 0.092:
        // behind the wall row at 9 (0.09) and in front of the row at 10 (0.10).
        GetNode().SetLocalPosition(at.x, at.y, at.y * 0.01f - 0.002f);
    }

  private:
    engine::PhysicsWorld& _world;
    engine::PhysicsBody _body;
    engine::PhysicsVec2 _start;
    engine::PhysicsVec2 _push;
    float _replaySeconds;
    float _sinceStart = 0.0f;
    // Frame time not simulated yet; less than one step is left after each update.
    float _unstepped = 0.0f;
};

// The demo itself: owns what the other behaviours draw with and builds the scene's nodes.
class ToolkitDemoScreen : public engine::Behaviour {
  public:
    // The order of the steps matters. LoadArt fills the map and the sprites that the builders
    // read, the map, slider and coin builders add bodies to the physics world, and BuildCamera
    // follows the node that BuildWalker returns.
    ToolkitDemoScreen(engine::Node& node, engine::App& app) : Behaviour(node), _app(app) {
        engine::Renderer& renderer = _app.GetRenderer();
        renderer.SetBackground(engine::Color::FromBytes(20, 24, 38));
        // Everything that reads a file comes first, so that a missing or broken file stops the demo
        // before any node refers to what it would have loaded.
        LoadArt();
        StartText();
        _physics = std::make_unique<engine::PhysicsWorld>(
            engine::PhysicsLayers::LoadFile(engine::Assets::Resolve("Configs/physics_layers", {".json"})));
        _walker = engine::SkeletonData::LoadFile(engine::Assets::Resolve("Demo/walker", {".json"}));
        // BuildMap dereferences what FindLayer returns for these names without a test of its own,
        // so a layer added there has to be added here too.
        for (const char* layer : {"Ground", "Decor", "Walls"}) {
            if (_map.FindLayer(layer) == nullptr) {
                throw std::runtime_error(std::string("Demo/toolkit_map.tmx: no layer called \"") + layer +
                                         "\"");
            }
        }

        // The text pointer is read once, here, so StartText must have run before. It is null when
        // the text renderer could not start.
        _view = std::make_unique<engine::ViewContext>(_sprites, renderer.Camera(), _text.get());
        engine::Scene& scene = GetNode().GetScene();
        BuildMap(scene);
        engine::Node& walker = BuildWalker(scene);
        BuildSlider(scene);
        BuildCoins(scene);
        BuildPanel(scene);
        BuildCamera(scene, walker);
    }

    void Update(float /*dt*/) override {
        if (_app.Input().IsKeyPressed(SDL_SCANCODE_ESCAPE)) {
            _app.Quit();
        }
    }

  private:
    // The map comes first because its tileset names the picture of the first atlas, and that atlas
    // in turn gives the pixels per tile that the panel is scaled by.
    void LoadArt() {
        SDL_Renderer* renderer = _app.GetRenderer().Native();
        _map = engine::TiledMapLoader::Load(engine::Assets::Resolve("Demo/toolkit_map", {".tmx"}));
        const engine::TiledTileset* tileset = _map.FindTileset("tileset");
        if (tileset == nullptr) {
            throw std::runtime_error("Demo/toolkit_map.tmx: no tileset called \"tileset\"");
        }
        _sprites.Add(LoadTileAtlas(renderer, *tileset));
        const int pixelsPerTile = _sprites.Atlas("DemoTiles").PixelsPerTile();

        const fs::path actorsFile = engine::Assets::Resolve("Demo/actors", {".json"});
        std::ifstream in(actorsFile);
        nlohmann::json actors;
        // The catch below covers JSON errors: text that does not parse, a missing key or a value
        // of the wrong type. A picture that LoadGridAtlas refuses throws std::runtime_error
        // instead, which passes through and keeps the picture's own path in its message.
        try {
            // A stream that did not open reads as empty input, which parse rejects with an
            // exception, so it needs no test of its own.
            actors = nlohmann::json::parse(in);
            _sprites.Add(LoadGridAtlas(
                renderer, "Demo", actorsFile.parent_path() / actors.at("image").get<std::string>(),
                actors.at("columns").get<int>(), actors.at("rows").get<int>(),
                actors.at("sprites").get<std::vector<std::string>>(), 0, SDL_ScaleModeLinear));
        } catch (const nlohmann::json::exception& error) {
            Fail(actorsFile, error.what());
        }
        // The panel is a picture of its own, several tiles wide.
        _sprites.Add(LoadGridAtlas(renderer, "DemoPanel", engine::Assets::Resolve("Demo/panel", {".png"}), 1,
                                   1, {"panel"}, pixelsPerTile, SDL_ScaleModeLinear));
        // The sample atlas comes through the real asset build: packed page and index.
        _sprites.Load(renderer, engine::Assets::Resolve("Atlases/Sample", {".json"}));
    }

    // The tileset's picture as an atlas "DemoTiles" whose sprites are named by tile id.
    static engine::SpriteAtlas LoadTileAtlas(SDL_Renderer* renderer, const engine::TiledTileset& tileset) {
        const fs::path picture = BuiltPicture(tileset.ImagePath);
        // A column count below 1 has to be refused before the division below. A margin or spacing
        // would shift the tiles away from the equal cells that LoadGridAtlas cuts.
        if (tileset.Columns < 1 || tileset.Margin != 0 || tileset.Spacing != 0) {
            Fail(picture, "the demo's tileset must be a plain grid of tiles");
        }
        // Rounds up, so a partly filled last row still counts: 10 tiles in 4 columns give (10 + 3)
        // / 4 = 3 rows. A tileset with no tiles gives 0 rows, which LoadGridAtlas refuses.
        const int rows = (tileset.TileCount + tileset.Columns - 1) / tileset.Columns;
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(tileset.TileCount));
        // The names have to match the "DemoTiles/{id}" pattern that BuildMap hands to the layer
        // renderers: tile 7 is the sprite "DemoTiles/7".
        for (int id = 0; id < tileset.TileCount; ++id) {
            names.push_back(std::to_string(id));
        }
        // Tiles are drawn one screen pixel per picture pixel, so nearest sampling keeps their edges clean.
        return LoadGridAtlas(renderer, "DemoTiles", picture, tileset.Columns, rows, names, 0,
                             SDL_ScaleModeNearest);
    }

    // Text is the one part the demo can go without. A failure is logged and _text stays null,
    // where the other loading steps let their exceptions out and stop the scene.
    void StartText() {
        try {
            _text =
                std::make_unique<engine::TextRenderer>(_app.GetRenderer().Native(), engine::Assets::Root());
        } catch (const std::exception& error) {
            engine::PlatformLog::Warning(std::string("The toolkit demo runs without text: ") + error.what());
        }
    }

    void BuildMap(engine::Scene& scene) {
        engine::Node& map = scene.CreateNode("Map");
        struct LayerDepth {
            const char* name;
            float depth;
            float rowDepth;
        };
        // The floor at the back, the direction plates on it, and the walls standing with their rows.
        for (const LayerDepth& layer : {LayerDepth{"Ground", 100.0f, 0.0f}, LayerDepth{"Decor", 90.0f, 0.0f},
                                        LayerDepth{"Walls", 0.0f, 0.01f}}) {
            engine::TileLayer* tiles = _map.FindLayer(layer.name);
            engine::Node& node = map.CreateChild(layer.name);
            // Larger depths are drawn first, so Ground at 100 comes before Decor at 90. The walls
            // lie near 0, the range the walker, the slider and the coins use, so that these can
            // pass in front of or behind a wall.
            node.SetLocalPosition(0.0f, 0.0f, layer.depth);
            node.AddBehaviour<engine::TileLayerRenderer>(*_view, *tiles, "DemoTiles/{id}")
                .SetRowDepth(layer.rowDepth);
        }

        const int wallLayer = _physics->Layers().IndexOf("Default");
        const engine::TiledTileset& tileset = *_map.FindTileset("tileset");
        for (const engine::PlacedTile& cell : _map.FindLayer("Walls")->NonEmptyCells()) {
            // A property's value is compared as text, so a tile is solid when its "solid" property
            // reads exactly "true". A tile without properties, or without that one, is drawn but
            // gets no body.
            const auto properties = tileset.TileProperties.find(cell.Cell.TileId);
            const bool solid = properties != tileset.TileProperties.end() &&
                               properties->second.contains("solid") &&
                               properties->second.at("solid").Value == "true";
            if (!solid) {
                continue;
            }
            // Each solid cell gets a static body of its own, placed at the cell's whole-number
            // coordinates.
            engine::PhysicsBody wall =
                _physics->CreateBody({.type = engine::BodyType::Static,
                                      .position = {static_cast<float>(cell.X), static_cast<float>(cell.Y)}});
            wall.AddCollider({.shape = engine::BoxShape{}, .layer = wallLayer});
        }
    }

    engine::Node& BuildWalker(engine::Scene& scene) {
        engine::Node& walker = scene.CreateNode("Walker");
        // At y 6 the depth is 0.06 - 0.001 = 0.059, just in front of a wall in row 6. DemoWalker
        // changes x alone, so this depth stays right for the whole walk.
        walker.SetLocalPosition(3.0f, 6.0f, 6.0f * 0.01f - 0.001f);
        walker.SetLocalScale({1.5f, 1.5f});
        auto& skeleton = walker.AddBehaviour<engine::SkeletonRenderer>(*_view, _walker);
        // The start at x 3 lies between the two ends. They are nine tiles apart, so one crossing
        // at 2.2 tiles a second takes about 4.1 s.
        walker.AddBehaviour<DemoWalker>(skeleton, 2.5f, 11.5f, 2.2f);

        engine::Node& name = walker.CreateChild("Name");
        name.SetLocalPosition(0.0f, 0.55f, 0.0f);
        engine::TextStyle style;
        style.font = "Fonts/OpenSans-Bold";
        style.size = 14;
        style.horizontal = engine::HorizontalAlign::Center;
        style.vertical = engine::VerticalAlign::Bottom;
        style.shadow = engine::TextShadow{};
        // The label hangs on the walker, whose position is in tiles, so it is drawn in the world
        // layer; the title panel's positions are in screen pixels.
        name.AddBehaviour<engine::TextLabelRenderer>(*_view, "skeleton", style)
            .SetLayer(engine::DrawLayer::World);
        return walker;
    }

    void BuildSlider(engine::Scene& scene) {
        engine::PhysicsBody body =
            _physics->CreateBody({.type = engine::BodyType::Dynamic, .position = {13.2f, 9.4f}});
        body.AddCollider(
            {.shape = engine::CircleShape{0.36f}, .layer = _physics->Layers().IndexOf("Normal")});

        engine::Node& slider = scene.CreateNode("Slider");
        // The push goes right at 1.2 and down at 3 tiles a second, and the slide starts over every
        // 4.5 s. Where a wall stops one part of the push, the other part carries the body along
        // it.
        slider.AddBehaviour<DemoSlider>(*_physics, body, engine::PhysicsVec2{1.2f, -3.0f}, 4.5f);
        // The bomb picture rests on its pivot, 0.31 tiles below the middle of its round body.
        engine::Node& picture = slider.CreateChild("Bomb");
        picture.SetLocalPosition(0.0f, -0.31f, 0.0f);
        picture.AddBehaviour<engine::SpriteRenderer>(*_view, "Sample/bomb");

        scene.CreateNode("Colliders")
            .AddBehaviour<engine::PhysicsDebugDraw>(*_view, *_physics, _app.Input(), true);
    }

    void BuildCoins(engine::Scene& scene) {
        const std::vector<std::string> frames{"Coin/0", "Coin/1", "Coin/2", "Coin/3"};
        const int trigger = _physics->Layers().IndexOf("Trigger");
        for (int i = 0; i < 3; ++i) {
            engine::Node& coin = scene.CreateNode("Coin");
            const float y = 8.0f;
            coin.SetLocalPosition(5.0f + static_cast<float>(i), y, y * 0.01f);
            auto& animation = coin.AddBehaviour<engine::SpriteAnimatorRenderer>(
                *_view, engine::SpriteAnimator::WithCycleDuration(frames, 0.6f));
            // Four frames in 0.6 s show each for 0.15 s. Starts of 0, 0.1 and 0.2 s put the first
            // two coins on frame 0 and the third on frame 1, so the three do not turn in step.
            animation.Animator().SetElapsed(0.1f * static_cast<float>(i));
            // A pickup is a trigger: the collider view draws it in the sensor colour.
            engine::PhysicsBody pickup = _physics->CreateBody(
                {.type = engine::BodyType::Static, .position = {5.0f + static_cast<float>(i), y}});
            pickup.AddCollider({.shape = engine::CircleShape{0.3f}, .layer = trigger, .sensor = true});
        }
    }

    void BuildPanel(engine::Scene& scene) {
        engine::Node& panel = scene.CreateNode("TitlePanel");
        // Screen positions are in pixels with y growing downwards: 62 is near the top, and the
        // hint's 700 is near the bottom.
        panel.SetLocalPosition(640.0f, 62.0f, 0.0f);
        panel.CreateChild("Art")
            .AddBehaviour<engine::SpriteRenderer>(*_view, "DemoPanel/panel")
            .SetLayer(engine::DrawLayer::Ui);
        engine::TextStyle title;
        title.font = "Fonts/LeagueSpartan-Bold";
        title.size = 34;
        title.color = {255, 214, 92, 255};
        title.horizontal = engine::HorizontalAlign::Center;
        title.vertical = engine::VerticalAlign::Middle;
        title.shadow = engine::TextShadow{};
        engine::Node& label = panel.CreateChild("Title");
        label.SetLocalPosition(0.0f, 3.0f, 0.0f);
        label.AddBehaviour<engine::TextLabelRenderer>(*_view, "Engine toolkit", title);

        // Pulse, rest, fade half out and back, rest; over and over.
        engine::TweenRunner& runner = engine::TweenDriver::Install(_app).Runner();
        // One target on the panel node serves all four tweens, so the picture and the title, its
        // children, need none of their own.
        auto& target = panel.AddBehaviour<engine::NodeTweenTarget>(runner);
        auto grow = std::make_shared<engine::ScaleTween>(target, engine::TweenScale{1.12f, 1.12f}, 0.35f);
        grow->SetEase(engine::Ease::BackOut);
        auto shrink = std::make_shared<engine::ScaleTween>(target, engine::TweenScale{1.0f, 1.0f}, 0.35f);
        shrink->SetEase(engine::Ease::SineIn);
        auto fadeOut = std::make_shared<engine::FadeTween>(target, 0.35f, 0.6f);
        fadeOut->SetEase(engine::Ease::SineOut);
        auto fadeIn = std::make_shared<engine::FadeTween>(target, 1.0f, 0.6f);
        fadeIn->SetEase(engine::Ease::SineIn);
        // One round lasts 0.35 + 0.35 + 0.3 + 0.6 + 0.6 + 0.4 = 2.6 s. It ends at scale 1 and
        // opacity 1, where the next round's grow and fade begin, so the repeat shows no jump.
        auto pulse = std::make_shared<engine::Sequence>();
        pulse->Append(grow).Append(shrink).AppendInterval(0.3f).Append(fadeOut).Append(fadeIn).AppendInterval(
            0.4f);
        pulse->SetLoops(engine::kInfiniteLoops);
        runner.Play(pulse);

        engine::Node& hint = scene.CreateNode("Hint");
        // With right and bottom alignment this point is the text's lower right corner, so a longer
        // hint grows to the left.
        hint.SetLocalPosition(1256.0f, 700.0f, 0.0f);
        engine::TextStyle small;
        small.font = "Fonts/OpenSans-Bold";
        small.size = 18;
        small.color = {235, 240, 255, 230};
        small.horizontal = engine::HorizontalAlign::Right;
        small.vertical = engine::VerticalAlign::Bottom;
        small.shadow = engine::TextShadow{};
        hint.AddBehaviour<engine::TextLabelRenderer>(*_view, "F4: colliders on/off    Esc: quit", small);
    }

    // The camera asks for the walker's position through a callback that holds a reference, so the
    // walker node must exist for as long as the camera follows its targets.
    void BuildCamera(engine::Scene& scene, engine::Node& walker) {
        _camera.SetOrthographicHalfHeight(kCameraHalfHeight);
        // Leans towards the walker across the map, held in the middle of the map's height.
        _camera.AddTarget({.id = &walker,
                           .position =
                               [&walker] {
                                   const engine::Vec3 at = walker.WorldPosition();
                                   return engine::CameraVec2{at.x, at.y};
                               },
                           .influenceX = 1.0f,
                           .influenceY = 0.0f});
        // This target stands still. It alone has influence on y, so the walker's height does not
        // count, and across the map its 2 against the walker's 1 keeps the view nearer to x 12.
        // The ids are addresses of different objects, so the two targets stay distinct.
        _camera.AddTarget({.id = this,
                           .position =
                               [] {
                                   return engine::CameraVec2{12.0f, 6.0f};
                               },
                           .influenceX = 2.0f,
                           .influenceY = 1.0f});
        _camera.SetFollowSmoothness(0.4f, 0.4f);
        // Tiles are centred on whole numbers, so the map's edges lie half a tile outside them: 24
        // columns would span -0.5 to 23.5.
        const float right = static_cast<float>(_map.Width()) - 0.5f;
        const float top = static_cast<float>(_map.Height()) - 0.5f;
        _camera.SetBounds({-0.5f, -0.5f, right, top});
        // Made after the walker, so it aims at where the walker is this frame.
        auto& binding = scene.CreateNode("Camera").AddBehaviour<engine::CameraBinding>(
            _camera, _app.GetRenderer().Camera());
        // Done after the targets and the bounds are set, and applied at once, so the renderer's
        // camera does not begin at the place it had before the scene.
        _camera.CenterOnTargets();
        binding.Apply();
    }

    engine::App& _app;
    engine::SpriteLibrary _sprites;
    std::unique_ptr<engine::TextRenderer> _text;
    // Declared after the sprites and the text renderer it is built from, so it is destroyed before
    // them.
    std::unique_ptr<engine::ViewContext> _view;
    engine::TiledMap _map;
    std::unique_ptr<engine::PhysicsWorld> _physics;
    std::shared_ptr<const engine::SkeletonData> _walker;
    engine::CameraController _camera;
};

}  // namespace

void ToolkitDemo::Register(engine::App& app) {
    // Registering reads no assets. The files are opened when the scene manager runs this callback,
    // so missing demo data shows up only when the scene is opened.
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) {
        try {
            scene.CreateNode("ToolkitDemo").AddBehaviour<ToolkitDemoScreen>(app);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("Cannot open the toolkit demo: ") + error.what() +
                                     " (asset folder " + engine::Assets::Root().string() +
                                     "; BOOMGRID_ASSETS names another)");
        }
    });
}

}  // namespace game
