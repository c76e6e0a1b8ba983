#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

struct TextLayout;

// What is drawn behind the letters. Lengths are in ems, so they follow a text that shrinks.
struct TextInk {
    // Up to 0.2.
    float outline = 0.0f;
    Color outlineColor = kBlack;
    // How far below them a copy of the outlined letters lies.
    float shadowDrop = 0.0f;
    Color shadowColor = outlineColor;

    bool operator==(const TextInk&) const = default;
};

// A text in its object's rectangle. `color` is that of the letters outside colour tags; its alpha fades everything.
// Nothing is laid out until it is drawn or measured, so setting a text every frame is cheap.
class TextLabel final : public Graphic, public Measurable {
public:
    explicit TextLabel(std::string text = {}, const TextFormat& format = {}, const TextInk& ink = {});
    ~TextLabel() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // Without its tags.
    std::string ShownText() const;

    const TextFormat& Format() const { return format_; }
    void SetFormat(const TextFormat& format);
    const TextInk& Ink() const { return ink_; }
    void SetInk(const TextInk& ink);

    // The text as it is set in the rectangle now.
    const TextLayout& Typeset() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    Color Tint() const override { return kWhite.WithAlpha(color.a); }
    void Paint(UiPainter& painter) override;

private:
    void Build(std::vector<UiMesh>& meshes, float pixelsPerUnit) override;
    void ForgetLayout();

    std::string text_;
    TextFormat format_;
    TextInk ink_;
    Color builtColor_;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable Vec2 layoutBox_{0.0f};
};

}  // namespace engine
