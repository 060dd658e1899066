// The example maps that come with the Tiled editor, where Debian's package puts them: the map check
// must read every orthogonal one, as the editor does, and refuse the others in one line. Skipped
// where Tiled is not installed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/level/map_check.h"
#include "platform/engine/tilemap/inflate.h"
#include "tests/platform/engine/tilemap/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::StartsWith;

const fs::path kExamples = "/usr/share/doc/tiled/examples";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::LooksGzipped(bytes) ? engine::Inflate(bytes, engine::Compression::Gzip, size_t{64} << 20)
                                       : bytes;
}

bool IsMap(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with(".tmx") || name.ends_with(".tmx.gz");
}

TEST(TiledExamplesTest, OrthogonalMapsAreReadAndOthersRefusedInOneLine) {
    if (!fs::is_directory(kExamples)) {
        GTEST_SKIP() << "Tiled's examples are not installed at " << kExamples << " (Debian package tiled)";
    }
    // Debian compresses the bigger documentation files. A map may be gzipped whole (the game reads
    // those), but a tileset it names as "objs.tsx" is then only there as objs.tsx.gz: unpack a copy.
    const engine::TempFolder copy;
    fs::copy(kExamples, copy.Path(), fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy.Path())) {
        const fs::path& file = entry.path();
        if (file.extension() == ".gz" && !IsMap(file)) {
            std::ofstream(fs::path(file).replace_extension(), std::ios::binary) << ReadAll(file);
        }
    }

    int orthogonal = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy.Path())) {
        if (!IsMap(entry.path())) {
            continue;
        }
        const bool isOrthogonal =
            ReadAll(entry.path()).find(R"(orientation="orthogonal")") != std::string::npos;
        std::ostringstream out;
        const int code = CheckMap(entry.path(), out);
        SCOPED_TRACE(entry.path().string() + "\n" + out.str());
        if (isOrthogonal) {
            ++orthogonal;
            EXPECT_EQ(code, 0);
        } else {
            EXPECT_EQ(code, 1);
            const std::string text = out.str();
            EXPECT_THAT(text, StartsWith("error: Unsupported map orientation"));
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
        }
    }
    EXPECT_GT(orthogonal, 0);
}

}  // namespace
}  // namespace game
