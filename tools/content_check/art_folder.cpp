/*
 * Walks an art folder in sorted order and gathers problems with their paths instead of stopping at
 * the first. FolderChecker builds up one report: CheckEntry tells paths apart by kind, sends SVG
 * text through CheckSvg and then, if that found nothing, CheckRaster, and hands JSON to
 * CheckSettings. That method compares the settings with the size declared by the SVG of the same
 * name. CheckArtFolder makes a fresh checker for each call, and Describe turns a finding into a
 * line for printing.
 */
#include "tools/content_check/art_folder.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/content_check/raster_check.h"
#include "tools/content_check/sprite_settings.h"
#include "tools/content_check/svg_check.h"
#include "tools/content_check/svg_size.h"
#include "tools/content_check/xml_document.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;

// Nothing means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps line endings as they are on disk.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// A dot is refused too, so "a.b.svg", whose stem is "a.b", fails.
bool IsArtName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

class FolderChecker {
public:
    FolderChecker(const fs::path& folder, const Palette& palette, const fs::path& renderTo)
        : _folder(folder), _palette(palette), _renderTo(renderTo) {}

    ArtFolderReport Check() {
        std::error_code error;
        // The error_code overload reports a failure as false instead of throwing. A plain file
        // given as the folder ends up here as well.
        if (!fs::is_directory(_folder, error)) {
            Add(_folder, {0, "no such folder"});
            return std::move(_report);
        }
        // Directory iteration has no fixed order. Collecting the paths and sorting them gives the
        // same report order on every run.
        std::vector<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(_folder, error)) {
            entries.push_back(entry.path());
        }
        if (error) Add(_folder, {0, "cannot list it: " + error.message()});
        std::sort(entries.begin(), entries.end());
        for (const fs::path& path : entries)
            CheckEntry(path);
        // Moves the report out, so a checker is good for one Check only.
        return std::move(_report);
    }

private:
    void Add(const fs::path& file, Finding finding) {
        _report.findings.push_back({file, std::move(finding)});
    }
    void AddAll(const fs::path& file, const std::vector<Finding>& findings) {
        for (const Finding& finding : findings)
            Add(file, finding);
    }

    void CheckEntry(const fs::path& path) {
        if (fs::is_directory(path)) {
            if (!IsArtName(path.filename().string())) {
                Add(path, {0, "folder names are lowercase letters, digits and underscores"});
            }
            return;
        }
        const std::string extension = path.extension().string();
        // Comes before the name rule, which the capitals would break. A README is not counted as a
        // checked file.
        if (path.filename() == "README.md") return;
        if (extension != ".svg" && extension != ".json") {
            return Add(path, {0,
                              "only .svg art, .json sprite settings and README.md belong "
                              "in the art folder"});
        }
        // A bad name does not end the check: the contents are still read, so one run reports both
        // kinds of problem.
        if (!IsArtName(path.stem().string())) {
            Add(path,
                {0, "file names are lowercase letters, digits and underscores, then " + extension});
        }
        const auto text = ReadText(path);
        if (!text) return Add(path, {0, "cannot be read"});
        ++_report.filesChecked;
        if (extension == ".svg") {
            const auto findings = CheckSvg(*text, _palette);
            AddAll(path, findings);
            // Only art in the subset is drawn: SDL2_image leaks when it fails on sizeless SVG.
            if (findings.empty()) AddAll(path, CheckRaster(*text, RenderPath(path)));
        } else {
            CheckSettings(path, *text);
        }
    }

    void CheckSettings(const fs::path& path, const std::string& json) {
        // The art must lie beside its settings: star.json needs star.svg in the same folder.
        fs::path art = path;
        art.replace_extension(".svg");
        const auto svg = ReadText(art);
        if (!svg) {
            return Add(path,
                       {0, "settings for art that does not exist: " + art.filename().string()});
        }
        const XmlDocument document = ParseXml(*svg);
        // An SVG that does not parse has no root and so no size. The settings are still checked,
        // and the SVG gets its own findings when its path comes up.
        const auto size = document.root ? DeclaredSize(*document.root) : std::nullopt;
        AddAll(path, CheckSpriteSettings(json, size));
    }

    fs::path RenderPath(const fs::path& svg) const {
        if (_renderTo.empty()) return {};
        // With folder art and target out, art/ui/star.svg becomes out/ui/star.png.
        fs::path png = _renderTo / fs::relative(svg, _folder);
        png.replace_extension(".png");
        return png;
    }

    // These are references, so the caller's objects must outlive the checker. CheckArtFolder
    // creates and uses it within one expression.
    const fs::path& _folder;
    const Palette& _palette;
    const fs::path& _renderTo;
    ArtFolderReport _report;
};

}  // namespace

ArtFolderReport CheckArtFolder(const fs::path& folder, const Palette& palette,
                               const fs::path& renderTo) {
    return FolderChecker(folder, palette, renderTo).Check();
}

std::string Describe(const FileFinding& finding) {
    std::string text = finding.file.string();
    if (finding.finding.line > 0) text += ":" + std::to_string(finding.finding.line);
    return text + ": " + finding.finding.message;
}

}  // namespace content_check
