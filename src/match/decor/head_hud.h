#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "kit/prelude.h"

namespace engine {
class FadeGroup;
class Image;
class TextLabel;
}  // namespace engine

namespace Pelvorn {

// A tag with a random user name and flag above a figure, hidden until it is asked for.
class HeadHUD : public Component {
public:
    Handle<FadeGroup> group;
    // Names between tabs or line feeds.
    std::string usernames;
    Handle<TextLabel> txt_username;
    Handle<Image> flagHUD;
    std::vector<Sprite> flagPool;
    std::vector<std::string> usernamesList;

    void GameManager_OnGameStart() { DisplayHUDGround(); }
    void DisplayHUDGround();
    void HideHUDGroup();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FadeTo(float alpha, float seconds);
};

}  // namespace Pelvorn
