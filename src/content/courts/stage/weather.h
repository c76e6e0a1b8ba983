#pragma once

#include <vector>

#include "content/courts/stage/stage.h"

// Snow, sparks or confetti, endlessly falling behind and beside the court but never over it.
struct Weather {
    int count = 200;
    float flakeMetres = 0.07f;
    // Metres a second; sparks fall upward.
    float fall = 1.0f;
    float tumble = 0.0f;
    std::vector<Color> colors{kWhite};
};

void AddWeather(Stage& stage, const Weather& weather);
