// Owns the SDL renderer the game draws with, the frame's draw queue, the world camera and the texture
// cache. The screen is a logical 1280×720 canvas scaled into the window and letterboxed. Without a
// window (headless, or SDL's dummy video driver) it draws with the software renderer into a
// 1280×720 surface, so frames and screenshots work without a display.
//
// A frame that would look like the one on screen is not painted or presented again: EndFrame compares
// the queued items, the world camera and the background with those of the last presented frame, so a
// still menu, dialog or paused level costs almost nothing while the loop keeps reading input at the
// full rate. Anything that draws through plain items (sprites, textures, shapes) needs to do nothing
// for this: an item that moves, changes colour or appears makes the frame present. What the queue
// cannot see must say so:
//   - a callback item (DrawItem::Custom) sets DrawItem::contentKey to a value that changes whenever
//     its picture does; without a key its frame always presents;
//   - pixels changed in place (a texture rewritten, a cached layer redrawn) call RequestPresent().
// Window events that lose the picture (exposed, resized) request a present through the app.
//
// The world's still items (DrawItem::still: a map's floor, a backdrop) that come first in drawing
// order are painted once, over the background colour, into a kept picture of the canvas; a frame
// copies that picture and draws the rest over it. The picture is painted again only when those items,
// the camera or the background change, so pixels come out exactly as without it.
//
// Where the canvas keeps its pixels from one present to the next (SDL's software renderer, in a
// window at the logical size or off screen), a frame that differs from the one on screen paints only
// what changed: the boxes of the items that moved, changed, came or went, grown until every item
// that meets them lies wholly inside. Those boxes are put back from the kept picture (or the
// background colour), the items meeting them are drawn again, in order and unclipped, and only the
// boxes reach the window. Every other pixel is covered by the same items as before, so the picture
// is exactly the one a whole repaint gives. A frame whose changes cover much of the canvas, a camera
// or background change, a new kept picture and RequestPresent() repaint the whole canvas.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/render/window.h"
#include "platform/engine/render/world_camera.h"

namespace engine {

class Renderer {
  public:
    static constexpr int LogicalWidth = 1280;
    static constexpr int LogicalHeight = 720;

    /// Draws into `window` (which must outlive the renderer), or into an off-screen surface when
    /// window is null. Throws std::runtime_error "Cannot create renderer: <reason>".
    explicit Renderer(Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Native() const { return _renderer; }
    /// What draws: SDL's renderer name, and for OpenGL the GL renderer string, for example
    /// "opengl (llvmpipe (LLVM 15.0.6, 256 bits))".
    const std::string& Description() const { return _description; }
    /// True when drawing into the off-screen surface.
    bool IsOffscreen() const { return _surface != nullptr; }
    /// The off-screen surface holding the last presented frame; null with a window.
    SDL_Surface* OffscreenSurface() const { return _surface; }

    /// This frame's items; cleared by BeginFrame, drawn by EndFrame.
    DrawQueue& Queue() { return _queue; }
    WorldCamera& Camera() { return _camera; }
    const WorldCamera& Camera() const { return _camera; }
    TextureCache& Textures() { return *_textures; }

    /// Colour of the logical canvas behind everything (the letterbox bars stay black).
    void SetBackground(Color color) { _background = color; }
    Color Background() const { return _background; }

    /// Starts a frame: forgets the previous frame's items.
    void BeginFrame() { _queue.Clear(); }
    /// Clears, draws the queued items layer by layer and presents. The items stay queued until the
    /// next BeginFrame so that the frame can be redrawn for a screenshot.
    void EndFrame();
    /// Draw calls the last EndFrame made: the clear, the kept still picture and the items drawn
    /// (0 when it presented nothing).
    std::uint32_t LastDrawCalls() const { return _lastDrawCalls; }
    /// Whether the last EndFrame painted and presented (false: the screen already showed it).
    bool LastFramePresented() const { return _lastPresented; }
    /// Whether the last frame presented was painted whole rather than only where it changed.
    bool LastFramePaintedWhole() const { return _lastPaintedWhole; }
    /// Makes the next EndFrame paint and present even if its items equal the frame on screen.
    void RequestPresent() { _presentRequested = true; }

    /// Writes the frame last presented by EndFrame to a 1280×720 PNG file. Call it between frames.
    /// Throws std::runtime_error "Cannot save screenshot <path>: <reason>".
    void SaveScreenshot(const std::filesystem::path& path);

  private:
    /// Fewer still world items than this are cheaper drawn than kept.
    static constexpr std::size_t MinStillItems = 8;
    /// Changes covering more than this share of the canvas are painted as a whole frame.
    static constexpr double MaxChangedShare = 0.5;
    /// Changes of the still items covering more than this share repaint the kept picture whole.
    static constexpr double MaxStillChangedShare = 0.25;

    // Paints the queue onto the current target; returns the draw calls it made, and sets `kept` to
    // how many world items came from the kept picture.
    std::uint32_t Paint(std::size_t& kept);
    // Makes the kept picture of the background and the first `count` (still) world items current;
    // false when it cannot be kept (no target textures).
    bool PrepareStillPicture(std::size_t count);
    // Makes fills and clears opaque, in the background colour.
    void DrawOpaqueInBackground();
    // Whether the kept picture holds exactly the first `count` world items of this frame.
    bool StillPictureCurrent(std::size_t count) const;
    enum class ChangePaint { Whole, Painted, NothingToPaint };
    // Paints only what changed since the frame on screen and presents it; Whole (having drawn
    // nothing) when this frame has to be painted whole.
    ChangePaint PaintChanges();
    // Brings the kept picture of the first `count` world items up to date where only some of them
    // changed (a block gone from the floor), adding the boxes it painted to _changed; false (having
    // painted nothing) when the picture has to be painted whole.
    bool UpdateStillPicture(std::size_t count);
    // Paints the base picture for the kept picture just painted from the first `count` world items.
    void PrepareBasePicture(std::size_t count);
    // Whether the target keeps the presented pixels, at one target pixel per logical pixel.
    bool KeepsPresentedPixels() const;
    SDL_Surface* CaptureFromTarget();

    Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    DrawQueue _queue;
    WorldCamera _camera;
    std::unique_ptr<TextureCache> _textures;
    Color _background = Color::FromBytes(24, 28, 40);
    std::uint32_t _lastDrawCalls = 0;
    bool _lastPresented = false;
    bool _lastPaintedWhole = false;
    bool _presentRequested = true;
    // What the frame on screen was painted from, to tell whether the next one differs.
    DrawQueue _onScreen;
    WorldCamera _onScreenCamera;
    Color _onScreenBackground;
    // The target holds the frame on screen, painted over the kept picture of its first
    // _onScreenStill world items (0: over the background colour).
    bool _onScreenPainted = false;
    std::size_t _onScreenStill = 0;
    // Whether this renderer's target keeps its pixels between presents (the software renderer).
    bool _keepsPixels = false;
    // Working lists of PaintChanges, kept with their room.
    std::vector<PlacedItem> _placedNow;
    std::vector<PlacedItem> _placedBefore;
    std::vector<PlacedItem> _placedStill;
    DirtyRegion _stillChanged;
    DirtyRegion _changed;
    std::vector<SDL_Rect> _changedRects;
    // The background colour with the still world items painted over it, and what they were.
    SDL_Texture* _stillPicture = nullptr;
    // The still items that cover the whole canvas and come first (a backdrop), over the background
    // colour: what a change further up the kept picture is painted over.
    SDL_Texture* _basePicture = nullptr;
    std::size_t _baseItems = 0;
    DrawQueue _stillItems;
    WorldCamera _stillCamera;
    Color _stillBackground;
    std::string _description;
};

}  // namespace engine
