/*
 * Turns calls such as AddButton and AddToggle into rows of a column. Each row comes from AddRow,
 * which appends it to the innermost open section or, with none open, to the page itself, so the
 * order of calls is the order on screen. BeginSection and EndSection push and pop that target.
 * What a toggle or a radio group shows lives in its click handlers and mark colours, not in the
 * DebugScreen.
 */
#include "services/debug_menu/debug_screen.h"

#include <cctype>

#include "engine/ui/fit_to_content.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_label.h"
#include "services/sheets/parts.h"
#include "services/sheets/sheet_button.h"

namespace services {
namespace {

using namespace engine;

constexpr float kRowHeight = 104.0f;
constexpr float kRowGap = 10.0f;
constexpr float kIndent = 24.0f;
constexpr float kTextSize = 40.0f;
constexpr float kRadius = 22.0f;
constexpr Shape kCard{.radius = kRadius, .top = kWhite, .border = 3, .borderColor = kPaleButton};

TextLabel& AddCaption(Object& row, const std::string& text, const Lettering& lettering, const Insets& margins) {
    TextLabel& caption = AddText(row, "Text", {}, lettering);
    caption.Area().Stretch(margins);
    caption.SetText(text);
    return caption;
}

void MakePressable(Object& object, const Shape& look, std::function<void()> onClick) {
    object.Add<Image>(look).catchesPointer = true;
    object.Add<SheetButton>(std::move(onClick));
}

TextField& AddField(Object& row, const std::string& name, const std::string& text) {
    Image& box = AddBox(row, name, {}, {.radius = kRadius, .top = kPaper, .border = 3, .borderColor = kQuietInk});
    // Measured from the row's bottom edge, the box fills 18 to 122. The 250 on the right hold the
    // Apply button's 210 with 20 on either side.
    box.Area().Span(Anchor::kBottomLeft, Anchor::kBottomRight, {20.0f, 18.0f, 250.0f, -18.0f - kRowHeight});
    box.catchesPointer = true;
    // A long text stays inside its box.
    Mask& clip = box.Self().Add<Mask>();
    clip.radius = kRadius;
    clip.padding = Insets::All(3.0f);
    TextField& field = box.Self().Add<TextField>();
    field.label = AddCaption(box.Self(), {}, {kTextSize}, Insets::Symmetric(20.0f, 8.0f));
    field.caret = AddBox(field.label->Self(), "Caret", {Anchor::kCenter, {}, {4, 52}}, {.top = kBlue}).Area();
    field.caret->Self().SetActive(false);
    // This comes last, once the field has the label and the caret to work with.
    field.SetText(text);
    return field;
}

// The colour is output only: nothing reads it back to learn whether a choice is on.
void ShowMark(Image& mark, bool on) { mark.color = on ? kGreen : kPaleButton; }

}  // namespace

void MakeDebugList(Object& object) {
    object.Add<StackLayout>(StackLayout::Direction::Column).spacing = kRowGap;
    object.Add<FitToContent>().fitHeight = true;
}

// Keeps letters and digits, raises the first of each word and drops the rest, which also ends the
// word: "Set x2-speed" gives SetX2Speed. Other capitals stay as they are. Labels that differ only
// in spaces or punctuation can get the same name.
std::string DebugWidgetName(std::string_view prefix, std::string_view label) {
    std::string name(prefix);
    bool startsWord = true;
    // The character functions are defined only for unsigned char values and EOF, so a byte of a
    // UTF-8 letter must not arrive as a negative char.
    for (const unsigned char character : label) {
        if (std::isalnum(character)) name += static_cast<char>(startsWord ? std::toupper(character) : character);
        startsWord = !std::isalnum(character);
    }
    return name;
}

// Adds a header and a body as neighbours in the current list, then makes the body the list that
// later rows go to.
void DebugScreen::BeginSection(const std::string& title) {
    Object& header = AddRow(DebugWidgetName("btn_", title), kRowHeight);
    Object& body = AddRow(DebugWidgetName("Section", title), 0.0f);
    MakeDebugList(body);
    body.Get<StackLayout>()->padding = {.left = kIndent, .bottom = kRowGap};
    body.SetActive(false);
    // Pushed only after both rows exist; otherwise they would be added to the section they belong
    // to instead of the list around it.
    openSections_.push_back(body);

    AddCaption(header, title, {kTextSize + 4.0f, kWhite, TextAlign::Left}, {36.0f, 8.0f, 110.0f, 8.0f});
    TextLabel& sign = AddText(header, "Sign", {Anchor::kRight, {-20, 0}, Vec2(80)}, {60, kWhite});
    sign.SetText("+");
    MakePressable(header, {.radius = kRadius, .top = kInk}, [&body, &sign] {
        // The body's active flag is the fold's only state, so the sign is chosen after the flip.
        body.SetActive(!body.IsActive());
        sign.SetText(body.IsActive() ? "-" : "+");
    });
}

void DebugScreen::EndSection() {
    // Popping an empty vector is undefined, so every EndSection needs its own BeginSection.
    ENSURE(!openSections_.empty(), "no section has begun");
    openSections_.pop_back();
}

void DebugScreen::AddLabel(const std::string& text) {
    AddCaption(AddRow("Label", kRowHeight * 0.6f), text, {kTextSize, kQuietInk, TextAlign::Left}, {.left = 12.0f});
}

void DebugScreen::AddButton(const std::string& label, std::function<void()> onClick) {
    Object& row = AddRow(DebugWidgetName("btn_", label), kRowHeight);
    MakePressable(row, {.radius = kRadius, .top = kBlue}, std::move(onClick));
    AddCaption(row, label, {kTextSize, kWhite}, Insets::Symmetric(24.0f, 8.0f));
}

void DebugScreen::AddToggle(const std::string& label, bool startsOn, std::function<void(bool)> onChanged) {
    Image& mark = AddChoice(label, 12.0f, startsOn);
    // The handler carries its own copy of the state, hence mutable. It flips first, so a toggle
    // that starts off reports true on its first press. Nothing is reported while the page is being
    // built.
    MakePressable(*mark.Self().Parent(), kCard, [&mark, on = startsOn, onChanged]() mutable {
        ShowMark(mark, on = !on);
        onChanged(on);
    });
}

void DebugScreen::AddRadioGroup(const std::vector<RadioButton>& buttons) {
    std::vector<Image*> marks;
    // All marks are made before any handler, because each handler copies the whole list to switch
    // the others off.
    for (const RadioButton& button : buttons) marks.push_back(&AddChoice(button.label, Shape::kRound, button.startsOn));
    for (size_t i = 0; i < buttons.size(); ++i) {
        MakePressable(*marks[i]->Self().Parent(), kCard, [marks, i, turnOn = buttons[i].onTurnedOn] {
            // Pressing button 1 of three turns marks 0 and 2 pale and mark 1 green. The callback
            // runs even if that button was already on.
            for (Image* mark : marks) ShowMark(*mark, mark == marks[i]);
            turnOn();
        });
    }
}

void DebugScreen::AddInputButton(const std::string& label, const std::string& defaultText,
                                 std::function<void(const std::string&)> onSubmit,
                                 std::function<std::string()> reader) {
    constexpr float kCaptionHeight = 120.0f;
    // The row is 244 high: the field takes 18 to 122 from the bottom and the caption 128 to 236.
    Object& row = AddRow("Input", kCaptionHeight + kRowHeight + 20.0f);
    row.Add<Image>(kCard);
    TextLabel& caption =
        AddCaption(row, label, {34.0f, kInk, TextAlign::Left}, {24.0f, kRowHeight + 24.0f, 24.0f, 8.0f});
    TextField& field = AddField(row, DebugWidgetName("txt_", label), defaultText);

    Object& submit = row.AddChild(DebugWidgetName("btn_", label));
    UiRect::Of(submit).Place(Anchor::kBottomRight, {-20.0f, 18.0f}, {210.0f, kRowHeight});
    // The text is read when the button is pressed, so onSubmit gets what the field holds then, not
    // the default.
    MakePressable(submit, {.radius = kRadius, .top = kBlue}, [&field, onSubmit] { onSubmit(field.Text()); });
    AddCaption(submit, "Apply", {kTextSize, kWhite}, {});
    if (!reader) return;
    // The label and the reader are copied, since this runs again on each Refresh, long after the
    // arguments are gone.
    const auto show = [&caption, label, reader] {
        caption.SetText(fmt::format("{}\n<color=#1F6FD0>{}</color>", label, reader()));
    };
    onRefresh_.Subscribe(&caption, show);
    // Shows the first value now, as the event is raised only by a later Refresh.
    show();
}

Object& DebugScreen::AddRow(const std::string& name, float height) {
    Object& row = List().AddChild(name);
    UiRect::Of(row).SetHeight(height);
    row.Add<LayoutItem>().stretchAcross = true;
    return row;
}

// Returns the mark, not the row, because the callers recolour it; they reach the row to press as
// its parent.
Image& DebugScreen::AddChoice(const std::string& label, float markRadius, bool on) {
    Object& row = AddRow(DebugWidgetName("btn_", label), kRowHeight);
    AddCaption(row, label, {kTextSize, kInk, TextAlign::Left}, {110.0f, 8.0f, 24.0f, 8.0f});
    Image& mark = AddBox(row, "Mark", {Anchor::kLeft, {28, 0}, Vec2(56)}, {.radius = markRadius});
    ShowMark(mark, on);
    return mark;
}

}  // namespace services
