// The story picture book in the real house scene (docs/scripts/story-start.json, two pieces owned):
//   BM_LayOutDiaryFromNothing  小樱's fourteen pieces made from their templates, every piece worked
//                              out from what the player owns, and the frame that lays the page out
//                              and draws it (null renderer): the first opening
//   BM_LayOutDiaryAgain        the same page laid out again over the pieces already made, and its
//                              frame: every later opening
//   BM_StoryPhoto              a purchase's story check with its pop-up photo, and the frame
#include "HouseBench.h"
#include "engine/app/TemporaryFolder.h"
#include "game/core/SaveSlots.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPicBook.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// The house of the story scripts' save, with the story picture book open on its cat list.
struct House {
    engine::TemporaryFolder folder;
    std::unique_ptr<house_bench::HouseGame> game;
    game::MainSceneParts& parts() { return game->parts; }

    House() {
        if (!folder.create("bench-story", nullptr)) throw std::runtime_error("no temporary folder");
        // scripts/bench runs from the repository's root; CATHOUSE_SOURCE_DIR points elsewhere.
        const char* source = std::getenv("CATHOUSE_SOURCE_DIR");
        std::filesystem::path save =
            std::filesystem::path(source ? source : ".") / "docs/scripts/story-start.json";
        if (!std::filesystem::exists(save))
            throw std::runtime_error("docs/scripts/story-start.json is missing");
        std::filesystem::create_directories(game::slotFolderIn(folder.path()));
        std::filesystem::copy_file(save, game::slotFolderIn(folder.path()) / "2024-05-01_11-00-00");
        game = std::make_unique<house_bench::HouseGame>("bench-story", folder.path());
        game->loadHouse();
        frames(3);
        if (!parts().story.book || !parts().story.photo)
            throw std::runtime_error("no story book in the house");
        parts().story.book->open();
        frames(2);
    }
    void frames(int n) { game->frames(n); }
};

void BM_LayOutDiaryFromNothing(benchmark::State& state) {
    House h;
    game::StoryPicBook& book = *h.parts().story.book;
    for (auto _ : state) {
        state.PauseTiming();
        book.clickShit("大招"); // a cat without pieces: every piece goes
        h.frames(1);
        state.ResumeTiming();
        book.clickShit("小樱");
        h.frames(1);
    }
    state.counters["pieces"] = double(book.storyButtons.size());
}
BENCHMARK(BM_LayOutDiaryFromNothing)->Unit(benchmark::kMillisecond);

void BM_LayOutDiaryAgain(benchmark::State& state) {
    House h;
    game::StoryPicBook& book = *h.parts().story.book;
    book.clickShit("小樱");
    h.frames(1);
    for (auto _ : state) {
        book.clickShit("小樱");
        h.frames(1);
    }
    state.counters["pieces"] = double(book.storyButtons.size());
}
BENCHMARK(BM_LayOutDiaryAgain)->Unit(benchmark::kMillisecond);

void BM_StoryPhoto(benchmark::State& state) {
    House h;
    h.parts().story.book->StoryPicBookClose();
    game::StoryManager& photo = *h.parts().story.photo;
    for (auto _ : state) {
        photo.check("小樱_0022_11台灯");
        h.frames(1);
    }
}
BENCHMARK(BM_StoryPhoto)->Unit(benchmark::kMillisecond);

} // namespace
