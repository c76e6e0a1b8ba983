/*
 * Turns sounds/catalogue.json into a SoundManager. Single effects are plain entries in the
 * manager, while lists and loops become child objects beneath "Sounds", which the manager keeps
 * references to.
 */
#include "content/sound/sound_content.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/data_node.h"
#include "engine/scene/template.h"
#include "kit/sound/sound_list.h"
#include "kit/sound/sound_manager.h"

namespace content {
namespace {

using Volley::SoundList;
using Volley::SoundManager;
using SoundEffect = SoundManager::SoundEffect;

// The clip is passed apart from the entry so that the clips of a list can share one name and
// volume. Without a "volume", it is 1.
SoundEffect ReadEffect(const DataNode& entry, const DataNode& clip) {
    return {entry["name"].As<std::string>(), Audio::Clip(clip.As<std::string>()), entry.Get("volume", 1.0f)};
}

std::vector<SoundEffect> ReadEffects(const DataNode& entries) {
    std::vector<SoundEffect> effects;
    for (const DataNode& entry : entries.Items()) {
        SoundEffect effect = ReadEffect(entry, entry["clip"]);
        // Compares with the effects read so far, so the second of two equal names is the one
        // reported.
        if (std::ranges::count(effects, effect.name, &SoundEffect::name) > 0) entry["name"].Fail("is used twice");
        effects.push_back(std::move(effect));
    }
    return effects;
}

SoundList& AddList(Object& parent, const DataNode& entry) {
    SoundList& list = parent.AddChild(entry["name"].As<std::string>()).Add<SoundList>();
    // A list with three clips yields three effects that differ in nothing but the clip.
    for (const DataNode& clip : entry["clips"].Items(1)) list.Sounds.push_back(ReadEffect(entry, clip));
    return list;
}

SoundSource& AddLoop(Object& parent, const DataNode& clip) {
    SoundSource& source = parent.AddChild(clip.Key()).Add<SoundSource>();
    source.clip = Audio::Clip(clip.As<std::string>());
    // Set to loop but not started here.
    source.loop = true;
    return source;
}

}  // namespace

SoundManager& AddSoundManager(Object& owner) {
    const DataNode catalogue = DataNode::LoadAsset("sounds/catalogue.json");
    // Lives until the function returns, so all the adding and wiring below happens within it. It
    // needs its name: an unnamed temporary would end on this line.
    const BuildScope wiring;
    SoundManager& manager = owner.Add<SoundManager>();
    manager.sounds = ReadEffects(catalogue["sounds"]);

    Object& parent = owner.AddChild("Sounds");
    for (const DataNode& entry : catalogue["lists"].Items()) manager.soundLists.push_back(AddList(parent, entry));

    const DataNode loops = catalogue["loops"];
    manager.backgroundSound = AddLoop(parent, loops["backgroundSound"]);
    manager.mainMusicSound = AddLoop(parent, loops["mainMusicSound"]);
    manager.shopMusicSound = AddLoop(parent, loops["shopMusicSound"]);
    manager.matchmakingMusicSound = AddLoop(parent, loops["matchmakingMusicSound"]);
    return manager;
}

}  // namespace content
