/*
 * Turns canvases and sample buffers into PNG and WAV files under one root folder and keeps a
 * record of each for a closing JSON manifest. A canvas is encoded and then takes the same path as
 * ready-made PNG bytes, so both end in one list of records. A failed write doesn't stop the run or
 * drop the record: its message joins an error list that the caller has to read. The manifest must
 * come last, since it lists what was added before it.
 */
#include "AssetWriter.h"

#include "FileWriters.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace artgen {

std::string AssetWriter::fileNameFor(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        // The percent sign is escaped too, so that two paths can't share a file: a:b becomes
        // a%3Ab, while a literal a%3Ab becomes a%253Ab. A slash passes through and makes
        // subfolders.
        bool bad = c < 0x20 || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                   c == '>' || c == '|' || c == '%';
        if (bad) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out.push_back(char(c));
        }
    }
    return out;
}

const PictureRecord& AssetWriter::picture(const std::string& path, const Canvas& canvas, Pivot pivot,
                                          float pixelsPerUnit, std::array<int, 4> border) {
    // Pictures that come in through encodedPicture directly get no thumbnail, as there is no
    // canvas to shrink there.
    if (thumbnailCell_ > 0) thumbnails_.push_back({path, thumbnailOf(canvas, thumbnailCell_)});
    return encodedPicture(path, canvas.width(), canvas.height(), encodePng(canvas), pivot, pixelsPerUnit,
                          border);
}

const PictureRecord& AssetWriter::encodedPicture(const std::string& path, int width, int height,
                                                 std::string bytes, Pivot pivot, float pixelsPerUnit,
                                                 std::array<int, 4> border) {
    PictureRecord r;
    r.path = path;
    r.file = fileNameFor(path) + ".png";
    r.width = width;
    r.height = height;
    r.pivot = pivot;
    r.pixelsPerUnit = pixelsPerUnit;
    r.border = border;
    std::string error;
    if (!writeFile(root_ / std::filesystem::u8path(r.file), bytes, &error)) errors_.push_back(error);
    if (keepBytes_) kept_.emplace_back(path, std::move(bytes));
    pictures_.push_back(std::move(r));
    // The reference points into the vector, so adding another picture may leave it dangling.
    return pictures_.back();
}

const SoundRecord& AssetWriter::sound(const std::string& path, const std::vector<float>& samples,
                                      int sampleRate, bool loop) {
    SoundRecord r;
    r.path = path;
    r.file = fileNameFor(path) + ".wav";
    r.sampleRate = sampleRate;
    r.samples = int(samples.size());
    r.loop = loop;
    std::string error;
    if (!writeFile(root_ / std::filesystem::u8path(r.file), encodeWav(samples, sampleRate), &error))
        errors_.push_back(error);
    sounds_.push_back(std::move(r));
    return sounds_.back();
}

bool AssetWriter::writeManifest(const std::string& file) {
    using nlohmann::ordered_json;
    ordered_json pics = ordered_json::object();
    for (auto& p : pictures_) {
        ordered_json e;
        e["file"] = p.file;
        e["width"] = p.width;
        e["height"] = p.height;
        e["pivot"] = {p.pivot.x, p.pivot.y};
        e["pixelsPerUnit"] = p.pixelsPerUnit;
        if (p.border != std::array<int, 4>{0, 0, 0, 0}) e["border"] = p.border;
        // A path added twice keeps its first place in the manifest but takes the values of the
        // later record.
        pics[p.path] = std::move(e);
    }
    ordered_json snds = ordered_json::object();
    for (auto& s : sounds_) {
        ordered_json e;
        e["file"] = s.file;
        e["sampleRate"] = s.sampleRate;
        e["samples"] = s.samples;
        // Dividing as double matters: 22050 samples at 44100 per second give 0.5, where int would
        // give 0.
        e["seconds"] = double(s.samples) / double(s.sampleRate);
        e["loop"] = s.loop;
        snds[s.path] = std::move(e);
    }
    ordered_json m;
    m["version"] = 1;
    m["pictures"] = std::move(pics);
    m["sounds"] = std::move(snds);
    std::string error;
    if (!writeFile(root_ / file, m.dump(1) + "\n", &error)) {
        errors_.push_back(error);
        return false;
    }
    return true;
}

} // namespace artgen
