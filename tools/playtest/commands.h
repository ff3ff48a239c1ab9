#pragma once

#include "playtest/arguments.h"

// Each throws when it fails. None touches the player's own save.
namespace fangrove {

void RunLevel(Arguments& arguments);
void RunShots(Arguments& arguments);
void RunTour(Arguments& arguments);
void RunBalance(Arguments& arguments);
void RunLayout(Arguments& arguments);
void RunMonkey(Arguments& arguments);
void RunKill(Arguments& arguments);
void RunMemory(Arguments& arguments);
void RunListen(Arguments& arguments);

} // namespace fangrove
