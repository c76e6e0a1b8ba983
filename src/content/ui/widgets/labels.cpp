/*
 * Builds every text widget here on Label, which pairs a TextLabel with a LocalizedLabel. Words
 * brings in either a term for the second or verbatim text for the first. Paragraph changes only
 * the style, Heading and Tag put a label on a plate, and TextBox ties two labels and a caret to a
 * TextField.
 */
#include "content/ui/widgets/labels.h"

#include "content/ui/widgets/containers.h"
#include "engine/ui/fit_to_content.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/text_field.h"

namespace Widgets {
namespace {

// A text that nothing else limits still shrinks before it leaves the narrowest screen.
constexpr float kWidestLabel = 1000.0f;

}  // namespace

Words Verbatim(std::string text) {
    Words words;
    words.verbatim = std::move(text);
    return words;
}

Widget Label(Widget parent, std::string name, const Words& words, const TextStyle& style) {
    const Widget label = Box(parent, std::move(name));
    label.Add<TextLabel>(words.verbatim, style.format, style.ink).color = style.color;
    // Added even when the term is empty, as with Verbatim, so that a label can always be converted
    // to its LocalizedLabel.
    label.Add<LocalizedLabel>(words.term);
    // Sizing by content needs something to measure, so the text is added first. SizedByContent
    // provides the FitToContent that is capped here.
    SizedByContent(label).Get<FitToContent>().maxSize.x = kWidestLabel;
    return label;
}

Widget Paragraph(Widget parent, std::string name, const Words& words, const TextStyle& style) {
    return Label(parent, std::move(name), words, style.Wrapped());
}

Widget Heading(Widget parent, std::string name, const Words& words, Color color) {
    // The plate has a fixed size, so a long title shrinks to the 568 that the side paddings of 36
    // leave of 640.
    const Widget plate = Row(parent, std::move(name)).Look(Looks::Plate(color, 32.0f)).Size(640.0f, 112.0f);
    Label(plate.Pad({36.0f, 8.0f, 36.0f, 0.0f}), "Text", words, Styles::kHeading);
    return plate;
}

Widget Tag(Widget parent, std::string name, const Words& words, Color color) {
    // Unlike a heading, the plate hugs its text and only the height is fixed.
    const Widget plate = Row(parent, std::move(name)).Look(Looks::Plate(color, 20.0f)).Hug().Height(66.0f);
    Label(plate.Pad({22.0f, 8.0f, 22.0f, 0.0f}), "Text", words, Styles::kSmall);
    return plate;
}

Widget TextBox(Widget parent, std::string name, const Words& placeholder) {
    const Shape look{.radius = 32.0f,
                     .top = kWhite,
                     .border = Metrics::kOutline,
                     .borderColor = Palette::kInk,
                     .lip = -8.0f,
                     .lipColor = Palette::Lighter(Palette::kDisabled, 0.5f)};
    const Insets margins = Insets::Symmetric(32.0f, 12.0f);
    const TextStyle style = Styles::kBody.Sized(54.0f);

    const Widget box = Panel(parent, std::move(name), look).Size(720.0f, 132.0f);
    const Widget text = Label(box, "Text", {}, style.Unmarked()).Fill(margins);
    TextField& field = box.Add<TextField>();
    field.label = text;
    // A child of the text, so that it is placed in the text's own space. It starts hidden and is
    // the field's to show.
    field.caret = Box(text, "Caret").Look(Looks::Flat(Palette::kHeader, 2.0f)).Size(5.0f, 64.0f).Hidden();
    // Same style size and margins as the text, so the prompt stands where the typed line will.
    field.placeholder = Label(box, "Placeholder", placeholder, style.Colored(Palette::kDisabled)).Fill(margins);
    return box;
}

}  // namespace Widgets
