#pragma once

// Defines "Level_1" and up: each league's court, with its geometry, its colliders and its scenery.
void DefineLevelScenes();

// The part of a level that the rules need, without any scenery.
void BuildCourtGeometry();
