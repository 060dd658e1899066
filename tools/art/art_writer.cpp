/*
 * All output passes through WriteIfChanged, which compares the new text with the file on disk and
 * records the path in _written whether or not it had to write. Sprites and skeletons are also kept
 * in memory, so later drawing code can look up what earlier code made. RemoveStale relies on
 * _written being complete, so it must come after the last drawing call; run sooner, it would
 * delete files that were still to be drawn.
 */
#include "tools/art/art_writer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace art {
namespace fs = std::filesystem;

namespace {
// Every folder below is produced by this generator alone; hand-written notes (README.md) are kept.
const char* const kGeneratedFolders[] = {"Sprites/Tiles",    "Sprites/Items",  "Sprites/Hero",
                                         "Sprites/Monsters", "Sprites/Bosses", "Sprites/Backgrounds",
                                         "Animations",       "Art/previews"};
}  // namespace

ArtWriter::ArtWriter(fs::path assetsRoot) : _root(std::move(assetsRoot)) {
    if (!fs::is_directory(_root)) {
        throw std::runtime_error(fmt::format("{}: not a folder", _root.string()));
    }
}

void ArtWriter::WriteIfChanged(const fs::path& relative, std::string_view text) {
    const fs::path path = _root / relative;
    // Recorded before the comparison, so unchanged files count as produced too. Both this and
    // RemoveStale normalise the path, otherwise two spellings of one file would not match.
    _written.insert(path.lexically_normal());
    if (fs::exists(path)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) {
            ++_unchanged;
            return;
        }
    }
    fs::create_directories(path.parent_path());
    // Binary mode here and in the read above keeps line endings untouched, so the comparison is
    // byte for byte on each platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        throw std::runtime_error(fmt::format("{}: cannot write", path.string()));
    }
    ++_changed;
}

void ArtWriter::Sprite(std::string_view qualifiedName, SvgDocument document) {
    // The text has to be taken before the document is moved into the map. Drawing the same name
    // again replaces the earlier entry.
    WriteIfChanged(fs::path("Sprites") / fmt::format("{}.svg", qualifiedName), document.Text());
    _sprites.insert_or_assign(std::string(qualifiedName), std::move(document));
}

void ArtWriter::Skeleton(std::string_view relativePath, const SkeletonBuilder& skeleton) {
    WriteIfChanged(fs::path("Animations") / relativePath, skeleton.Text());
    _skeletons.insert_or_assign(std::string(relativePath), skeleton);
}

void ArtWriter::Text(std::string_view relativePath, std::string_view text) {
    WriteIfChanged(fs::path(relativePath), text);
}

const SvgDocument& ArtWriter::Find(std::string_view qualifiedName) const {
    const auto found = _sprites.find(qualifiedName);
    if (found == _sprites.end()) {
        throw std::out_of_range(fmt::format("no sprite \"{}\" was drawn", qualifiedName));
    }
    return found->second;
}

bool ArtWriter::Has(std::string_view qualifiedName) const {
    return _sprites.find(qualifiedName) != _sprites.end();
}

const SkeletonBuilder& ArtWriter::FindSkeleton(std::string_view relativePath) const {
    const auto found = _skeletons.find(relativePath);
    if (found == _skeletons.end()) {
        throw std::out_of_range(fmt::format("no skeleton \"{}\" was written", relativePath));
    }
    return found->second;
}

int ArtWriter::RemoveStale() const {
    int removed = 0;
    for (const char* folder : kGeneratedFolders) {
        const fs::path root = _root / folder;
        if (!fs::is_directory(root)) {
            continue;
        }
        // Paths are gathered first and deleted afterwards, so the directory is not altered while
        // the iterator is walking it.
        std::vector<fs::path> stale;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".svg" || extension == ".json") &&
                !_written.contains(entry.path().lexically_normal())) {
                stale.push_back(entry.path());
            }
        }
        for (const fs::path& path : stale) {
            fs::remove(path);
            ++removed;
        }
    }
    return removed;
}

}  // namespace art
