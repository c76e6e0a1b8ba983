// An input is a text with tags, after a first byte that chooses its box.
#include "engine/runtime/engine.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_label.h"
#include "kit/prelude.h"
#include "kit/text/localization_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One run for all inputs, since fonts are slow to open. It is left for the process's end to take.
    [[gnu::used]] static const Engine* const run = new Engine({});
    static TextLabel& label = Object::Create("Label").Add<TextLabel>();
    if (size == 0) return 0;
    const std::string text(data + 1, data + size);

    ENSURE(Markup::Parse(Markup::Escape(text)).size() == utf8::Length(text), "escaping must keep every character");
    Markup::Strip(Markup::ToUpper(text));
    Markup::Parse(LocalizationHelper::FormatTextWithColorTag(Localization::Fill(text, {text, 7})));

    label.Area().SetSize({static_cast<float>(data[0] / 2) * 8.0f, 200.0f});
    label.SetFormat({.wrap = data[0] % 2 == 0});
    label.SetText(text);
    label.Typeset();
    ENSURE(std::isfinite(label.PreferredHeight(300.0f)), "a text must have a size");
    return 0;
}
