/*
 * Builds a sheet with a row of tabs and one scrolled page, and lets the chosen CustomDebugScreen
 * fill that page. The screens are owned here and outlast each opening, while the sheet, its tabs
 * and its window are made anew by Open. Open makes the tabs, then the window, and calls ShowPage
 * last, because ShowPage colours the tabs and puts its page in the window. The shown index
 * survives closing, so the next opening returns to it.
 */
#include "services/debug_menu/debug_menu.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"
#include "services/sheets/sheet_button.h"

namespace services {
namespace {

using namespace engine;

// Over the loading screen, under the sheets.
constexpr int kButtonCanvasOrder = 150;
constexpr float kSheetHeight = 1260.0f;
constexpr float kMargin = 30.0f;
constexpr float kTabHeight = 120.0f;

Image& AddKey(Object& parent, const std::string& name, const std::string& text, float textSize,
              std::function<void()> onClick) {
    Image& key = AddBox(parent, name, {}, {.radius = 26.0f});
    key.catchesPointer = true;
    key.Self().Add<SheetButton>(std::move(onClick));
    TextLabel& caption = AddText(key.Self(), "Text", {}, {textSize, kWhite});
    caption.Area().Stretch(Insets::All(8.0f));
    caption.SetText(text);
    return key;
}

}  // namespace

// The stable sort keeps screens with an equal OrderIndex in the order they were added. Tabs hold
// positions in this list, so screens belong here before the menu opens.
void DebugMenu::AddScreen(std::unique_ptr<CustomDebugScreen> screen) {
    screens_.push_back(std::move(screen));
    std::ranges::stable_sort(screens_, {}, &CustomDebugScreen::OrderIndex);
}

void DebugMenu::Open() {
    // Past this point there is at least one screen, which the division in AddTabs and the index in
    // ShowPage rely on.
    if (overlay_ || screens_.empty()) return;
    const BuildScope scope;
    Object& sheet = Overlay::OpenSheet("DebugMenu", kSheetHeight);
    overlay_ = Overlay::Around(sheet);
    // The game stays in plain view, for judging a camera or a colour.
    overlay_->Self().FindDescendant("Backdrop")->Get<Image>()->color = kTransparent;
    AddTabs(sheet);

    window_ = sheet.AddChild("Window");
    window_->Add<Graphic>().catchesPointer = true;
    window_->Add<Mask>().Area().Stretch({kMargin, 0.0f, kMargin, kTabHeight + 2 * kMargin});
    window_->Add<ScrollView>();
    ShowPage(shownIndex_);
}

void DebugMenu::Close() {
    // The handle is emptied before Close runs, so a further call finds the menu already closed.
    if (overlay_) std::exchange(overlay_, nullptr)->Close();
}

void DebugMenu::OnCreate() {
    const BuildScope scope;
    Self().Add<Canvas>(kButtonCanvasOrder);
    Image& button = AddKey(Self(), "btn_DebugMenu", "F1", 36.0f, [this] { Open(); });
    button.Area().Place(Anchor::kLeft, {-14.0f, 0.0f}, Vec2(100.0f));
    button.color = kInk.WithAlpha(0.6f);
}

void DebugMenu::OnFrame() {
    if (Input::KeyPressed(Key::F1)) overlay_ ? Close() : Open();
}

void DebugMenu::AddTabs(Object& sheet) {
    Object& bar = sheet.AddChild("Tabs");
    // Both anchors lie on the top edge, so the insets give the height: the bar runs from 30 to 150
    // below it. The right inset of 150 leaves room for the close button's 120 and its margin.
    UiRect::Of(bar).Span(Anchor::kTopLeft, Anchor::kTopRight,
                         {kMargin, -kMargin - kTabHeight, kTabHeight + kMargin, kMargin});
    // With four screens the share is 0.25, and tab 2 spans 0.5 to 0.75 of the bar.
    const float share = 1.0f / static_cast<float>(screens_.size());
    tabs_.clear();
    for (size_t i = 0; i < screens_.size(); ++i) {
        const std::string title = screens_[i]->Title();
        tabs_.push_back(AddKey(bar, DebugWidgetName("btn_", title), title, 36.0f, [this, i] { ShowPage(i); }));
        const float left = share * static_cast<float>(i);
        tabs_.back()->Area().Span({left, 0.0f}, {left + share, 1.0f}, {.right = 10.0f});
    }
    Image& close = AddKey(sheet, "btn_Close", "×", 72.0f, [this] { Close(); });
    close.Area().Place(Anchor::kTopRight, Vec2(-kMargin), Vec2(kTabHeight));
    close.color = kInk;
}

void DebugMenu::ShowPage(size_t index) {
    const BuildScope scope;
    shownIndex_ = index;
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->color = i == index ? kGreen : kQuietInk;
    for (const Handle<Object>& old : window_->ChildHandles()) old->Destroy();

    Object& page = window_->AddChild("Page");
    UiRect& area = UiRect::Of(page);
    // With the pivot at the top, a page that changes height grows downwards and its first row
    // stays put.
    area.SetPivot(Anchor::kTop);
    area.Span(Anchor::kTopLeft, Anchor::kTopRight);
    MakeDebugList(page);
    window_->Get<ScrollView>()->content = area;
    screens_[index]->SetupScreen(page.Add<DebugScreen>());
}

}  // namespace services
