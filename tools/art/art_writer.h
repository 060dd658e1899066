// Where the art generator puts what it draws: sprite sources under assets/Sprites/<Atlas>/, animation
// files under assets/Animations/, previews under assets/Art/previews/. Files are only rewritten when
// their text changes (so the asset build redoes only what changed), and at the end every sprite or
// animation file in the generated folders that this run did not write is removed, so a renamed
// sprite leaves no stale copy behind.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tools/art/skeleton_builder.h"
#include "tools/art/svg_document.h"

namespace art {

class ArtWriter {
  public:
    /// `assetsRoot` is the repository's assets/ folder.
    explicit ArtWriter(std::filesystem::path assetsRoot);

    /// Writes the sprite "Atlas/name" to Sprites/Atlas/name.svg and keeps it for the previews.
    void Sprite(std::string_view qualifiedName, SvgDocument document);
    /// Writes an animation file under Animations/ ("hero.json", "Monsters/Bee.json") and keeps it.
    void Skeleton(std::string_view relativePath, const SkeletonBuilder& skeleton);
    /// Writes any other text file under the assets root.
    void Text(std::string_view relativePath, std::string_view text);

    /// A sprite drawn earlier in this run. Throws std::out_of_range naming it when absent.
    const SvgDocument& Find(std::string_view qualifiedName) const;
    bool Has(std::string_view qualifiedName) const;
    /// A skeleton written earlier in this run. Throws std::out_of_range naming it when absent.
    const SkeletonBuilder& FindSkeleton(std::string_view relativePath) const;

    /// Removes .svg and .json files in the generated folders that this run did not write.
    /// Returns how many were removed.
    int RemoveStale() const;

    int FilesWritten() const { return _changed; }
    int FilesKept() const { return _unchanged; }

  private:
    void WriteIfChanged(const std::filesystem::path& relative, std::string_view text);

    std::filesystem::path _root;
    std::map<std::string, SvgDocument, std::less<>> _sprites;
    std::map<std::string, SkeletonBuilder, std::less<>> _skeletons;
    std::set<std::filesystem::path> _written;
    int _changed = 0;
    int _unchanged = 0;
};

}  // namespace art
