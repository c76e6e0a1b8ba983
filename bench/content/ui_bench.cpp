/*
 * Measures a large card list in three ways: a step without drawing, the building of its triangles
 * alone, and a whole drawn frame. Each benchmark starts an engine and then builds the same
 * interface in it, so the setup stays outside the timed loop.
 */
#include "content/ui/widgets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "support/frame_times.h"

namespace Widgets {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Sixty cards in a scrolling list: about 500 objects.
Widget AddCollection(Widget canvas) {
    const Widget screen = Layer(canvas, "Collection");
    Backdrop(screen);
    const Widget tiles = Tiles(ScrollColumn(screen, "List").Part("Content"), "Cards", 4, {230.0f, 300.0f});
    for (int i = 0; i < 60; ++i) {
        const Widget card = Tappable(Card(tiles, "Card", Palette::Of(Rarity::Rare)));
        Icon(card, "cards/tyre", 180.0f);
        Label(card, "Name", Verbatim("Tyre flip"), Styles::kSmall).AlongTop(60.0f);
        Meter(card, "Copies").AlongBottom(48.0f, Insets::All(20.0f));
    }
    return screen;
}

// One collection is shown, and ten more are inactive.
Widget AddInterface() {
    const BuildScope scope;
    const Widget canvas = Object::Create("Canvas").Add<Canvas>().Self();
    // Ten times about 500 objects stay in the scene while hidden, so the undrawn step includes
    // whatever inactive ones cost.
    for (int i = 0; i < 10; ++i) AddCollection(canvas).Hidden();
    return AddCollection(canvas);
}

void UndrawnFrameOfABigInterface(benchmark::State& state) {
    Engine run({});
    AddInterface();
    for (auto _ : state) run.Step(kFrame);
}
BENCHMARK(UndrawnFrameOfABigInterface)->Unit(benchmark::kMicrosecond);

void TrianglesOfACardList(benchmark::State& state) {
    Engine run({});
    // AddInterface returns the visible collection, not the canvas, so the canvas is looked up
    // among its parents.
    Canvas& canvas = *AddInterface().Self().GetInParents<Canvas>();
    DrawList list;
    for (auto _ : state) {
        // Without this, each iteration's triangles would pile on those before, and the counter
        // below would grow with the iterations.
        list.Clear();
        canvas.BuildOverlay(list);
    }
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
}
BENCHMARK(TrianglesOfACardList)->Unit(benchmark::kMicrosecond);

void DrawnFrameOfACardList(benchmark::State& state) {
    Engine run({});
    AddInterface();
    TimeDrawnFrames(state, run);
}
BENCHMARK(DrawnFrameOfACardList)->Apply(AsDrawnFrames);

}  // namespace
}  // namespace Widgets
