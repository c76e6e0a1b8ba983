#pragma once

#include <deque>
#include <functional>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/prelude.h"

class ImageAnimationItem : public Component {
public:
    Handle<Image> Img;
    Handle<UiRect> Tr;
};

class TextAnimatedItem : public Component {
public:
    Handle<TextLabel> Text;
    Handle<UiRect> Tr;
};

// Spreads currency icons out of a point and flies them one by one into a counter. Icons and texts are pooled.
class OldGenericRewardAnimator : public Component {
public:
    struct EditorReferences {
        Template<ImageAnimationItem> BaseItem;
        float CircleSize = 100.0f;
        Template<TextAnimatedItem> BaseText;
        // Where idle items wait.
        Handle<Object> DefaultLayer;
    };

    struct Flight {
        // The amount in the text, and the number of icons.
        int qty = 0;
        int steps = 0;
        // Empty: the next origin or destination.
        Handle<Object> origin;
        Handle<Object> destination;
        bool useText = false;
        bool useCurrency = true;
        // At each icon's arrival.
        std::function<void()> tickCallback;
        Vec2 size{90.0f};
        float delay = 0.0f;
        float circleSize = 300.0f;
        std::function<void()> finalCallback;
        // What flies is put under this, or else under the origin's canvas.
        Handle<Object> parent;
        Sprite icon;
    };

    EditorReferences references;

    static Handle<OldGenericRewardAnimator> Instance();
    static Object& FindRootCanvasTransform(Object& object);

    void AnimateCurrency(Flight flight);
    void SetNextOrigin(Handle<Object> origin) { _nextOrigin = origin ? origin : Self(); }
    void SetNextDestination(Handle<Object> destination) { _nextDestination = destination ? destination : Self(); }
    // Recycles everything in flight, with no callback.
    void Clear();

private:
    template <class Item>
    struct ItemPool {
        Item& Take(const Template<Item>& base, const Flight& flight, const Vec3& offset);
        void Recycle(Handle<Item> item, Handle<Object> layer);

        std::deque<Handle<Item>> ready;
        std::vector<Handle<Item>> moving;
    };

    void OnCreate() override;
    void OnDisable() override { Clear(); }

    Handle<ImageAnimationItem> AddIcon(TweenSequence sequence, const Flight& flight, int index, float leavesAt);
    Handle<TextAnimatedItem> AddText(TweenSequence sequence, const Flight& flight);

    static inline Handle<OldGenericRewardAnimator> _instance;
    ItemPool<ImageAnimationItem> _items;
    ItemPool<TextAnimatedItem> _texts;
    Handle<Object> _nextOrigin;
    Handle<Object> _nextDestination;
};
