// Fixtures for the furniture sprite store: a throw-away resource folder and streaming-assets
// folder holding a few small pictures whose names are the awkward kinds the catalogue has (a
// trailing blank, brackets and blanks, a character the art tool spells as %XX), the art tool's
// manifest for them, the "furnitures" bundle packed from them by the real packer, and a TestGame
// whose scene holds a PictureManager over those folders.
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestGame.h"
#include "game/house/catalogue/PictureManager.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace picture_test {

struct FixturePicture {
    std::string name; // the sprite name it must be found by
    std::string file; // its file in Images/furniture
    engine::Rgba8 colour;
    int width, height;
    float pivotX, pivotY;
    bool inManifest; // false: named by its file name, centred
};

// The fixture set, in file-name order (the order both paths load in).
const std::vector<FixturePicture>& fixturePictures();

// A solid picture encoded as PNG.
std::string pngOf(int width, int height, engine::Rgba8 colour);

class AssetFolders {
public:
    AssetFolders();

    const std::filesystem::path& root() const { return folder_.path(); }
    std::filesystem::path resources() const { return root() / "res"; }
    std::filesystem::path streaming() const { return root() / "streaming"; }
    std::filesystem::path pictureFolder() const { return resources() / "Images" / "furniture"; }
    engine::Paths paths() const;

    // Writes `bytes` to `relative` under root() (folders made as needed).
    void write(const std::filesystem::path& relative, const std::string& bytes) const;
    // The fixture pictures into Images/furniture and, with `manifest`, AssetManifest.json.
    void writeFolderPictures(bool manifest = true) const;
    // Packs Images/furniture with the build's packer into streaming/furnitures.
    void packBundle() const;

private:
    engine::TemporaryFolder folder_;
};

// A TestGame over `paths`, a 100 x 100 screen so a drawn picture fills a known pixel.
std::unique_ptr<engine::TestGame> makeGame(const engine::Paths& paths);

// Loads a scene holding one PictureManager (and a camera over 1 x 1 world units), with the
// source chosen by `source` or, when nothing, by the setting and the platform.
game::PictureManager& loadStore(engine::TestGame& game, std::optional<game::PictureSource> source = {});

// Steps frames until the store is ready or `maxFrames` have run. True when it became ready.
bool stepUntilReady(engine::TestGame& game, const game::PictureManager& store, int maxFrames = 600);

// Swaps the game's null renderer for SDL's offscreen one, reading pictures through the game's
// storage as the real runtime does.
class Drawing {
public:
    explicit Drawing(engine::TestGame& game);
    // Draws `sprite` alone at the world origin and returns the colour at the screen's centre,
    // which is the picture pixel at its pivot.
    engine::Rgba8 centreColourOf(const engine::SpritePtr& sprite);
    // Textures the backend has decoded so far.
    int texturesDecoded() const;
    // The sprite's rectangle as the renderer knows it (from the PNG header when the sprite has no size).
    engine::PixelSize drawnSize(const engine::Sprite& sprite) const;

private:
    engine::TestGame& game_;
};

} // namespace picture_test
