#include "content/boot/boot_scene.h"

#include "app/boot/preloader.h"
#include "app/config/remote_config_loader.h"
#include "content/boot/app_template.h"
#include "content/catalogue/progression_managers.h"
#include "content/loading/loading_look.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace {

// Over the game's own canvases, under the publisher's.
constexpr int kLoadingCanvasOrder = 100;

// It only fills in while no scene has a camera. It starts off, so that the first frame sets up nothing for 3D.
Camera& AddLoadingCamera() {
    Camera& camera = Object::Create("LoadingCamera").Add<Camera>();
    camera.priority = std::numeric_limits<int>::min();
    camera.layers = {};
    camera.background = Color::Hex(0x2AA9E0);
    camera.Self().SetActive(false);
    return camera;
}

void AddLoadingScreen(Preloader& preloader) {
    Canvas& canvas = Object::Create("LoadingCanvas").Add<Canvas>(kLoadingCanvasOrder);
    Object& screen = canvas.Self().AddChild("LoadingScreen");
    UiRect::Of(screen).Stretch();
    screen.Add<Graphic>().catchesPointer = true;
    const LoadingLook look = BuildLoadingLook(screen);

    preloader._loadingCanvas = canvas;
    preloader._screenLoading = screen;
    preloader._progressBar = look.bar;
    preloader._progressText = look.percentage;
}

}  // namespace

void BuildBootScene() {
    Preloader& preloader = Object::Create("Preloader").Add<Preloader>();
    preloader._appTemplate = AppTemplate();
    preloader._remoteConfig = AddRemoteConfigLoader(Object::Create("RemoteConfigLoader"));
    preloader._loadingCamera = AddLoadingCamera();
    AddLoadingScreen(preloader);
}
