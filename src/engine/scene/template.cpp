/*
 * Opens a build on the current world and ends it, comparing counts of uncaught exceptions to tell
 * success from unwinding.
 */
#include "engine/scene/template.h"

#include <exception>

#include "engine/scene/world.h"

namespace engine {

BuildScope::BuildScope() : exceptionsAtStart_(std::uncaught_exceptions()) { World::Current().BeginBuild(); }

BuildScope::~BuildScope() noexcept(false) {
    World::Current().EndBuild(/*succeeded=*/std::uncaught_exceptions() == exceptionsAtStart_);
}

}  // namespace engine
