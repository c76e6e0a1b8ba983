#pragma once

#include <vector>

#include "engine/render/resource.h"
#include "kit/prelude.h"

struct Spectators {
    Handle<Object> Spectator;
    // Two cheering faces, then two disappointed ones.
    std::vector<MaterialPtr> Emotions;
};

// Changes the faces of a crowd: its children named "Active Emotions <kind>", the kind being one digit.
class SentimentHandler : public Component {
public:
    std::vector<Spectators> spectators;
    std::vector<Handle<Object>> spectatorGO;

    void Cheering();
    void Dissapointed();

protected:
    void OnFirstFrame() override;

private:
    void ShowEmotions(float first);
    MaterialPtr EmotionOf(const Object& face, size_t emotion) const;
};
