/*
 * Builds the files and the running game behind the sprite store tests. One table of solid-colour
 * pictures feeds both sources: writeFolderPictures puts them in the resource folder, and
 * packBundle packs that same folder, so it has to run second. makeGame opens a game on those
 * folders and loadStore fills its scene with a camera, the store and a probe. Drawing then renders
 * through that probe, so it needs a scene made by loadStore. Setup failures come out as
 * exceptions, not as test assertions.
 */
#include "PictureFixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"
#include "tools/bundle/FurnitureBundlePacker.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

namespace picture_test {

const std::vector<FixturePicture>& fixturePictures() {
    // Byte order of the file names, as both paths load them (" " sorts before ".").
    static const std::vector<FixturePicture> pictures = {
        {"无记录的画 ", "无记录的画 .png", {200, 120, 40, 255}, 24, 24, 0.5f, 0.5f, false},
        {"枫叶小凳221 (2)", "枫叶小凳221 (2).png", {30, 200, 60, 255}, 32, 48, 0.25f, 0.1f, true},
        {"枫叶小凳221", "枫叶小凳221.png", {40, 60, 220, 255}, 16, 16, 0.5f, 0.7f, true},
        {"金辉条纹壁纸 ", "金辉条纹壁纸 .png", {230, 40, 40, 255}, 40, 30, 0.5f, 0.5f, true},
        {"问号?猫", "问号%3F猫.png", {240, 220, 30, 255}, 20, 20, 0.6f, 0.4f, true},
    };
    // Runs once, on the first call. The strict comparison also rejects a repeated file name. It
    // compares files, not sprite names, because the two orders differ: "枫叶小凳221" is a prefix of
    // "枫叶小凳221 (2)" and sorts first as a name, but second once ".png" is added.
    static const bool sorted = [] {
        for (size_t i = 1; i < pictures.size(); ++i)
            if (!(pictures[i - 1].file < pictures[i].file))
                throw std::logic_error("fixture pictures out of order");
        return true;
    }();
    (void)sorted;
    return pictures;
}

std::string pngOf(int width, int height, engine::Rgba8 colour) {
    std::string error;
    auto bytes = engine::encodePng(engine::Image(width, height, colour), &error);
    if (!bytes) throw std::runtime_error("cannot encode a fixture picture: " + error);
    return *bytes;
}

// Both folders exist even when a test writes nothing into them, so such a test sees empty folders,
// not absent ones.
AssetFolders::AssetFolders() {
    std::string error;
    if (!folder_.create("cathouse-pictures", &error)) throw std::runtime_error(error);
    std::filesystem::create_directories(resources());
    std::filesystem::create_directories(streaming());
}

engine::Paths AssetFolders::paths() const {
    engine::Paths p;
    p.resources = resources();
    p.streamingAssets = streaming();
    return p;
}

void AssetFolders::write(const std::filesystem::path& relative, const std::string& bytes) const {
    std::filesystem::path file = root() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps PNG and zip bytes unchanged on platforms that translate line ends; trunc
    // replaces whatever an earlier write left there.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void AssetFolders::writeFolderPictures(bool manifest) const {
    nlohmann::ordered_json pictures = nlohmann::ordered_json::object();
    for (auto& p : fixturePictures()) {
        // u8path reads the name as UTF-8 whatever the platform's narrow encoding is, so the
        // Chinese names reach the disk intact.
        write(std::filesystem::u8path("res/Images/furniture/" + p.file), pngOf(p.width, p.height, p.colour));
        // The file is already written, so this picture is on disk but has no manifest entry, and
        // its name and pivot must come from defaults.
        if (!p.inManifest) continue;
        nlohmann::ordered_json e;
        e["file"] = "Images/furniture/" + p.file;
        e["width"] = p.width;
        e["height"] = p.height;
        e["pivot"] = {p.pivotX, p.pivotY};
        e["pixelsPerUnit"] = 100;
        // The key carries the sprite name and "file" the name on disk. They can differ: "问号?猫" is
        // stored in "问号%3F猫.png".
        pictures["Images/furniture/" + p.name] = std::move(e);
    }
    // Another folder's picture, which the furniture store must leave alone.
    pictures["Images/ui/button"] = {{"file", "Images/ui/button.png"}, {"width", 8}, {"height", 8}};
    if (manifest) {
        nlohmann::ordered_json m;
        m["version"] = 1;
        m["pictures"] = std::move(pictures);
        m["sounds"] = nlohmann::ordered_json::object();
        write("res/AssetManifest.json", m.dump(1));
    }
}

void AssetFolders::packBundle() const {
    std::optional<std::string> manifest;
    // Without a manifest the packer gets nullopt, not an empty string, so a folder written with
    // `manifest` false can be packed too.
    if (std::filesystem::exists(resources() / "AssetManifest.json")) {
        std::ifstream in(resources() / "AssetManifest.json", std::ios::binary);
        manifest = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string error;
    auto packed = bundle::packFurnitureBundle(pictureFolder(), manifest, "Images/furniture", &error);
    if (!packed) throw std::runtime_error("cannot pack the fixture bundle: " + error);
    write("streaming/furnitures", packed->zip);
}

std::unique_ptr<engine::TestGame> makeGame(const engine::Paths& paths) {
    engine::TestGameConfig config;
    config.assets = paths;
    // Must match the offscreen size in Drawing, whose centre pixel is read at (50, 50).
    config.screen = {100, 100};
    return std::make_unique<engine::TestGame>(std::move(config));
}

game::PictureManager& loadStore(engine::TestGame& game, std::optional<game::PictureSource> source) {
    game::PictureManager* store = nullptr;
    game.load([&](engine::Scene& scene) {
        engine::GameObject* camera = scene.createGameObject("Main Camera");
        camera->setTag("MainCamera");
        auto* cam = camera->addComponent<engine::Camera>();
        // At 100 pixels per unit a picture is drawn one to one: the 16 x 16 fixture covers 16 x 16
        // screen pixels.
        cam->setOrthographicSize(0.5f); // 100 pixels a unit on the 100 x 100 screen
        cam->setBackgroundColor(engine::Color::rgba8(0, 0, 0));
        camera->transform().setPosition({0, 0, -10});

        // The scene is not live while it is built, so Awake (which chooses the source) runs
        // after this builder, at activation.
        store = scene.createGameObject("PictureManager")->addComponent<game::PictureManager>();
        // Has to be set here, before activation, because Awake reads it. With no source given, the
        // store makes its own choice.
        if (source) store->setSource(*source);
        scene.createGameObject("Probe")->addComponent<engine::SpriteRenderer>();
    });
    // The scene owns the store, so the reference is good only until the game loads another scene.
    return *store;
}

bool stepUntilReady(engine::TestGame& game, const game::PictureManager& store, int maxFrames) {
    // Headless frames take no real time, while the bundle's worker reads on the wall clock: on a
    // busy machine 600 bare frames can pass before it has read a byte. Each frame that finds the
    // pictures not ready gives the worker a moment; the bound is generous, never a time limit
    // the test asserts.
    for (int i = 0; i < maxFrames && !store.picturesReady(); ++i) {
        // A store that is ready on entry costs no frame. At the default 600 frames the sleeps add
        // up to about 12 seconds at worst.
        game.step();
        if (!store.picturesReady()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return store.picturesReady();
}

Drawing::Drawing(engine::TestGame& game)
    : game_(game) {
    engine::SdlRenderOptions options;
    options.log = &game.log();
    // Both readers are needed: sprites from the folder and sprites from the bundle are drawn by
    // the same backend.
    options.images.resources = &game.storage().resources();
    options.images.bundles = &game.storage().bundles();
    std::string error;
    auto backend = engine::SdlRenderBackend::createOffscreen({100, 100}, options, &error);
    if (!backend) throw std::runtime_error("no offscreen renderer: " + error);
    engine::Graphics::of(game.engine())->setBackend(std::move(backend));
}

engine::Rgba8 Drawing::centreColourOf(const engine::SpritePtr& sprite) {
    engine::GameObject* probe = game_.scene().find("Probe");
    if (!probe) throw std::logic_error("the store scene has no probe");
    // The sprite's pivot lands on the screen centre, so the pivot must lie inside the picture. A
    // 32 pixel wide picture with pivot x 0.25 reaches 8 pixels left and 24 right of it, and being
    // one solid colour it gives the same answer at any covered pixel.
    probe->getComponent<engine::SpriteRenderer>()->setSprite(sprite);
    engine::Graphics& graphics = *engine::Graphics::of(game_.engine());
    graphics.renderFrame(game_.engine());
    auto image = graphics.backend().capture();
    if (!image) throw std::runtime_error("the renderer captured nothing");
    return image->pixel(50, 50);
}

int Drawing::texturesDecoded() const {
    // The cast holds because the constructor installed an SdlRenderBackend; nothing may replace
    // the backend while a Drawing is in use.
    auto& backend = static_cast<engine::SdlRenderBackend&>(engine::Graphics::of(game_.engine())->backend());
    return backend.stats().texturesLoaded;
}

engine::PixelSize Drawing::drawnSize(const engine::Sprite& sprite) const {
    engine::Rect r = engine::spritePixelRect(sprite, engine::Graphics::of(game_.engine())->textureInfo());
    return {int(r.width), int(r.height)};
}

} // namespace picture_test
