/*
 * Turns the furniture catalogue's JSON into entries, then draws the pictures they name into the
 * resource folder and, on request, into a zip bundle. loadCatalogue gives each usable entry its
 * colour variant, and drawCatalogue takes the resulting list. Drawing runs in stages: a job list
 * is built on one thread, worker threads fill in each job's result, and the calling thread hands
 * those results to the AssetWriter in list order. The name map built in that last pass then
 * decides which old files are deleted and is written both beside the pictures and into the bundle.
 */
#include "FurnitureCatalogue.h"

#include "FileWriters.h"
#include "FurnitureArt.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace artgen {
namespace {

// A missing key, a non-array or fewer than two elements gives (0, 0, 0), and a two-element array
// leaves z at 0. An element that isn't a number makes get throw, which costs the caller that whole
// entry.
Vec3f vec3(const nlohmann::json& j, const char* key) {
    Vec3f v;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2) return v;
    v.x = (*it)[0].get<float>();
    v.y = (*it)[1].get<float>();
    if (it->size() > 2) v.z = (*it)[2].get<float>();
    return v;
}

// A value of another type, such as a number or null, counts as absent and gives an empty string
// instead of throwing.
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// `error` is written only on failure and isn't cleared on success, so a caller should pass it in
// empty: an empty list with no error means the array held no usable entry.
std::vector<CatalogueEntry> loadCatalogue(const std::filesystem::path& file, std::string* error,
                                          std::vector<std::string>* warnings) {
    std::vector<CatalogueEntry> out;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open the furniture catalogue '" + file.string() + "'";
        return out;
    }
    // The false argument turns parse exceptions off, so broken JSON comes back as a discarded
    // value and is reported below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        if (error) *error = "the furniture catalogue '" + file.string() + "' is not a JSON array";
        return out;
    }
    auto warn = [&](const std::string& line) {
        if (warnings) warnings->push_back(line);
    };
    std::map<std::string, int> sharedNames;
    for (size_t index = 0; index < doc.size(); ++index) {
        const auto& j = doc[index];
        std::string where = "catalogue entry " + std::to_string(index + 1);
        // The try sits inside the loop so that an exception drops one entry and the next is still
        // read.
        try {
            if (!j.is_object()) throw std::runtime_error("not an object");
            CatalogueEntry e;
            e.picName = text(j, "picName");
            if (e.picName.empty()) throw std::runtime_error("no picName");
            where += " ('" + e.picName + "')";
            e.textName = text(j, "textName");
            e.type0 = text(j, "type0");
            e.type1 = text(j, "type1");
            e.picName0 = text(j, "picName0");
            e.picName1 = text(j, "picName1");
            e.picName2 = text(j, "picName2");
            e.offset = vec3(j, "offset");
            e.offset1 = vec3(j, "offset1");
            e.offset2 = vec3(j, "offset2");
            // The default covers only a missing key; a width of the wrong type, such as a string,
            // throws and drops the entry.
            e.width = j.value("width", 1);
            e.height = j.value("height", 1);
            e.tableHeight = j.value("tableHeight", 0.0f);
            e.lightColor = text(j, "lightColor");
            // The warning is built before clamping so that it shows the catalogue's own numbers:
            // 20x0 is reported as such and then drawn as 16x1.
            if (e.width < 1 || e.width > 16 || e.height < 1 || e.height > 16) {
                warn(where + ": footprint " + std::to_string(e.width) + "x" + std::to_string(e.height) +
                     " is drawn clamped to 1 .. 16 cells");
                e.width = std::clamp(e.width, 1, 16);
                e.height = std::clamp(e.height, 1, 16);
            }
            // Entries sharing a display name are colour or size variants of one piece.
            e.variant = sharedNames[e.textName]++;
            out.push_back(std::move(e));
        } catch (const std::exception& ex) {
            warn(where + " is malformed and has no picture: " + ex.what());
        }
    }
    return out;
}

// `ok` turns false when names.json or the bundle can't be written, with the reason in `log`; a
// failed name map doesn't stop the bundle from being tried.
FurnitureOutput drawCatalogue(const std::vector<CatalogueEntry>& entries, AssetWriter& out,
                              const std::filesystem::path& streamingAssets, std::ostream& log, bool sheet) {
    FurnitureOutput result;
    // Every picture the catalogue names, once each, in catalogue order (a name given twice is drawn
    // for its first entry).
    struct Job {
        std::string name;
        FurnitureRequest request;
        bool sheet = false;
        // Filled by the workers:
        std::string png;
        int width = 0, height = 0;
        Pivot pivot;
        float pixelsPerUnit = 100.0f;
        Canvas thumbnail;
    };
    std::vector<Job> jobs;
    std::set<std::string> queued;
    auto queue = [&](const CatalogueEntry& e, const std::string& name, FurnitureLayer layer, Vec3f offset,
                     bool sheet) {
        // insert reports false for a name already queued, so the first request fixes that
        // picture's layer, offset and footprint.
        if (name.empty() || !queued.insert(name).second) return;
        Job job;
        job.name = name;
        FurnitureRequest& r = job.request;
        r.key = name;
        r.type0 = e.type0;
        r.type1 = e.type1;
        r.width = e.width;
        r.height = e.height;
        r.variant = e.variant;
        r.offsetX = offset.x;
        r.offsetY = offset.y;
        r.tableHeight = e.tableHeight;
        r.lightColor = e.lightColor;
        r.layer = layer;
        job.sheet = sheet;
        jobs.push_back(std::move(job));
    };
    for (auto& e : entries) {
        bool litter = e.type1 == "toilet";
        bool window = e.type0 == "furnitureOnWall";
        // The main picture goes first, so a layer name equal to picName adds no second job. Only
        // this call passes `sheet` on, which keeps layer pictures off the contact sheet.
        queue(e, e.picName, FurnitureLayer::Whole, e.offset, sheet);
        queue(e, e.picName0, litter ? FurnitureLayer::Upper : FurnitureLayer::Whole, e.offset, false);
        queue(e, e.picName1, litter ? FurnitureLayer::Lower : FurnitureLayer::Whole, e.offset1, false);
        queue(e, e.picName2, window ? FurnitureLayer::Mask : FurnitureLayer::Whole, e.offset2, false);
    }
    // Drawing and encoding are pure, so they run on every core; files are written afterwards, in
    // order, so the output does not depend on the threads.
    std::atomic<size_t> next{0};
    auto work = [&] {
        // next++ hands each index to exactly one thread, so a job is written by a single worker
        // and needs no lock. The job list must not grow while workers run, since they hold
        // references into it.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            FurniturePicture pic = drawFurniture(job.request);
            job.png = encodePng(pic.canvas);
            job.width = pic.canvas.width();
            job.height = pic.canvas.height();
            job.pivot = pic.pivot;
            job.pixelsPerUnit = pic.pixelsPerUnit;
            if (job.sheet) job.thumbnail = thumbnailOf(pic.canvas, 160);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp then leaves one
    // thread, the caller.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread runs work() too: a count of 8 makes 7 extra threads.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // Joining makes every job's result complete and visible before it is read below.
    for (auto& t : pool)
        t.join();

    out.clearKept();
    out.keepBytes(true);
    nlohmann::ordered_json names = nlohmann::ordered_json::object();
    for (auto& job : jobs) {
        const PictureRecord& rec = out.encodedPicture("Images/furniture/" + job.name, job.width, job.height,
                                                      std::move(job.png), job.pivot, job.pixelsPerUnit);
        // An ordered object keeps insertion order, so names.json lists pictures in catalogue
        // order. Values are file names without the folder prefix, the form the cleanup compares
        // with.
        names[job.name] = rec.file.substr(std::string("Images/furniture/").size());
        if (job.sheet) result.sheet.push_back({job.name, std::move(job.thumbnail)});
    }
    out.keepBytes(false);
    // Pictures of names the catalogue no longer has are removed, so the folder holds what the bundle holds.
    std::set<std::string> current{"names.json"};
    for (auto& [name, file] : names.items())
        current.insert(file.get<std::string>());
    std::error_code ec;
    // The cleanup looks only at regular files directly in this folder, and its filesystem errors
    // land in `ec` without affecting the result.
    auto folder = out.root() / "Images/furniture";
    if (std::filesystem::is_directory(folder, ec))
        for (auto& f : std::filesystem::directory_iterator(folder, ec))
            if (f.is_regular_file() && !current.count(f.path().filename().string()))
                std::filesystem::remove(f.path(), ec);
    std::string nameMap = names.dump(1) + "\n";
    std::string error;
    if (!writeFile(out.root() / "Images/furniture/names.json", nameMap, &error)) {
        log << "artgen: " << error << "\n";
        result.ok = false;
    }
    if (!streamingAssets.empty()) {
        // The bundle holds the same files as the folder, by the same names, plus the name map, so a
        // key with trailing blanks is found exactly as written.
        std::vector<ZipEntry> zip;
        for (auto& [path, bytes] : out.keptBytes())
            zip.push_back(
                {AssetWriter::fileNameFor(path.substr(std::string("Images/furniture/").size())) + ".png",
                 bytes});
        zip.push_back({"names.json", nameMap});
        if (!writeFile(streamingAssets / "furnitures.zip", encodeZip(zip), &error)) {
            log << "artgen: " << error << "\n";
            result.ok = false;
        }
    }
    out.clearKept();
    return result;
}

} // namespace artgen
