/*
 * Collects a crowd's faces on the first frame, then on a cheer or a disappointment gives them
 * random materials of that mood, taken from the set that the digit in each face's name points to.
 */
#include "match/decor/sentiment_handler.h"

#include "engine/render/renderer.h"

namespace {

constexpr std::string_view kFacePrefix = "Active Emotions";
constexpr size_t kKindDigitAt = kFacePrefix.size() + 1;
constexpr float kFirstCheering = 0.0f;
constexpr float kFirstDisappointed = 2.0f;
constexpr float kEmotionSpread = 1.9f;

}  // namespace

void SentimentHandler::OnFirstFrame() {
    for (Object* child : Self().Children()) {
        if (child->name.starts_with(kFacePrefix)) spectatorGO.push_back(child);
    }
}

void SentimentHandler::Cheering() { ShowEmotions(kFirstCheering); }

void SentimentHandler::Dissapointed() { ShowEmotions(kFirstDisappointed); }

void SentimentHandler::ShowEmotions(float first) {
    for (const Handle<Object> face : spectatorGO) {
        if (!face) continue;
        // The cast drops the fraction: 0 to 1.9 gives 0 or 1, and 2 to 3.9 gives 2 or 3, so a draw
        // cannot spill into the other mood.
        const auto emotion = static_cast<size_t>(Random::Decor().Range(first, first + kEmotionSpread));
        const MaterialPtr material = EmotionOf(*face, emotion);
        const Handle<Renderer> renderer = face->Get<Renderer>();
        if (material && renderer) {
            renderer->material = material;
        } else {
            Log::Error("{} cannot show emotion {}", face->Path(), emotion);
        }
    }
}

MaterialPtr SentimentHandler::EmotionOf(const Object& face, size_t emotion) const {
    if (face.name.size() <= kKindDigitAt) return nullptr;
    // For "Active Emotions 2" this reads index 16 and gives 2. A character below '0' turns
    // negative and wraps to a huge size_t, which the bounds check below also rejects.
    const auto kind = static_cast<size_t>(face.name[kKindDigitAt] - '0');
    if (kind >= spectators.size() || emotion >= spectators[kind].Emotions.size()) return nullptr;
    return spectators[kind].Emotions[emotion];
}
