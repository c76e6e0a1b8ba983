/*
 * Times frames with a ring of four queries and reads each only once its result is ready. Both
 * counters only grow, and their difference is the number of queries still under way.
 */
#include "engine/render/backend/gpu_timer.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kExtension = "GL_EXT_disjoint_timer_query";
constexpr GLenum kTimeElapsed = 0x88BF;
constexpr GLenum kClockWasDisturbed = 0x8FBB;
constexpr double kNanosecondsPerMillisecond = 1e6;

}  // namespace

GpuTimer::GpuTimer() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    supported_ = extensions.find(kExtension) != std::string_view::npos;
}

void GpuTimer::BeginFrame() {
    CollectFinished();
    // With 6 begun and 2 collected, all four queries are waiting, so this frame goes untimed.
    timing_ = supported_ && begun_ - collected_ < queries_.size();
    if (timing_) glBeginQuery(kTimeElapsed, queries_[begun_++ % queries_.size()]);
}

void GpuTimer::EndFrame() {
    if (timing_) glEndQuery(kTimeElapsed);
}

void GpuTimer::CollectFinished() {
    for (; collected_ < begun_; ++collected_) {
        const GLuint query = queries_[collected_ % queries_.size()];
        GLuint finished = GL_FALSE;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT_AVAILABLE, &finished);
        // Queries finish in the order they were begun, so the later ones need no look.
        if (!finished) return;
        GLuint nanoseconds = 0;
        GLint disturbed = GL_FALSE;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &nanoseconds);
        glGetIntegerv(kClockWasDisturbed, &disturbed);
        // After a disturbance the result means nothing, and the previous time stands.
        if (!disturbed) milliseconds_ = nanoseconds / kNanosecondsPerMillisecond;
    }
}

}  // namespace engine
