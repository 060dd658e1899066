// A skin's picture on a card: the hero or a bomb posed from its skeleton in the skin shown, drawn
// inside the widget's rectangle at the canvas's scale. The card holds one portrait per page and
// shows one of its pictures at a time (picture k is the page's k-th skin). The pose stands still, so
// a screen of cards costs no redraws while nothing changes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/ui/widget.h"
#include "platform/engine/view/sprite_lookup.h"
#include "platform/engine/view/view_context.h"

namespace game {

/// How a page poses its skeleton.
struct SkinPortraitStyle {
    /// The animation whose first moment is the pose.
    std::string animation;
    /// The skeleton's skin of each picture, in the page's order.
    std::vector<std::string> skins;
    /// Reference pixels per skeleton pixel.
    float scale = 1.0f;
    /// Where the skeleton's origin sits, as fractions of the widget's width and height from its top left.
    float originX = 0.5f;
    float originY = 0.5f;
};

class SkinPortrait : public engine::Widget {
  public:
    /// Without a view or skeleton nothing is drawn, but the picture shown is still kept.
    SkinPortrait(engine::Node& node, const engine::ViewContext* view,
                 std::shared_ptr<const engine::SkeletonData> data, SkinPortraitStyle style);

    std::size_t PictureCount() const { return _style.skins.size(); }
    /// Shows picture `index` only. std::out_of_range("index") outside the pictures.
    void ShowPicture(std::size_t index);
    /// The picture shown, or nothing before the first ShowPicture.
    std::optional<std::size_t> Picture() const { return _picture; }
    /// The skeleton's skin shown, or empty.
    std::string SkinShown() const { return _picture ? _style.skins[*_picture] : std::string(); }

    void Draw(engine::DrawQueue& queue) override;

  private:
    const engine::ViewContext* _view;
    SkinPortraitStyle _style;
    std::optional<engine::SkeletonAnimation> _animation;
    std::optional<std::size_t> _picture;
    engine::SpriteLookup _lookup;
};

}  // namespace game
