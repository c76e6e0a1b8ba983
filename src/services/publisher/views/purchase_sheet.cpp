/*
 * Builds a sheet with a product's title and price, a notice and two buttons, and reports which
 * button was pressed. Both buttons get their callback from answerWith, which ties the answer to
 * the first successful Overlay::Close. The product is read only while the sheet is built; the
 * callbacks hold the overlay and onAnswer, but no product.
 */
#include "services/publisher/views/purchase_sheet.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "services/publisher/store.h"
#include "services/sheets/overlay.h"
#include "services/sheets/parts.h"

namespace services {
namespace {

using namespace engine;
using namespace engine::Anchor;

constexpr float kSheetHeight = 800.0f;
constexpr Vec2 kButtonSize{450.0f, 136.0f};

void AddProductRow(Object& sheet, const Product& product) {
    AddPicture(sheet, "Icon", {kTopLeft, {70, -180}, {180, 180}}, "brand/app_icon");
    AddTerm(sheet, product.title, {kTopLeft, {285, -195}, {470, 84}}, {54, kInk, TextAlign::Left});
    AddTerm(sheet, "Publisher/store_app", {kTopLeft, {285, -280}, {470, 60}}, {38, kQuietInk, TextAlign::Left});
    AddText(sheet, "Price", {kTopRight, {-70, -195}, {240, 84}}, {60, kGreen, TextAlign::Right})
        .SetText(Store::FormatPrice(product.price));
}

void AddNoChargeNotice(Object& sheet) {
    const Shape paper{.radius = 32, .top = Color::Hex(0xFFF3CF), .border = 3, .borderColor = Color::Hex(0xF2D37A)};
    Object& notice = AddBox(sheet, "Notice", {kTop, {0, -405}, {940, 150}}, paper).Self();
    AddPicture(notice, "Icon", {kLeft, {30, 0}, {84, 84}}, "icons/info");
    AddTerm(notice, "Publisher/store_no_charge", {Anchor::kRight, {-30, 0}, {770, 120}}, {38, kInk, TextAlign::Left});
}

}  // namespace

void OpenPurchaseSheet(const Product& product, std::function<void(bool confirmed)> onAnswer) {
    const BuildScope scope;
    Object& sheet = Overlay::OpenSheet("PurchaseSheet", kSheetHeight);
    // Makes one callback per answer, each with its own copy of onAnswer, because the sheet stays
    // open after this function has returned.
    const auto answerWith = [&overlay = Overlay::Around(sheet), onAnswer](bool confirmed) {
        return [&overlay, onAnswer, confirmed] {
            // Close is true only the first time, so Cancel followed by Confirm during the fade
            // answers false and nothing more. The answer is given while the sheet is still on its
            // way out.
            if (overlay.Close()) onAnswer(confirmed);
        };
    };
    AddTerm(sheet, "Publisher/store_title", {kTop, {0, -50}, {940, 80}}, {46, kQuietInk});
    AddProductRow(sheet, product);
    AddNoChargeNotice(sheet);
    AddButton(sheet, "btn_Cancel", "Publisher/cancel", {kBottomLeft, {70, 60}, kButtonSize}, {kPaleButton, kInk},
              answerWith(false));
    AddButton(sheet, "btn_Confirm", "Publisher/buy", {kBottomRight, {-70, 60}, kButtonSize}, {kGreen},
              answerWith(true));
}

}  // namespace services
