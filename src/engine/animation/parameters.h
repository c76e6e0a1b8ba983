#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values through which game code steers a state machine. Bools and triggers are 0 or 1.
class AnimationParameters {
public:
    static constexpr int kNone = -1;

    enum class Type { Float, Int, Bool, Trigger };

    // Blends follow a float with a lag of `easing` seconds, so that a sudden change does not jerk the pose.
    void Declare(std::string name, Type type, float value, float easing);
    int Find(std::string_view name) const;

    bool IsTrigger(int index) const { return entries_[index].type == Type::Trigger; }
    float Value(int index) const { return entries_[index].value; }
    float Eased(int index) const { return entries_[index].easing > 0.0f ? entries_[index].eased : Value(index); }
    void Set(int index, float value) { entries_[index].value = value; }
    void Ease(float seconds);

private:
    struct Entry {
        std::string name;
        Type type;
        float value;
        float eased;
        float easing;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
