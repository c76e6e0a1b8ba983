#pragma once

// The "Game" scene: the two teams, the ball, the camera and the referee. It is played on a level scene's court.
void BuildGameScene();
