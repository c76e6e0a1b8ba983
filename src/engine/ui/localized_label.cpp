/*
 * Translates a term, lets handlers edit the result, fills in the arguments and writes it to the
 * label on the same object. The written text is kept in shown_, and a language change rewrites the
 * label only while it still holds that text.
 */
#include "engine/ui/localized_label.h"

#include "engine/text/markup.h"
#include "engine/ui/text_label.h"

namespace engine {

LocalizedLabel& LocalizedLabel::Of(const TextLabel& label) {
    const auto existing = label.Self().Get<LocalizedLabel>();
    return existing ? *existing : label.Self().Add<LocalizedLabel>();
}

void LocalizedLabel::SetTerm(std::string term, std::vector<TextArgument> arguments, std::string suffix) {
    term_ = std::move(term);
    arguments_ = std::move(arguments);
    suffix_ = std::move(suffix);
    Show();
}

bool LocalizedLabel::IsShown() const { return !term_.empty() && Self().Get<TextLabel>()->Text() == shown_; }

void LocalizedLabel::OnCreate() {
    Localization::OnLanguageChanged.Subscribe(this, &LocalizedLabel::FollowLanguage);
    Show();
}

void LocalizedLabel::FollowLanguage() {
    if (IsShown()) Show();
}

void LocalizedLabel::Show() {
    if (term_.empty()) return;
    std::string translation = Localization::Translate(term_);
    OnTranslated.Raise(translation);
    shown_ = Localization::Fill(translation, arguments_) + suffix_;
    // Done after filling, so arguments and suffix are capitalised too, and before SetText, so
    // shown_ matches what IsShown compares.
    if (upperCase) shown_ = Markup::ToUpper(shown_);
    Self().Get<TextLabel>()->SetText(shown_);
}

}  // namespace engine
