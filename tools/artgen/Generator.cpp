/*
 * Runs the requested art and sound steps in a fixed order, all of them feeding one AssetWriter,
 * and turns the outcome into an exit code. Set names are checked first, then the steps draw, then
 * the optional preview sheets, the manifest and the stamp are written. Once drawing has begun,
 * failures are gathered in ok instead of ending the run, so one log can show several problems.
 */
#include "Generator.h"

#include "Art.h"
#include "AssetWriter.h"
#include "ContactSheet.h"
#include "FileWriters.h"
#include "FurnitureCatalogue.h"
#include "RoomPreview.h"

#include <string>
#include <vector>

namespace artgen {

int runGenerator(const GeneratorOptions& options, std::ostream& log) {
    static const std::set<std::string> known{"ui", "scene", "cats", "sounds", "furniture"};
    // Checked before the AssetWriter exists, so a mistyped set name returns 1 with nothing drawn.
    for (auto& set : options.only)
        if (!known.count(set)) {
            log << "artgen: unknown set '" << set << "' (known: ui, scene, cats, sounds, furniture)\n";
            return 1;
        }
    auto wants = [&](const char* set) { return options.only.empty() || options.only.count(set) > 0; };
    AssetWriter out(options.resources);
    bool ok = true;
    // Has to come before the first drawing call, because the preview sheet further down is built
    // from out.thumbnails().
    if (!options.preview.empty()) out.keepThumbnails(200);
    if (wants("ui")) drawInterfaceArt(out);
    if (wants("ui")) drawRewardArt(out);
    if (wants("ui")) drawQuestArt(out);
    if (wants("scene")) drawSceneArt(out);
    if (wants("scene")) drawShopArt(out);
    if (wants("scene")) drawLitterArt(out);
    if (wants("scene")) drawStoryArt(out);
    if (wants("scene")) drawStoryBookArt(out);
    if (wants("scene")) drawComicChapterArt(out);
    if (wants("scene")) drawTutorialArt(out);
    if (wants("scene")) drawJobHuntArt(out);
    if (wants("scene")) drawIntroStoryArt(out);
    if (wants("scene")) drawChapter01Art(out);
    if (wants("scene")) drawChapter02Art(out);
    if (wants("scene")) drawLetterAndDreamArt(out);
    if (wants("scene")) drawMinigameArt(out);
    if (wants("cats")) drawCatArt(out);
    if (wants("cats")) drawCatCareArt(out);
    if (wants("sounds")) synthesiseSounds(out);
    if (wants("furniture")) {
        std::string error;
        std::vector<std::string> warnings;
        auto entries = loadCatalogue(options.catalogue, &error, &warnings);
        for (auto& w : warnings)
            log << "artgen: " << w << "\n";
        // A load error is logged but leaves ok as it was, so the run can still return 0 and write
        // its stamp.
        if (!error.empty()) {
            // Without a catalogue the rest of the art is still useful; the game reports a missing one.
            log << "artgen: " << error << "; no furniture pictures drawn\n";
        } else {
            FurnitureOutput result =
                drawCatalogue(entries, out, options.streamingAssets, log, !options.contactSheet.empty());
            ok = ok && result.ok;
            // The sheet is attempted even when drawCatalogue reported a failure.
            if (!options.contactSheet.empty() &&
                !writeContactSheet(result.sheet, options.contactSheet, &error)) {
                log << "artgen: " << error << "\n";
                ok = false;
            }
        }
    }
    if (!options.preview.empty()) {
        std::string error;
        if (!writeContactSheet(out.thumbnails(), options.preview, &error)) {
            log << "artgen: " << error << "\n";
            ok = false;
        }
    }
    if (!options.roomPreview.empty()) {
        std::string error;
        if (!writeRoomPreview(options.roomPreview, &error)) {
            log << "artgen: " << error << "\n";
            ok = false;
        }
    }
    if (!out.writeManifest()) ok = false;
    // Read after writeManifest, so errors recorded up to that point are logged and make the run
    // return 1.
    for (auto& e : out.errors())
        log << "artgen: " << e << "\n";
    ok = ok && out.errors().empty();
    // Only a run without failures so far gets a stamp, for instance "12 pictures, 3 sounds"; if
    // writing it fails, the run returns 1.
    if (ok && !options.stamp.empty()) {
        std::string error;
        std::string text = std::to_string(out.pictures().size()) + " pictures, " +
                           std::to_string(out.sounds().size()) + " sounds\n";
        if (!writeFile(options.stamp, text, &error)) {
            log << "artgen: " << error << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace artgen
