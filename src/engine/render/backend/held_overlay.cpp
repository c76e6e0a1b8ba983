#include "engine/render/backend/held_overlay.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Fewer are drawn anew for less than a picture costs.
constexpr std::size_t kFewestHeldTriangles = 256;
// A triangle is painted into a picture once it has been drawn alike in this many frames after the first; one that
// changes every other frame would have it painted anew each time.
constexpr std::uint8_t kSettlingFrames = 2;

std::uint64_t RevisionOf(const DrawList::Batch& batch) {
    return batch.style.texture ? batch.style.texture->Revision() : 0;
}

bool IsRedrawn(const DrawList::Batch& batch, std::span<const Texture* const> redrawn) {
    return batch.style.texture && std::ranges::find(redrawn, batch.style.texture.get()) != redrawn.end();
}

// The whole pixels that a run's triangles reach, in shares of the screen: left, bottom, right, top.
Vec4 AreaOf(const DrawList& overlay, HeldOverlay::Run run) {
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Vec2 least = screen;
    Vec2 most(0.0f);
    for (std::size_t i = run.first * 3; i < run.end * 3; ++i) {
        const Vec2 corner(overlay.Vertices()[overlay.Indices()[i]].position);
        least = glm::min(least, corner);
        most = glm::max(most, corner);
    }
    least = glm::clamp(glm::floor(least), Vec2(0.0f), screen);
    most = glm::clamp(glm::ceil(most), least, screen);
    return Vec4(least / screen, most / screen);
}

std::size_t Covered(std::span<const HeldOverlay::Run> runs) {
    std::size_t triangles = 0;
    for (const auto& run : runs) triangles += run.Size();
    return triangles;
}

}  // namespace

HeldOverlay::HeldOverlay(Painter& painter) : painter_(painter), wholeTarget_(WholeTargetQuad()) {
    show_.doubleSided = true;
}

void HeldOverlay::PaintSettled(const Mat4& toClip) {
    FitScreen();
    if (settled_.empty()) return;
    painter_.Load(last_, toClip);
    for (std::size_t p = 0; p < pictures_.size(); ++p) {
        p < settled_.size() ? Paint(pictures_[p], last_, settled_[p]) : void(pictures_[p].run = {});
    }
    settled_.clear();
}

void HeldOverlay::Take(const DrawList& overlay, std::span<const Texture* const> redrawn) {
    Age(overlay, redrawn);
    std::size_t held = 0;
    for (Picture& picture : pictures_) {
        picture.run = Moved(picture.run);
        held += picture.run.Size();
    }

    settled_ = SettledRuns();
    if (Covered(settled_) < held + kFewestHeldTriangles) settled_.clear();
    last_ = overlay;
    lastRevisions_.clear();
    for (const DrawList::Batch& batch : overlay.Batches()) lastRevisions_.push_back(RevisionOf(batch));
}

// A triangle is alike when the last overlay drew the same one, at the same place in a batch of the same style and
// place in its order, and its texture has not changed since. Batches before it may have grown or shrunk.
void HeldOverlay::Age(const DrawList& overlay, std::span<const Texture* const> redrawn) {
    const auto corner = [](const DrawList& list, std::size_t index) { return list.Vertices()[list.Indices()[index]]; };
    std::vector<std::uint8_t> lastAges(overlay.Indices().size() / 3, 0);
    std::swap(ages_, lastAges);
    nowAt_.assign(lastAges.size(), kGone);
    const std::span<const DrawList::Batch> batches = overlay.Batches();
    const std::span<const DrawList::Batch> lastBatches = last_.Batches();
    for (std::size_t b = 0; b < std::min(batches.size(), lastBatches.size()); ++b) {
        const DrawList::Batch& batch = batches[b];
        const DrawList::Batch& lastBatch = lastBatches[b];
        if (batch.style != lastBatch.style || RevisionOf(batch) != lastRevisions_[b] || IsRedrawn(batch, redrawn))
            continue;
        for (std::uint32_t i = 0; i + 2 < std::min(batch.indexCount, lastBatch.indexCount); i += 3) {
            const std::size_t at = batch.firstIndex + i;
            const std::size_t lastAt = lastBatch.firstIndex + i;
            const bool unchanged = corner(overlay, at) == corner(last_, lastAt) &&
                                   corner(overlay, at + 1) == corner(last_, lastAt + 1) &&
                                   corner(overlay, at + 2) == corner(last_, lastAt + 2);
            if (!unchanged) continue;
            ages_[at / 3] = static_cast<std::uint8_t>(std::min(lastAges[lastAt / 3], kSettlingFrames) + 1);
            nowAt_[lastAt / 3] = static_cast<std::uint32_t>(at / 3);
        }
    }
}

// Where a run of the last overlay's triangles is in this one, if all are alike and still in one piece; else empty.
HeldOverlay::Run HeldOverlay::Moved(Run run) const {
    if (run.Size() == 0 || run.end > nowAt_.size() || nowAt_[run.first] == kGone) return {};
    const std::uint32_t first = nowAt_[run.first];
    for (std::size_t t = run.first; t < run.end; ++t) {
        if (nowAt_[t] != first + (t - run.first)) return {};
    }
    return {first, first + run.Size()};
}

// The longest that are worth a picture, as many as there are pictures, in the order drawn.
std::vector<HeldOverlay::Run> HeldOverlay::SettledRuns() const {
    const auto settled = [this](std::size_t triangle) { return ages_[triangle] >= kSettlingFrames; };
    std::vector<Run> runs;
    for (std::size_t t = 0; t < ages_.size();) {
        const std::size_t first = t;
        while (t < ages_.size() && settled(t)) ++t;
        if (t - first >= kFewestHeldTriangles) runs.push_back({first, t});
        while (t < ages_.size() && !settled(t)) ++t;
    }
    std::ranges::sort(runs, std::greater{}, &Run::Size);
    runs.resize(std::min(runs.size(), pictures_.size()));
    std::ranges::sort(runs, {}, &Run::first);
    return runs;
}

void HeldOverlay::Draw(const DrawList& overlay, const Mat4& toClip) {
    painter_.Load(overlay, toClip);
    std::size_t drawn = 0;
    for (const Picture& picture : pictures_) {
        if (picture.run.Size() == 0) continue;
        DrawTriangles(overlay, {drawn, picture.run.first});
        Show(picture);
        drawn = picture.run.end;
    }
    DrawTriangles(overlay, {drawn, overlay.Indices().size() / 3});
}

// The pictures are made with the device's first frame, and again only when the screen changes size. Each is shown
// once there, empty, so that the driver has compiled all that showing one takes before a picture is needed.
void HeldOverlay::FitScreen() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    for (Picture& picture : pictures_) {
        if (picture.texture && picture.texture->Width() == width && picture.texture->Height() == height) continue;
        picture.texture = Texture::Blank(width, height);
        picture.run = {};
        settled_.clear();
        gl::DrawInto(picture.framebuffer, painter_.store.Bind(*picture.texture));
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 1, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Show(picture);
    }
}

// The overlay must be loaded.
void HeldOverlay::Paint(Picture& picture, const DrawList& overlay, Run run) {
    gl::DrawInto(picture.framebuffer, painter_.store.Bind(*picture.texture));
    glViewport(0, 0, picture.texture->Width(), picture.texture->Height());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawTriangles(overlay, run);
    picture.run = run;
    picture.area = AreaOf(overlay, run);
}

void HeldOverlay::Show(const Picture& picture) {
    show_.texture = picture.texture;
    show_.SetVector("_Area", picture.area);
    glEnable(GL_BLEND);
    painter_.Draw({.mesh = wholeTarget_.get()}, show_);
}

// The overlay must be loaded.
void HeldOverlay::DrawTriangles(const DrawList& overlay, Run run) {
    for (DrawList::Batch batch : overlay.Batches()) {
        const std::size_t first = std::max<std::size_t>(batch.firstIndex, run.first * 3);
        const std::size_t end = std::min<std::size_t>(batch.firstIndex + batch.indexCount, run.end * 3);
        if (first >= end) continue;
        batch.firstIndex = static_cast<std::uint32_t>(first);
        batch.indexCount = static_cast<std::uint32_t>(end - first);
        painter_.Draw(batch);
    }
}

}  // namespace engine
