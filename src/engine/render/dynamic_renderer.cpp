/*
 * Adds the object's own geometry to the queue's flat list, then enters it for sorting by position
 * and order.
 */
#include "engine/render/dynamic_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace engine {

void DynamicRenderer::Submit(RenderQueue& queue) {
    if (queue.preparing) WarmUp(queue.flat);
    if (IsLive()) BuildGeometry(queue.flat, queue.view);
    queue.AddFlat(Self().Position(), sortOrder);
}

}  // namespace engine
