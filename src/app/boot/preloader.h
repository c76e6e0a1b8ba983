#pragma once

#include "engine/scene/template.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
class Canvas;
class Slider;
class TextLabel;
}  // namespace engine

class RemoteConfigLoader;

// Shows the loading screen, waits for remote configuration, then makes the application object and hands the
// screen over to it.
class Preloader : public Component {
public:
    Template<> _appTemplate;
    Handle<RemoteConfigLoader> _remoteConfig;
    Handle<Object> _screenLoading;
    Handle<Slider> _progressBar;
    Handle<TextLabel> _progressText;
    Handle<Camera> _loadingCamera;
    Handle<Canvas> _loadingCanvas;

protected:
    void OnFirstFrame() override;

private:
    Routine StartWhenConfigured();
    void HandOverTo(Object& application) const;
};
