// Collects the generated pictures and sounds, writes each to the resource folder under its
// resource path ("Images/ui/button_green" becomes Images/ui/button_green.png) and, at the end, the
// manifest that lets the game find them: every picture's pixel size, pivot, density and slicing
// border, every sound's length and rate.
#pragma once

#include "Canvas.h"
#include "ContactSheet.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// A picture's pivot in fractions of its size, x from the left, y from the BOTTOM (as sprites use it).
struct Pivot {
    float x = 0.5f, y = 0.5f;
};

struct PictureRecord {
    std::string path; // resource path without extension, kept exactly
    std::string file; // file under the resource folder
    int width = 0, height = 0;
    Pivot pivot;
    float pixelsPerUnit = 100.0f;
    std::array<int, 4> border{0, 0, 0, 0}; // nine-slice insets: left, bottom, right, top (pixels)
};

struct SoundRecord {
    std::string path;
    std::string file;
    int sampleRate = 0;
    int samples = 0;
    bool loop = false;
};

class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path resourcesDir)
        : root_(std::move(resourcesDir)) {}

    const std::filesystem::path& root() const { return root_; }

    // Encodes and writes a picture; returns its record (also kept for the manifest).
    const PictureRecord& picture(const std::string& path, const Canvas& canvas, Pivot pivot = {},
                                 float pixelsPerUnit = 100.0f, std::array<int, 4> border = {0, 0, 0, 0});
    // The same for a picture already encoded as PNG (drawn on another thread).
    const PictureRecord& encodedPicture(const std::string& path, int width, int height, std::string pngBytes,
                                        Pivot pivot = {}, float pixelsPerUnit = 100.0f,
                                        std::array<int, 4> border = {0, 0, 0, 0});
    const SoundRecord& sound(const std::string& path, const std::vector<float>& samples, int sampleRate,
                             bool loop);

    // The PNG bytes of the last picture written at `path` are also kept when asked, for bundles.
    void keepBytes(bool keep) { keepBytes_ = keep; }
    const std::vector<std::pair<std::string, std::string>>& keptBytes() const { return kept_; }
    void clearKept() { kept_.clear(); }

    // When on, a thumbnail of every picture is kept for a preview sheet (--preview).
    void keepThumbnails(int cell) { thumbnailCell_ = cell; }
    const std::vector<SheetItem>& thumbnails() const { return thumbnails_; }

    const std::vector<PictureRecord>& pictures() const { return pictures_; }
    const std::vector<SoundRecord>& sounds() const { return sounds_; }
    const std::vector<std::string>& errors() const { return errors_; }

    // Writes the manifest (JSON) to `file` under the resource folder.
    bool writeManifest(const std::string& file = "AssetManifest.json");

    // The file name a resource path is stored under: the path itself, with characters that no
    // file system accepts ( \ : * ? " < > | and control characters) spelled as %XX. Blanks stay.
    static std::string fileNameFor(const std::string& path);

private:
    std::filesystem::path root_;
    std::vector<PictureRecord> pictures_;
    std::vector<SoundRecord> sounds_;
    std::vector<std::string> errors_;
    bool keepBytes_ = false;
    std::vector<std::pair<std::string, std::string>> kept_;
    int thumbnailCell_ = 0;
    std::vector<SheetItem> thumbnails_;
};

} // namespace artgen
