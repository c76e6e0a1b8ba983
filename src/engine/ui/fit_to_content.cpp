#include "engine/ui/fit_to_content.h"

namespace engine {

void FitToContent::Arrange() {
    Self().Each<Measurable>([this](const Measurable& content) {
        Vec2 size = Area().Size();
        if (fitWidth) size.x = std::clamp(content.PreferredWidth(), minSize.x, maxSize.x);
        if (fitHeight) size.y = std::clamp(content.PreferredHeight(size.x), minSize.y, maxSize.y);
        Area().SetSize(size);
    });
    // A stack that stretches this one still measures its content.
    InvalidateParentOf(Self());
}

}  // namespace engine
