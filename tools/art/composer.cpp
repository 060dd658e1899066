/*
 * Pastes finished sprites into another SVG document and draws a posed skeleton as a series of such
 * pastes. Skeleton parses the builder's text, poses it and hands each draw item to Sprite, which
 * finds the sprite, places it around its pivot and inlines it with renamed ids. The prefix counter
 * belongs to the Composer, so two Composers drawing into one document would both start at c0_ and
 * their ids could collide.
 */
#include "tools/art/composer.h"

#include <regex>
#include <stdexcept>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/animation/skeleton_data.h"

namespace art {

// A fresh prefix per call keeps two copies of one sprite apart: id="a" becomes "c0_a", then
// "c1_a". References in url(#a) and href="#a" get the same prefix, so they still reach their own
// copy.
std::string Composer::Rename(const std::string& inner) {
    const std::string prefix = fmt::format("c{}_", _next++);
    static const std::regex id(R"re(id="([^"]+)")re");
    static const std::regex url(R"re(url\(#([^)]+)\))re");
    static const std::regex href(R"re(href="#([^"]+)")re");
    std::string text = std::regex_replace(inner, id, "id=\"" + prefix + "$1\"");
    text = std::regex_replace(text, url, "url(#" + prefix + "$1)");
    return std::regex_replace(text, href, "href=\"#" + prefix + "$1\"");
}

void Composer::Sprite(SvgDocument& target, std::string_view name, double x, double y, double scale,
                      double rotation, double scaleX, double scaleY, double opacity) {
    const SvgDocument& sprite = _writer.Find(name);
    const double w = sprite.WidthTiles() * kUnitsPerTile;
    const double h = sprite.HeightTiles() * kUnitsPerTile;
    double px = w / 2;
    double py = h / 2;
    if (const auto pivot = sprite.Pivot()) {
        // The pivot is in the sprite's view box; convert it to the drawn size.
        px = (pivot->first - sprite.ViewX()) / sprite.ViewW() * w;
        py = (pivot->second - sprite.ViewY()) / sprite.ViewH() * h;
    }
    // SVG applies the rightmost step first: pivot to the origin, scale, rotate, then move to (x,
    // y). SVG's y axis points down, so the counter-clockwise angle is negated.
    target.Add(fmt::format(
        "<g opacity=\"{}\" transform=\"translate({} {}) rotate({}) scale({} {}) translate({} {})\">",
        Num(opacity), Num(x), Num(y), Num(-rotation), Num(scale * scaleX), Num(scale * scaleY), Num(-px),
        Num(-py)));
    target.Add(fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">)", Num(w), Num(h), sprite.ViewBox()));
    target.Add(Rename(sprite.Inner()));
    target.Add("</svg></g>");
}

void Composer::Skeleton(SvgDocument& target, std::string_view file, std::string_view animation,
                        std::string_view skin, double time, double x, double y, double scale, bool mirror) {
    const SkeletonBuilder& builder = _writer.FindSkeleton(file);
    const auto data = engine::SkeletonData::Parse(builder.Text(), file);
    engine::SkeletonAnimation pose(data);
    if (!skin.empty()) {
        pose.SetSkin(skin);
    }
    pose.SetScaleX(mirror ? -1.0f : 1.0f);
    if (!animation.empty()) {
        pose.Play(animation, false);
        pose.Update(static_cast<float>(time));
    }
    // Skeleton y points up and SVG y down, hence the minus on item.y.
    for (const engine::SkeletonDrawItem& item : pose.Pose()) {
        // Skeleton sprites are named with their atlas; the tint's alpha is all a still picture can show.
        Sprite(target, item.sprite, x + item.x * kUnitsPerTile * scale, y - item.y * kUnitsPerTile * scale,
               scale, item.rotation, item.scaleX, item.scaleY, item.tint.a);
    }
}

}  // namespace art
