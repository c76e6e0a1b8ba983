#pragma once

// The loading screen, the remote configuration, and the preloader that starts the rest.
void BuildBootScene();
