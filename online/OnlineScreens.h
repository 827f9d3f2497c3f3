// Registers how to make the screens of the online slots in the application
// state: the choice of online play, the scoreboard, the top lists and the
// tournament list. Called once at start-up, before the first screen opens
// another.
#pragma once

void RegisterOnlineScreens();
