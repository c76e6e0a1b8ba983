/*
 * Finds the face and glyph for a character by trying the faces listed in fonts.json in order.
 * FaceChain remembers each answer and forgets them all when the localization revision moves on,
 * because the current language decides which face goes first for ideographs. Each ListedFace opens
 * its font file at the first search that reaches it.
 */
#include "engine/text/font.h"

#include <optional>
#include <unordered_map>

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/text/font_face.h"
#include "engine/text/localization.h"
#include "engine/text/script.h"

namespace engine {
namespace {

constexpr char32_t kStandIn = U'?';

class ListedFace {
public:
    ListedFace(const DataNode& entry, std::vector<std::string> folders)
        : folders_(std::move(folders)),
          file_(entry["file"].As<std::string>()),
          thicken_(entry.Get("thicken", 0.0f)),
          ideographsOf_(entry.Get("ideographsOf", std::vector<std::string>())) {}

    bool ClaimsIdeographsOf(const std::string& language) const { return std::ranges::count(ideographsOf_, language); }

    // `tried_` is set before opening, so a font that is not installed is looked for, and logged,
    // only once. After that the face simply has no glyphs.
    std::optional<Glyph> Find(char32_t character) {
        if (!std::exchange(tried_, true)) Open();
        const std::uint32_t index = face_ ? face_->GlyphIndex(character) : 0;
        if (index == 0) return {};
        return Glyph{face_.get(), index, face_->Advance(index)};
    }

private:
    // The first folder with a usable copy of the file wins; an unusable one does not end the
    // search.
    void Open() {
        for (const std::filesystem::path folder : folders_) {
            face_ = FontFace::Open(folder / file_, thicken_);
            if (face_) return;
        }
        Log::Error("The font {} is not installed; see packages.txt", file_);
    }

    std::vector<std::string> folders_;
    std::string file_;
    float thicken_;
    std::vector<std::string> ideographsOf_;
    std::unique_ptr<FontFace> face_;
    bool tried_ = false;
};

class FaceChain {
public:
    FaceChain() {
        const DataNode list = DataNode::LoadAsset("fonts.json");
        const auto folders = list["folders"].As<std::vector<std::string>>();
        for (const DataNode& entry : list["faces"].Items(1)) faces_.emplace_back(entry, folders);
    }

    Glyph Find(char32_t character) {
        // Stores the new revision and compares the old one in a single step. Without the clearing,
        // ideographs would keep the face chosen for the previous language.
        if (std::exchange(revision_, Localization::Revision()) != Localization::Revision()) found_.clear();
        const auto [entry, isNew] = found_.try_emplace(character);
        if (isNew) entry->second = SearchOrStandIn(character);
        return entry->second;
    }

private:
    Glyph SearchOrStandIn(char32_t character) {
        if (const auto glyph = Search(character)) return *glyph;
        Glyph standIn = Search(kStandIn).value_or(Glyph());
        standIn.isStandIn = true;
        return standIn;
    }

    // The first round is for ideographs only and asks just the faces that claim the current
    // language. The second asks all faces in listed order, so a claiming face that lacks the
    // character does not prevent a match elsewhere.
    std::optional<Glyph> Search(char32_t character) {
        for (ListedFace& face : faces_) {
            if (!IsIdeographic(character) || !face.ClaimsIdeographsOf(Localization::CurrentLanguage().code)) continue;
            if (const auto glyph = face.Find(character)) return glyph;
        }
        for (ListedFace& face : faces_) {
            if (const auto glyph = face.Find(character)) return glyph;
        }
        return {};
    }

    std::vector<ListedFace> faces_;
    std::unordered_map<char32_t, Glyph> found_;
    int revision_ = 0;
};

RunStatic<FaceChain> chain;

}  // namespace

Glyph Font::Find(char32_t character) { return chain->Find(character); }

}  // namespace engine
