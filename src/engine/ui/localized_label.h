#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace engine {

class TextLabel;

// Writes a term's translation into the TextLabel of its object: when created, whenever a setter is called, and
// when the language changes, active or not. With no term it leaves the label alone.
class LocalizedLabel final : public Component {
public:
    explicit LocalizedLabel(std::string term = {}) : term_(std::move(term)) {}

    bool upperCase = false;
    // Handlers may rewrite the translation, before its placeholders are filled and it is shown.
    Event<std::string&> OnTranslated;

    // The one beside the label, which is added if there is none.
    static LocalizedLabel& Of(const TextLabel& label);

    const std::string& Term() const { return term_; }
    // The arguments fill {0}, {1}..., and the suffix follows the translation.
    void SetTerm(std::string term, std::vector<TextArgument> arguments = {}, std::string suffix = {});

    // False once other code has replaced the label's text, which a change of language then leaves as it is.
    bool IsShown() const;

private:
    void OnCreate() override;
    void FollowLanguage();
    void Show();

    std::string term_;
    std::vector<TextArgument> arguments_;
    std::string suffix_;
    std::string shown_;
};

}  // namespace engine
