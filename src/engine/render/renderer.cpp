/*
 * Gives a renderer a material it can change alone, and tells the queue before each submission
 * whether to skip culling.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/render_queue.h"

namespace engine {

Material& Renderer::OwnMaterial() {
    ENSURE(material, "the renderer has no material");
    if (material.use_count() > 1) material = material->Clone();
    return *material;
}

void Renderer::SubmitTo(RenderQueue& queue) {
    // The exchange yields the old flag, so this is true on the first submission, and on each one
    // while not live.
    queue.preparing = !std::exchange(prepared_, true) || !IsLive();
    queue.holdsNew |= queue.preparing;
    Submit(queue);
}

}  // namespace engine
