/*
 * Turns the analytics lines sent while it lives back into data nodes, so that a test can look up
 * their fields.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "services/publisher/analytics.h"

// Collects the analytics events sent during its life, in this run.
class AnalyticsLog : public engine::Tracked {
public:
    AnalyticsLog() {
        services::Analytics::OnSent().Subscribe(
            this, [this](const std::string& line) { events.push_back(engine::DataNode::Parse(line, "analytics")); });
    }

    std::vector<engine::DataNode> Named(std::string_view name) const {
        // Filters a copy, so the log stays whole; an unknown name gives an empty list.
        std::vector<engine::DataNode> found = events;
        std::erase_if(found,
                      [name](const engine::DataNode& event) { return event["event"].As<std::string>() != name; });
        return found;
    }

    std::vector<engine::DataNode> events;
};
