#pragma once

// Defines the sprites "cards/<name>" of every character, hat and outfit, as photographs of the models that are worn.
// Each is taken when it is first drawn.
void DefinePortraits();
